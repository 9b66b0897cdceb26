#pragma once
#include "board/kinds/match_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "items/item_maker.h"
#include "items/obstacles/crate_item.h"

namespace items {

// A crate of one colour and one to three layers: only blasts of its colour beside it, special
// items and boosters take its layers. Otherwise a crate.
class ColoredCrateItem final : public CrateItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::ColoredCrate;
    }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(board::MatchType source) const override {
        return source == _matchType;
    }
    void PlayOnExplodeStartedAnimation() override;
    // It flies as its colour's one-layer crate.
    [[nodiscard]] board::CollectRequest GetCollectItem() override;

    // Colour and layers from the tile's block (110-112 yellow, 113-115 red, 124-126 blue,
    // 127-129 green, 130-132 purple, 133-135 orange; first to third id of a block: 1 to 3
    // layers). Any other id is a blue crate of one layer.
    void SetupItem(board::TiledEditorId tile);
    [[nodiscard]] board::MatchType Color() const { return _matchType; }

    struct Setup {
        board::MatchType color;
        int layerCount;
    };
    [[nodiscard]] static Setup SetupOf(board::TiledEditorId tile);

protected:
    void StartTranformationToNewLayer() override;
    [[nodiscard]] std::string_view KindName() const override { return "coloured crate"; }

private:
    board::MatchType _matchType = board::MatchType::None;
};

// A coloured crate from its template under `container`, coloured and layered by its tile.
board::Item* MakeColoredCrateItem(const board::ItemDescription& description,
                                  engine::GameObject& container);

}  // namespace items
