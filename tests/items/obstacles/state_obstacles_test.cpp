/*
 * Drives oysters, honey and diamonds through their states and checks when they switch, break, sort
 * and animate. Some tests strike a cell with ExplodeCell and call the level's ExplodeEnded and
 * IncreaseMoveCount by hand, which lets them place the end of a move exactly; others tap the board
 * and let it settle, so that a real move sends those signals. ExplodeCell's result tells whether
 * the hit destroyed the item. Item kinds are registered before each test, ahead of any board.
 */
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/effects/particle_templates.h"
#include "items/kinds/item_kinds.h"
#include "items/obstacles/diamond_item.h"
#include "items/obstacles/honey_item.h"
#include "items/obstacles/oyster_item.h"
#include "items/specials/special_board.h"
#include "items/specials/special_prefabs.h"
#include "obstacle_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// Shares no board between tests: each test builds its own, and those that loop over cases build a
// new one for each case, so no state carries over.
class StateObstacles : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllItemKinds(); }
};

// A script of one oyster's moves: 'h' a hit, '|' a move ends (the level's explosion ends and the
// next move is counted).
struct OysterCase {
    const char* name;
    // Read from left to right, with one board step before each character; reading stops early once
    // a hit destroys the oyster.
    const char* script;
    bool destroyed;
    // Checked only for an oyster that survives its script; for a destroyed one the value has no
    // effect.
    bool openAtEnd;
};

// The end of the move that opened the oyster leaves it open, and the end of the following move
// closes it. So in "h||h" the first hit opens, the first bar changes nothing, the second bar
// closes, and the last hit opens again instead of breaking.
const OysterCase kOysterCases[] = {
    {"a hit opens it", "h|", false, true},
    {"hits in a move and the next break it", "h|h", true, false},
    {"two hits in one move break it", "hh", true, false},
    {"a move without a hit closes it", "h||", false, false},
    {"after closing, a hit only opens it again", "h||h", false, true},
    {"a hit two moves later only opens it again", "h||h|", false, true},
};

TEST_F(StateObstacles, AnOysterOpensClosesAndBreaksByMoves) {
    for (const OysterCase& c : kOysterCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        auto& oyster = dynamic_cast<OysterItem&>(
            test::PlaceItem(board, 2, 0, ItemType::Oyster, TiledEditorId::Oyster));
        board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
        bool destroyed = false;
        for (const char* step = c.script; *step != '\0'; ++step) {
            board.Step();
            if (*step == 'h') {
                // The call stands on the left of the || so that the hit is made whatever the flag
                // already holds.
                destroyed = board.GetGrid().ExplodeCell(&cell, nullptr) || destroyed;
            } else {
                // The explosion ends while the hit's move is still the current one; only then does
                // the count go up. Swapping the two would make the end of the hit's own move look
                // like that of the next.
                board.GetLevel().ExplodeEnded();
                board.GetLevel().IncreaseMoveCount();
            }
            if (destroyed) break;
        }
        EXPECT_EQ(destroyed, c.destroyed);
        // A destroyed oyster is not asked for its state, as the reference may no longer lead to a
        // live item.
        if (!destroyed) {
            EXPECT_EQ(oyster.IsOpen(), c.openAtEnd);
        }
        board.Step(10);
        // The level's count must follow the outcome: 0 after a breaking hit, 1 while the oyster is
        // still on the board, open or closed.
        EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Oyster), c.destroyed ? 0 : 1);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST_F(StateObstacles, ABrokenOysterFliesAsAPearl) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    test::PlaceItem(board, 2, 0, ItemType::Oyster, TiledEditorId::Oyster);
    board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
    // Puts an oyster goal on the level before the hits, so that the broken oyster has something to
    // be collected for.
    test::SetGoals(board.GetLevel(), {{"oystergoal", 2}});
    const test::ScopedRecordingServices recorded;
    board.Step();
    board.GetGrid().ExplodeCell(&cell, nullptr);
    board.Step();
    board.GetGrid().ExplodeCell(&cell, nullptr);
    // Two hits but a single request: opening the oyster sends nothing to the goal, breaking it
    // sends one pearl.
    ASSERT_EQ(recorded->collects.size(), 1u);
    EXPECT_EQ(recorded->collects[0].type, ItemType::Oyster);
    EXPECT_EQ(recorded->collects[0].sprite, board::Named(board::LibrarySprite::Pearl));
    EXPECT_EQ(recorded->collects[0].sorting.Order, OysterItem::kPearlOrderBase);
}

