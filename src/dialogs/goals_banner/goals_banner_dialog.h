#pragma once
#include "board/core/goal.h"
#include "dialogs/goal_slots.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {
class SpriteMask;
}

namespace dialogs {

// The strip that carries the level's goals across the screen as the level opens, with the
// mascot driving along; the board takes taps once it has gone. A player who has won a level
// may tap it away.
class GoalsBannerDialog final : public shell::SimpleDialog,
                                public engine::LiveInstance<GoalsBannerDialog> {
public:
    static constexpr int kMaxGoals = 4;
    static constexpr float kSlotSpacing = 0.9f;
    static constexpr float kIconScale = 0.7f;
    static constexpr float kMascotLead = 5.0f;
    // The motion, in order.
    static constexpr float kFirstWaitSeconds = 1.0f;
    static constexpr float kStripRestX = -4.53f;
    static constexpr float kMascotRestX = 0.33f;
    static constexpr float kInSeconds = 0.5f;
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kMascotOutX = 10.0f;
    static constexpr float kMascotOutSeconds = 0.5f;
    static constexpr float kMaskOpenWidth = 9.25f;
    static constexpr float kMaskSeconds = 0.35f;
    static constexpr float kEmptyWaitSeconds = 0.7f;
    static constexpr float kStripOutSeconds = 0.5f;
    static constexpr float kCollidersOnSeconds = 0.8f;
    static constexpr float kSkipSeconds = 0.5f;
    static constexpr float kTotalSeconds = kFirstWaitSeconds + kInSeconds + kShowSeconds +
                                           kMascotOutSeconds + kEmptyWaitSeconds + kStripOutSeconds;

    void Awake() override;
    void OnDestroy() override;
    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    [[nodiscard]] engine::Sequence PlayDialogOutAnimation() override;
    void PlayDialogOutFast() override;
    void OnDialogClosed() override;

    void PrepareGoals(std::span<const board::Goal> goals);
    // Runs once the banner has closed.
    void AfterExit(std::function<void()> action) { actionToExecute = std::move(action); }
    // A tap on the banner.
    void SkipAnimation();

    // The slot's x on the strip, for `count` goals.
    [[nodiscard]] static constexpr float SlotX(int index, int count) {
        return GoalSlotX(index, count, kSlotSpacing);
    }

    engine::Handle<engine::GameObject> Background;
    // The strip's art under Background, stretched to the screen's width.
    engine::Handle<engine::GameObject> Strip;
    engine::Handle<engine::GameObject> Velmora;
    std::array<engine::Handle<engine::GameObject>, kMaxGoals> Goals;
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxGoals> GoalIcons;
    std::array<engine::Handle<engine::TextLabel>, kMaxGoals> TextGoals;
    engine::Handle<shell::SpriteMask> Mask;

    [[nodiscard]] bool SkipRequested() const { return skipRequested; }

private:
    [[nodiscard]] float MaskWidth() const;
    void SetMaskWidth(float width);
    void Leave();
    // The motion is over: the banner closes.
    void Finish();
    [[nodiscard]] engine::Sequence LeaveSequence();

    engine::Sequence bannerAnimation;
    int latestLevel = 0;
    bool skipRequested = false;
    std::function<void()> actionToExecute;
};

[[nodiscard]] const engine::Prefab& GoalsBannerTemplate();

// Shows the banner for `goals` at once over the lighter dim; `closed` runs when it has gone.
void ShowGoalsBanner(const std::vector<board::Goal>& goals, std::function<void()> closed);

}  // namespace dialogs
