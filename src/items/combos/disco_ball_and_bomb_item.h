#pragma once
#include "items/combos/disco_ball_and_rocket_item.h"

namespace items {

// The combo of a disco ball and a bomb: the rays turn their cubes into bombs, which go off one
// after another with a short gap between them.
class DiscoBallAndBombItem final : public DiscoBallAndRocketItem {
public:
    static constexpr int kBaseScore = 1500;
    static constexpr float kGapSeconds = 0.1f;

    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::DiscoBallAndBomb;
    }
    [[nodiscard]] int GetScore() const override { return kBaseScore + _merge.ComboMergeScores; }

protected:
    board::SpecialItem* CreateSpecialItem(board::Cell& cell) override;
    [[nodiscard]] float ExplodeGapSeconds() const override { return kGapSeconds; }
};

}  // namespace items