// Removed some other way than by its breaking hit, a state obstacle hears no more explosions:
// it neither opens nor closes on the way out.
TEST_F(StateObstacles, RemovedOystersAndDiamondsNoLongerSwitch) {
    test::PlayBoard board({"Y B - -"}, {.refill = ""});
    board::Item& oyster = test::PlaceItem(board, 2, 0, ItemType::Oyster, TiledEditorId::Oyster);
    board::Item& diamond =
        test::PlaceItem(board, 3, 0, ItemType::Diamond, TiledEditorId::DiamondClose);
    board.Step();
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 2, 0), nullptr);
    // Raises the count without ending the explosion, so the ExplodeEnded further down would be the
    // one to close the open oyster, as the second bar does in "h||". The closed diamond would open
    // at that same call, so both items have a switch due when they are removed.
    board.GetLevel().IncreaseMoveCount();
    board.Step();
    // Begins before the removals, so neither they nor the explosion's end may play a particle or a
    // sound.
    const test::ScopedRecordingServices recorded;
    oyster.RemoveSelf();
    diamond.RemoveSelf();
    board.GetLevel().ExplodeEnded();
    EXPECT_TRUE(recorded->particles.empty());
    EXPECT_TRUE(recorded->sounds.empty());
}

TEST_F(StateObstacles, HoneySetsOnItsFirstHitAndBreaksOnItsSecond) {
    test::PlayBoard board({"Y -", "Y B"}, {.refill = ""});
    auto& honey = dynamic_cast<HoneyItem&>(
        test::PlaceItem(board, 1, 1, ItemType::Honey, TiledEditorId::Honey));
    board::Cell& cell = test::CellAt(board.GetGrid(), 1, 1);
    EXPECT_TRUE(honey.CanFall());
    board.Step();
    // False because the first hit changes the honey's state without destroying it.
    EXPECT_FALSE(board.GetGrid().ExplodeCell(&cell, nullptr));
    EXPECT_TRUE(honey.IsHoneyCube());
    // The cell below empties: the honey cube stays where it set.
    board.Step();
    // Strikes the blue cube at (1, 0), right under the honey at (1, 1). Before setting, the honey
    // could fall, so staying in its cell here shows that the hit took that away.
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 0), nullptr);
    board.Settle();
    EXPECT_EQ(cell.CurrentItem(), &honey);
    EXPECT_TRUE(board.GetGrid().ExplodeCell(&cell, nullptr));
    board.Settle();
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Honey), 0);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST_F(StateObstacles, AClosedDiamondIsUntouchedByABlastAndOpensAfterTheMove) {
    test::PlayBoard board({"B B -"}, {.refill = ""});
    auto& diamond = dynamic_cast<DiamondItem&>(
        test::PlaceItem(board, 2, 0, ItemType::Diamond, TiledEditorId::DiamondClose));
    EXPECT_FALSE(diamond.IsOpen());
    // Blasts the pair at (0, 0) and (1, 0), the second of them right beside the diamond. The tap
    // makes a real move, so its explosion ends during Settle and no call by hand is needed.
    board.TapAt(0, 0);
    board.Settle();
    EXPECT_EQ(test::CellAt(board.GetGrid(), 2, 0).CurrentItem(), &diamond);
    EXPECT_TRUE(diamond.IsOpen());
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST_F(StateObstacles, ABoosterBreaksAClosedDiamond) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    board::Item& diamond =
        test::PlaceItem(board, 2, 0, ItemType::Diamond, TiledEditorId::DiamondClose);
    board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
    board.Step();
    // The control for the check below: the same closed diamond withstands a hit that carries no
    // booster reason.
    EXPECT_FALSE(board.GetGrid().ExplodeCell(&cell, nullptr));
    board.Step();
    // The reason has to be on the item before the hit, as ExplodeCell is given only the cell and a
    // null pointer.
    diamond.SetToBeExplodedBy(board::ExplodeReason::Hammer);
    EXPECT_TRUE(board.GetGrid().ExplodeCell(&cell, nullptr));
}

