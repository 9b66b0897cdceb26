#pragma once
#include "engine/animation/float_curve.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"
#include "map/displays/chest_callbacks.h"
#include "persistence/player/chest_helper.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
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
    std::string ClosedChestSprite;
    std::string OpenChestSprite;
    float ChestBodyScale = 1.0f;
    // How a card lands in its place: its scale and its move, over the landing's time. Flat
    // until the template shapes them.
    engine::FloatCurve ScaleCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};
    engine::FloatCurve MoveCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};

    [[nodiscard]] bool IsOpened() const { return isOpened; }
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
    void ShowNextReward();
    void StopOpening();
    [[nodiscard]] engine::Vec3 CardStart() const;

    int totalRewardCount = 0;
    std::vector<engine::Handle<PlimChestItem>> itemList;
    engine::Sequence seq;
    engine::Sequence _open;
    bool isOpened = false;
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
