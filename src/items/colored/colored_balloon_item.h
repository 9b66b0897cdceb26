#pragma once
#include "board/core/item_capabilities.h"
#include "board/core/sprite_based_item.h"
#include "board/kinds/match_type.h"
#include "items/item_maker.h"

namespace items {

// The balloon's look: None, then one per cube colour (type - 1 is the colour).
enum class ColoredBalloonType : std::int32_t {
    None,
    Balloon1,
    Balloon2,
    Balloon3,
    Balloon4,
    Balloon5,
    Balloon6
};

// A balloon of one colour: only blasts of that colour beside it, special items and boosters pop
// it; disco balls pass it by. The paint brush gives it another colour. It falls like a cube.
class ColoredBalloonItem final : public board::SpriteBasedItem, public board::ICanBePaint {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::ColoredBalloon;
    }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] board::MatchType GetMatchType() const override { return _currentMatchType; }
    [[nodiscard]] bool CanBeTapped() const override { return false; }
    [[nodiscard]] bool CanBeEffectedByDiscoBall() const override { return false; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(board::MatchType source) const override {
        return source == _currentMatchType;
    }
    [[nodiscard]] bool CanBePaint() const override { return true; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    // It flies from its sprite as the balloon of its colour.
    [[nodiscard]] board::CollectRequest GetCollectItem() override;

    // Types 1 to 6 (tiles 104 to 109 less 103); any other leaves it without a colour.
    void SetupItem(int balloonType);
    // A colour other than a cube's is ignored: the look and the colour always agree.
    void Paint(board::MatchType color) override;

    static constexpr int kScore = 500;

private:
    ColoredBalloonType _type = ColoredBalloonType::None;
    board::MatchType _currentMatchType = board::MatchType::None;
};

// A coloured balloon from its template under `container`, coloured by its tile.
board::Item* MakeColoredBalloonItem(const board::ItemDescription& description,
                                    engine::GameObject& container);

}  // namespace items
