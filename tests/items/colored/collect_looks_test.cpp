#include "../obstacles/obstacle_board.h"
#include "../specials/special_board.h"
#include "board/core/grid.h"
#include "board/kinds/library_sprite.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace items {
namespace {

using board::InSet;
using board::ItemType;
using board::LibrarySpriteSet;
using board::TiledEditorId;

// One kind on a board whose only other column holds a pair of yellow cubes; its goal is open.
struct LookCase {
    const char* name;
    ItemType type;
    TiledEditorId tile;
    std::string_view goal;
    int hits;  // special hits on its cell, a frame apart; 0: it is left to rest on the floor
    board::LibrarySpriteRef flight;
};

const LookCase kLookCases[] = {
    {"a red crate flies as the one-layer red crate", ItemType::ColoredCrate,
     static_cast<TiledEditorId>(114), "coloredcrategoal", 2,
     InSet(LibrarySpriteSet::RedCrateLayerSprites, 0)},
    {"a blue balloon flies as the blue balloon", ItemType::ColoredBalloon,
     TiledEditorId::ColoredBallon3, "coloredballoongoal", 1,
     InSet(LibrarySpriteSet::ColoredBalloonSprites, 2)},
    // The first hit colours it (blue, for a board without a first refill group).
    {"an egg flies in the colour it took", ItemType::EasterEgg, TiledEditorId::EasterEgg,
     "easteregggoal", 2, InSet(LibrarySpriteSet::EasterEggSprites, 3)},
    {"a duck flies as its own duck", ItemType::Duck, TiledEditorId::Duck3, "duckgoal", 0,
     InSet(LibrarySpriteSet::DuckSprites, 2)},
};

TEST(CollectLooks, EachKindFliesToItsGoalShowingItsOwnSprite) {
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board({"Y -", "Y -"}, {.refill = ""});
        test::SetGoals(board.GetLevel(), {{c.goal, 3}});
        const test::ScopedRecordingServices recorded;
        test::PlaceItem(board, 1, 0, c.type, c.tile);
        board::Cell& cell = test::CellAt(board.GetGrid(), 1, 0);
        for (int hit = 0; hit < c.hits; ++hit) {
            board.Step();
            board.GetGrid().ExplodeCell(&cell, nullptr);
        }
        board.Step(60);
        board.Settle();
        ASSERT_EQ(recorded->collects.size(), 1u);
        EXPECT_EQ(recorded->collects[0].type, c.type);
        EXPECT_EQ(recorded->collects[0].sprite, c.flight);
    }
}

}  // namespace
}  // namespace items
