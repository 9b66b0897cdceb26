#pragma once
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"
#include "items/item_maker.h"
#include "items/obstacles/item_animation.h"

#include <string_view>

namespace items {

// A drop of honey: it falls like a cube until its first hit sets it into a static honey cube;
// the second hit breaks it.
class HoneyItem final : public FrontWhileAnimatingItem<board::SpriteBasedItem> {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Honey; }
    [[nodiscard]] bool CanFall() const override { return _canFall; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    void AfterPoolInit() override;
    bool TryExplode() override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    [[nodiscard]] bool IsHoneyCube() const { return !_canFall; }
    void SetAnimator(engine::Animator& animator) { _currentItemAnimator = animator; }

    static constexpr int kScore = 500;
    static constexpr std::string_view kDropSprite = "sprites/obstacles/honey.svg";
    static constexpr std::string_view kBurstState = "Base Layer.HoneyItemAnimation";

private:
    bool _canFall = true;
    engine::Handle<engine::Animator> _currentItemAnimator;
};

// Relays the honey burst's start and end to the honey.
class HoneyItemAnimationController final : public engine::Component {
public:
    void SetHoney(HoneyItem& honey) { _honey = honey; }
    void BurstAnimationStarted();
    void BurstAnimationEnded();

private:
    engine::Handle<HoneyItem> _honey;
};

// A honey drop from its template under `container`.
board::Item* MakeHoneyItem(const board::ItemDescription& description,
                           engine::GameObject& container);

}  // namespace items
