#pragma once
#include "board/core/item_capabilities.h"
#include "board/core/sprite_based_item.h"
#include "engine/routines/routine.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kMagicHatSprite = "sprites/obstacles/magic_hat.svg";

// A magic hat that never leaves the board. Each counted hit (a blast of any colour beside it, a
// special item or a booster) throws a carrot to the carrot goal and scores, while that goal is
// open; after that, hits do nothing. Hats stacked in a column draw each over the one above.
class MagicHatItem final : public board::SpriteBasedItem, public board::IStackedInColumn {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::MagicHat; }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanBeTapped() const override { return false; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    // Only while a carrot can still fly: a hat with its goal met scores nothing.
    [[nodiscard]] bool CanGenerateScoreOnEachTryExplode() const override;
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    // Always false: the hat stays.
    bool TryExplode() override;
    void StartCollect() override;
    void ChangeSorting(board::Sorting sorting) override;
    [[nodiscard]] board::Sorting GetSorting() const override { return _sorting; }
    void StackUnder(const board::Item& above) override;

    // The sprite's order over the row's sorting: the brim hangs over the row below.
    [[nodiscard]] int SpriteOrder() const;

    static constexpr int kScore = 500;
    static constexpr int kSpriteOrderOffset = 130;
    static constexpr float kThrowSeconds = 0.12f;
    static constexpr float kCarrotDelaySeconds = 0.03f;

private:
    engine::Routine Throw();
    void FlyCarrot();

    board::Sorting _sorting;
};

// A magic hat from its template under `container`.
board::Item* MakeMagicHatItem(const board::ItemDescription& description,
                              engine::GameObject& container);

}  // namespace items