TEST_F(StateObstacles, ADiamondFreedFromAFrameKeepsItsDoorsForThatExplosion) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    // The last argument puts the diamond in a frame, which takes the first hit in its place.
    test::PlaceItem(board, 2, 0, ItemType::Diamond, TiledEditorId::DiamondClose, true);
    board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
    board.Step();
    board.GetGrid().ExplodeCell(&cell, nullptr);
    auto* diamond = dynamic_cast<DiamondItem*>(cell.CurrentItem());
    ASSERT_NE(diamond, nullptr);
    // Ends the explosion that broke the frame, which must not open the doors; the next end, one
    // step later, must.
    board.GetLevel().ExplodeEnded();
    EXPECT_FALSE(diamond->IsOpen());
    board.Step();
    board.GetLevel().ExplodeEnded();
    EXPECT_TRUE(diamond->IsOpen());
}

// A rocket that sets off a second one: the move's explosion ends once, after the last.
TEST_F(StateObstacles, ADiamondTogglesOncePerMoveDuringAChain) {
    // The upper string is row 1, where both rockets go. The tapped one runs along that row and
    // sets off the vertical one at x = 2, whose column misses the diamond at (4, 0).
    test::PlayBoard board({"- - - - -", "Y Y Y Y Y"}, {.refill = ""});
    test::PlaceItem(board, 0, 1, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    test::PlaceItem(board, 2, 1, ItemType::Rocket, TiledEditorId::RocketVertical);
    // One in the rockets' row, hit while closed; one out of their reach.
    auto& hit = dynamic_cast<DiamondItem&>(
        test::PlaceItem(board, 4, 1, ItemType::Diamond, TiledEditorId::DiamondClose));
    auto& apart = dynamic_cast<DiamondItem&>(
        test::PlaceItem(board, 4, 0, ItemType::Diamond, TiledEditorId::DiamondClose));
    const test::ScopedRecordingServices recorded;
    board.TapAt(0, 1);
    board.Settle();
    // One sound for each of the two diamonds. A diamond toggled twice in the chain would add a
    // sound and end up closed, which the next two checks would also catch.
    EXPECT_EQ(std::ranges::count(recorded->sounds, shell::AudioTag::ItemDiamond1), 2);
    EXPECT_TRUE(hit.IsOpen());
    EXPECT_TRUE(apart.IsOpen());
    EXPECT_EQ(test::CellAt(board.GetGrid(), 4, 1).CurrentItem(), &hit);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// While its own animation plays (the oyster opening or closing, the honey setting), the item
// draws over every row and a row sorting it gets meanwhile does not show; once the animation has
// ended it sorts by its cell's row again.
TEST_F(StateObstacles, OystersAndHoneyComeToTheFrontWhileTheirAnimationPlays) {
    struct Case {
        const char* name;
        ItemType type;
        TiledEditorId tile;
    };
    const Case cases[] = {{"oyster", ItemType::Oyster, TiledEditorId::Oyster},
                          {"honey", ItemType::Honey, TiledEditorId::Honey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board({"Y -", "Y B"}, {.refill = ""});
        auto& item =
            dynamic_cast<board::SpriteBasedItem&>(test::PlaceItem(board, 1, 1, c.type, c.tile));
        const board::SpriteSlot& sprite = *item.CurrentSpriteRenderer();
        // The sorting of row 1, where the item stands; it must hold before the animation and again
        // after it.
        const board::Sorting row = board::DefinedSortingsExtensions::GetItemSorting(1);
        EXPECT_EQ(sprite.GetSorting(), row);
        board.Step();
        board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 1), nullptr);
        // Works out to 1310 - 10 = 1300, the order that must still hold three frames into the
        // animation.
        EXPECT_EQ(sprite.GetSorting().Order, 1310 - 10 * 1);
        const board::Sorting lower = board::DefinedSortingsExtensions::GetItemSorting(0);
        // Hands over row 0's sorting in mid-animation, although the item stays in row 1. That it
        // ends up with row 1's sorting shows that it asks its cell and does not fall back on the
        // last value it was given.
        item.ChangeSorting(lower);
        board.Step(3);
        EXPECT_EQ(sprite.GetSorting().Order, 1300);
        board.Step(60);
        EXPECT_EQ(sprite.GetSorting(), row);
    }
}

// The parts of a diamond stack in a fixed order over its case, each diamond one order under its
// left neighbour's, so doors of one row never cross.
TEST_F(StateObstacles, ADiamondsPartsSortByItsColumnAndStackInOrder) {
    test::PlayBoard board({"- - -"}, {.refill = ""});
    auto& diamond = dynamic_cast<DiamondItem&>(
        test::PlaceItem(board, 2, 0, ItemType::Diamond, TiledEditorId::DiamondOpen));
    // With a base of 300 the case of this diamond, in column 2, gets 308. By the rule above a
    // diamond in column 1 would get 309 from the same base.
    diamond.ChangeSorting({board::DefinedSortingsExtensions::MechanicsLayerId(), 300});
    const std::pair<const char*, int> parts[] = {{"Sprite", 308},
                                                 {"OpenSpriteRenderer", 309},
                                                 {"DiamondSpriteRenderer", 310},
                                                 {"DoorSpriteRenderer2", 311},
                                                 {"DoorSpriteRenderer", 312},
                                                 {"DoorSpriteRenderer1", 312}};
    for (const auto& [name, order] : parts) {
        SCOPED_TRACE(name);
        const engine::GameObject* part = diamond.RelativeContainer().FindChild(name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetComponent<board::SpriteSlot>()->GetSorting().Order, order);
    }
}

// Switched by a move, the doors play their way open or shut; set up, they show at once.
TEST_F(StateObstacles, ADiamondsDoorsFadeOnASwitchAndShowAtOnceWhenMade) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    auto& diamond = dynamic_cast<DiamondItem&>(
        test::PlaceItem(board, 2, 0, ItemType::Diamond, TiledEditorId::DiamondClose));
    // Looks the door up afresh on each call, so it reads the alpha of that moment.
    const auto doorAlpha = [&diamond] {
        return diamond.RelativeContainer()
            .FindChild("DoorSpriteRenderer")
            ->GetComponent<board::SpriteSlot>()
            ->Color()
            .a;
    };
    board.Step();
    EXPECT_FLOAT_EQ(doorAlpha(), 1.0f);
    // The state switches at once, while the doors take many frames to follow: after 4 they are
    // partly faded, after 60 more they are gone.
    board.GetLevel().ExplodeEnded();
    ASSERT_TRUE(diamond.IsOpen());
    board.Step(4);
    EXPECT_GT(doorAlpha(), 0.0f);
    EXPECT_LT(doorAlpha(), 1.0f);
    board.Step(60);
    EXPECT_FLOAT_EQ(doorAlpha(), 0.0f);
    // No step follows this call, so the doors must be fully back within it, without a fade.
    diamond.UpdateView(false, false);
    EXPECT_FLOAT_EQ(doorAlpha(), 1.0f);
}

}  // namespace
}  // namespace items
