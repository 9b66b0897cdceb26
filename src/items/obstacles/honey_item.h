#pragma once
#include "board/core/sprite_based_item.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

// A drop of honey: it falls like a cube until its first hit sets it into a static honey cube;
// the second hit breaks it.
class HoneyItem final : public board::SpriteBasedItem {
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

    static constexpr int kScore = 500;
    static constexpr std::string_view kDropSprite = "sprites/obstacles/honey.svg";

private:
    bool _canFall = true;
};

// A honey drop from its template under `container`.
board::Item* MakeHoneyItem(const board::ItemDescription& description,
                           engine::GameObject& container);

}  // namespace items
