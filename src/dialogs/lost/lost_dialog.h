#pragma once
#include "dialogs/goal_slots.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <string_view>

namespace engine {
class GameObject;
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace board {
class Level;
}

namespace dialogs {

// Where a closed lost dialog leads.
enum class LostRoad { Map, OutOfLives, PreLevel };

[[nodiscard]] constexpr LostRoad RoadAfterLost(bool retry, bool hasLife) {
    if (!retry) return LostRoad::Map;
    return hasLife ? LostRoad::PreLevel : LostRoad::OutOfLives;
}

// Players past this level see an interstitial after a loss.
inline constexpr int kLostInterstitialAfterLevel = 10;
[[nodiscard]] constexpr bool ShowsInterstitialAfterLoss(int highestLevelWon) {
    return highestLevelWon > kLostInterstitialAfterLevel;
}

// The level is lost: which goals were reached, then a retry or the way back to the map. Every
// close counts one loss toward the achievements.
class LostDialog final : public shell::SimpleDialog {
public:
    static constexpr int kMaxGoals = 4;
    static constexpr engine::Vec3 checkPos{0.4f, -0.419f, 0.0f};
    static constexpr engine::Vec3 crossPos{0.472f, -0.439f, 0.0f};
    static constexpr float kSlotSpacing = 1.2f;
    static constexpr std::string_view CheckSprite = shell::dialog_parts::kCheckSprite;
    static constexpr std::string_view CrossSprite = "sprites/ui/goal_cross.svg";

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    void OnDialogClosed() override;

    // Fills the title and the goal slots from `level`; `quit` changes nothing.
    void PrepareGoals(board::Level& level, bool quit);
    void OnRetryClicked();

    // The slot's x inside the goal row, for `count` goals.
    [[nodiscard]] static constexpr float SlotX(int index, int count) {
        return GoalSlotX(index, count, kSlotSpacing);
    }

    engine::Handle<engine::TextLabel> TitleLabel;
    std::array<engine::Handle<engine::GameObject>, kMaxGoals> Goals;
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxGoals> GoalIcons;
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxGoals> StatusIcons;

    [[nodiscard]] int LevelNo() const { return _levelNo; }
    [[nodiscard]] bool Retry() const { return retry; }

private:
    int _levelNo = 0;
    bool retry = false;
};

// The lost dialog's template.
[[nodiscard]] const engine::Prefab& LostDialogTemplate();

// Shows the lost dialog for `level` after any dialog now open, and tells the board's level flow
// the level was lost.
void ShowLostDialog(board::Level& level);

}  // namespace dialogs
