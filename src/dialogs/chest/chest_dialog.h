#pragma once
#include "engine/animation/animator.h"
#include "engine/animation/float_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"
#include "map/displays/chest_callbacks.h"
#include "persistence/player/chest_helper.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace dialogs {

class PlimChestItem;

// The chest's clip names, for a chest animation that plays them.
struct ChestAnimationIds {
    std::array<std::string, 5> IdleAnimationIds;  // cycled in order
    std::string OpenAnimationId;
    std::string Open2AnimationId;
    std::string OpenLastAnimationId;
    std::string OpenIdleAnimationId;
};
[[nodiscard]] ChestAnimationIds ChestAnimationIdsWithPrefix(const std::string& prefix);

// Hears the chest's named moments and plays their particles: a "ShowParticle" event whose value
// is "ChestFall" plays the fall sparks, "ChestBurst", "ChestOpen2", "ChestBurst2" or
// "ChestBurst3" the open burst. Our chest is a sprite, so its dialog raises them itself.
class PlimEventHandler final : public engine::Component {
public:
    static constexpr std::string_view kShowParticle = "ShowParticle";

    void OnEvent(std::string_view name, std::string_view value);

    engine::Handle<engine::ParticleSystem> ChestFallParticleSystem;
    engine::Handle<engine::ParticleSystem> ChestOpenBurstParticleSystem;
};

// The chest's clips, one state per id: the idle ones rock the chest, the open ones shake it.
[[nodiscard]] engine::AnimatorController ChestAnimatorController(const ChestAnimationIds& ids);

// The level chest: a tap opens it, the rewards are drawn and granted at once, then they come
// out as cards that turn over one by one; claiming closes it.
class PlimChestDialog : public shell::SimpleDialog, public map::ChestCallbacks {
public:
    static constexpr float kOpenDelaySeconds = 0.5f;
    static constexpr float kCardSpacing = 3.0f;
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr engine::Color kClosedBackground{0.588f, 0.176f, 0.220f, 0.0f};
    // Players past this level see an interstitial after claiming.
    static constexpr int kInterstitialAfterLevel = 20;
    // The chest rocks through this many idle clips, a short rest between two, then stays still
    // so a dialog left open lets the loop sleep.
    static constexpr int kIdleClips = 6;
    static constexpr float kIdleRestMin = 0.2f;
    static constexpr float kIdleRestMax = 1.0f;

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    [[nodiscard]] engine::Sequence PlayDialogOutAnimation() override;
    void PlayDialogOutFast() override;

    void SetContent(std::function<void()> complete);
    void SetChestCallbacks(std::function<void()> onChestClaimed,
                           std::function<void()> onComplete) override;
    void OpenChest();
    void ClaimRewards();

    // The card's x in the row, k from 1.
    [[nodiscard]] static constexpr float CardX(int k) {
        return kCardSpacing * static_cast<float>(k) - kCardSpacing;
    }
    // The row's x that centres `count` cards.
    [[nodiscard]] static constexpr float RowX(int count) {
        return -(kCardSpacing * static_cast<float>(count) - kCardSpacing) / 2.0f;
    }

    std::function<void()> OnChestClaimed;
    std::function<void()> onComplete;

    engine::Handle<engine::SpriteRenderer> BackgroundSpriteRenderer;
    engine::Handle<engine::GameObject> OpenButton;
    engine::Handle<engine::GameObject> ClaimButton;
    engine::Handle<engine::GameObject> ItemsContainer;
    engine::Handle<engine::GameObject> CardStartPosition;
    engine::Handle<engine::GameObject> ChestBody;  // scaled while the cards come out
    engine::Handle<engine::SpriteRenderer> ChestSprite;
    engine::Handle<PlimEventHandler> ChestEvents;
    engine::Handle<engine::Animator> ChestAnimation;
    std::string ClosedChestSprite;
    std::string OpenChestSprite;
    float ChestBodyScale = 1.0f;
    // How a card lands in its place: its scale and its move, over the landing's time. Flat
    // until the template shapes them.
    engine::FloatCurve ScaleCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};
    engine::FloatCurve MoveCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};

    [[nodiscard]] bool IsOpened() const { return isOpened; }
    [[nodiscard]] bool IsInIdleStatus() const { return isInIdleStatus; }
    [[nodiscard]] int IdleAnimationCounter() const { return idleAnimationCounter; }
    [[nodiscard]] const std::vector<engine::Handle<PlimChestItem>>& Cards() const {
        return itemList;
    }
    [[nodiscard]] const ChestAnimationIds& AnimationIds() const { return _ids; }

protected:
    virtual void UpdateAnimationIds();
    virtual void ExecuteOpenChest();
    // Adds each drawn reward to the player's stock (a life reward fills the lives).
    void Grant(const persistence::ChestRewards& rewards);

    persistence::ChestRewards RewardDictionary;
    ChestAnimationIds _ids;

private:
    // The chest has landed: the idle clips start.
    void OnChestFallComplete();
    engine::Routine IdleCycle();
    void StopIdle();
    void PlayChestAnimation(const std::string& id);
    void ShowNextReward();
    void StopOpening();
    [[nodiscard]] engine::Vec3 CardStart() const;

    int totalRewardCount = 0;
    std::vector<engine::Handle<PlimChestItem>> itemList;
    engine::Sequence seq;
    engine::Sequence _open;
    bool isOpened = false;
    bool isInIdleStatus = false;
    int idleAnimationCounter = 0;
    engine::RoutineId _idleRoutine = 0;
};

// The star chest: the same dialog, paid for with 20 of the collected stars.
class StarChestDialog final : public PlimChestDialog {
protected:
    void UpdateAnimationIds() override;
    void ExecuteOpenChest() override;
};

// The stars left after a star chest: what passed 20, below 20; none when the chest is not open
// to the player.
[[nodiscard]] int StarsAfterStarChest(int stars, bool available);

[[nodiscard]] const engine::Prefab& PlimChestDialogTemplate();
[[nodiscard]] const engine::Prefab& StarChestDialogTemplate();

}  // namespace dialogs
