#pragma once
#include "board/core/sprite_based_item.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kBalloonSprite = "sprites/blockers/balloon.svg";

// A balloon: any blast beside it, a special item or a booster pops it. It falls like a cube.
class BalloonItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Balloon; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    // An item landing on it makes it give a little, as if it had landed itself.
    void ReactToUpperFall() override;

    static constexpr int kScore = 500;
};

// A balloon from its template under `container`.
board::Item* MakeBalloonItem(const board::ItemDescription& description,
                             engine::GameObject& container);

}  // namespace items
