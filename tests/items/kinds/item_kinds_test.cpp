#include "items/kinds/item_kinds.h"

#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/item_factory.h"
#include "board/kinds/item_kind_table.h"
#include "board/kinds/match_type.h"
#include "board/panel/item_type_name.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "fixtures/items/kind_legend.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace items {
namespace {

using board::ItemType;

class ItemKinds : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllItemKinds(); }
    void TearDown() override { board::ItemFactory::ResetKinds(); }
};

// Each tile of each kind row, made through the factory, is an item of that row's kind: the tile
// lookup, the row and the registered maker agree.
TEST_F(ItemKinds, EveryTileOfAKindRowMakesAnItemOfThatKind) {
    for (const board::ItemKindRow& row : board::kItemKinds) {
        if (row.type == ItemType::None) continue;
        for (const board::TileSpan span : row.tiles) {
            for (int id = static_cast<int>(span.first); id <= static_cast<int>(span.last); ++id) {
                const auto tile = static_cast<board::TiledEditorId>(id);
                SCOPED_TRACE(std::string(row.name) + " tile " + std::to_string(id));
                EXPECT_EQ(board::TiledToItemType::AsItemType(tile), row.type);
                test::PlayBoard board({"- -", "- -"}, {.refill = ""});
                const board::Item& item = test::PlaceItem(board, 0, 0, row.type, tile);
                EXPECT_EQ(item.GetItemType(), row.type);
            }
        }
    }
}

TEST_F(ItemKinds, TheFactoryKnowsExactlyTheKindsTheTableMarksAsMade) {
    for (const board::ItemKindRow& row : board::kItemKinds) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(board::ItemFactory::IsKindRegistered(row.type), row.made);
    }
}

TEST(ItemKindTable, NamesFollowTheEnum) {
    EXPECT_EQ(board::ItemTypeName(ItemType::Oyster), "Oyster");
    EXPECT_EQ(board::ItemTypeName(ItemType::GiantFakePinata), "GiantFakePinata");
    EXPECT_EQ(board::ItemTypeName(static_cast<ItemType>(board::kItemTypeCount)), "Unknown");
}

// The shared test legend covers every kind a level file can place, and each token places an item
// of its kind that the board text writes back with a token of that kind.
TEST_F(ItemKinds, TheTestLegendPlacesEveryKindALevelFilePlaces) {
    std::set<ItemType> legend;
    for (const test::KindToken& kind : test::kKindLegend) {
        SCOPED_TRACE(std::string(1, kind.token));
        legend.insert(kind.type);
        test::PlayBoard board({"- -", "- -"}, {.refill = ""});
        const board::Item& item = test::PlaceItem(board, 0, 0, kind.token);
        EXPECT_EQ(item.GetItemType(), kind.type);
        const char written = test::KindRows(board).back().front();
        const std::optional<test::KindToken> back = test::KindOfToken(written);
        if (back) {
            EXPECT_EQ(back->type, kind.type);
        }
    }
    for (const board::ItemKindRow& row : board::kItemKinds) {
        if (row.made && !board::IsCubeItemType(row.type) &&
            row.tiles[0].first <= row.tiles[0].last) {
            EXPECT_TRUE(legend.contains(row.type)) << row.name << " has no test token";
        }
    }
}

TEST_F(ItemKinds, AKindBoardPlacesItsTokensAndWritesThemBack) {
    test::KindBoard board({"L R c", "F B h"}, {.refill = ""});
    EXPECT_EQ(test::KindRows(*board), (std::vector<std::string>{"LRc", "FBh"}));
    EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Oyster), 1);
}

}  // namespace
}  // namespace items
