#pragma once
#include "board/core/sprite_based_item.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kPinataSprite = "sprites/blockers/pinata.svg";

// A pinata: blasts beside it do nothing; one hit of a special item or a booster bursts it.
class PinataItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Pinata; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    static constexpr int kScore = 1000;
};

// A pinata from its template under `container`.
board::Item* MakePinataItem(const board::ItemDescription& description,
                            engine::GameObject& container);

}  // namespace items
