#pragma once
#include "board/core/sprite_based_item.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kMetalCrateSprite = "sprites/blockers/metal_crate.svg";

// A steel crate: blasts beside it do nothing; one hit of a special item or a booster breaks it.
class MetalCrateItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::MetalCrate;
    }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    static constexpr int kScore = 1000;
};

// A metal crate from its template under `container`.
board::Item* MakeMetalCrateItem(const board::ItemDescription& description,
                                engine::GameObject& container);

}  // namespace items
