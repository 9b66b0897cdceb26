/*
 * Exercises items that fill a 2 x 2 block of cells: a can stack, a giant pinata and a soda crate,
 * each a master at the bottom-left with three parts. Most tests build a small board, place the
 * master, hit it by a tap, a direct cell explosion or a rocket, then advance frames and read the
 * hits, bottles or cans along with the level's goal. Time matters throughout, because a hit may be
 * dropped as a repeat depending on its source, its frame and the seconds since the last one.
 * Handles are taken before a hit that may destroy an item, so its removal can be checked
 * afterwards. The can wobble rule and the repeat guard are also tested alone, without a board.
 */
#include "../obstacles/obstacle_board.h"
#include "../specials/special_board.h"
#include "board/core/defined_sorting.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/sprite_slot.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/util/log.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/effects/particle_templates.h"
#include "items/multicell/can_box.h"
#include "items/multicell/can_toss_item.h"
#include "items/multicell/giant_pinata_item.h"
#include "items/multicell/multi_cell_item.h"
#include "items/multicell/repeat_hit_guard.h"
#include "items/multicell/soda_bottle.h"
#include "items/multicell/soda_item.h"
#include "items/specials/special_prefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace items {
namespace {

using board::Direction;
using board::ItemType;
using board::MatchType;
using board::TiledEditorId;

// Maps an empty cell to nullptr so a test can assert on it. For a cell covered by a multi-cell
// item this gives the item in that very cell, which is the part and not the master unless the cell
// is the master's own.
board::Item* ItemAt(test::PlayBoard& board, int x, int y) {
    board::Cell& cell = test::CellAt(board.GetGrid(), x, y);
    return cell.HasItem() ? cell.CurrentItem() : nullptr;
}

// Settles the board and waits out the win holds the hits left.
void SettleAndRelease(test::PlayBoard& board) {
    // Settling comes first: the hits need to play out before waiting for the win blocks they took
    // to drop back to zero.
    board.Settle();
    test::SecondsUntil(board, [&] { return board.GetLevel().BlockWinRequests() == 0; });
}

// Gives -1 when the level has no goal for the type, so a missing goal can't be mistaken for a
// finished one, which reads 0.
int GoalLeft(test::PlayBoard& board, ItemType type) {
    const board::Goal* goal = board.GetLevel().GetGoalFromItemType(type);
    return goal != nullptr ? goal->Count() : -1;
}

// --- placement

TEST(MultiCellItem, ItsThreePartsTakeTheCellsUpAndToTheRight) {
    // Rows are written top first, so the last string is y = 0. The dashes here are (1,1), (2,1),
    // (1,2) and (2,2), exactly the block that a master at (1,1) needs.
    test::PlayBoard board({"Y - - B", "G - - Y", "B R G P"}, {.refill = ""});
    auto& pinata = dynamic_cast<MultiCellItem&>(
        test::PlaceItem(board, 1, 1, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    EXPECT_EQ(ItemAt(board, 1, 1), &pinata);
    // The parts lie at offsets (+1,0), (0,+1) and (+1,+1) from the master.
    for (const auto& [x, y] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
        const auto* part = dynamic_cast<const PartItem*>(ItemAt(board, x, y));
        // Has to be an ASSERT, since the next lines dereference the part.
        ASSERT_NE(part, nullptr) << x << "," << y;
        EXPECT_EQ(part->Master(), &pinata);
        EXPECT_EQ(part->GetItemType(), ItemType::GiantPinata);
    }
    // The count covers the parts only; with the master the item fills four cells.
    EXPECT_EQ(pinata.PartsOnBoard(), 3);
}

TEST(MultiCellItem, AMasterAtTheEdgeLeavesOutThePartsOffTheBoardAndNeverIndexesOffIt) {
    struct Case {
        int x;
        int y;
        int partsOnBoard;
    };
    // A 3 x 3 board: right column, top row, top-right corner.
    const Case cases[] = {{2, 0, 1}, {0, 2, 1}, {2, 2, 0}};
    // From (2,0) the parts would be (3,0), (2,1) and (3,1), and only (2,1) exists. From (0,2) only
    // (1,2) exists. From (2,2) all three fall outside, leaving the master alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        test::PlayBoard board({"- - -", "- - -", "- - -"}, {.refill = ""});
        // The capture must be alive before the item is placed, because placing it is what logs the
        // error.
        const engine::LogCapture log;
        auto& canToss = dynamic_cast<MultiCellItem&>(
            test::PlaceItem(board, c.x, c.y, ItemType::CanToss, TiledEditorId::CanToss));
        EXPECT_EQ(canToss.PartsOnBoard(), c.partsOnBoard);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is off the board"));
        // Removing the master must take its parts along, including when some were left out. One
        // step later no cell may still hold an item.
        canToss.RemoveSelf();
        board.Step();
        for (const board::Cell* cell : board.GetGrid().WalkOnExistings()) {
            EXPECT_FALSE(cell->HasItem()) << cell->X() << "," << cell->Y();
        }
    }
}

// --- can toss

TEST(CanTossItem, ABlastBesideAnyOfItsFourCellsKnocksOffOneCan) {
    struct Case {
        std::vector<std::string_view> rows;
        int tapX;
        int tapY;
    };
    // The can toss covers (1,1)-(2,2); a blue pair touches one of its cells each time.
    const Case cases[] = {
        {{"Y G P Y", "Y - - G", "Y - - G", "B B R G"}, 0, 0},  // under the master
        {{"Y G P Y", "Y - - G", "Y - - G", "R G B B"}, 3, 0},  // under the bottom-right part
        {{"B B G Y", "Y - - G", "Y - - G", "R G P Y"}, 0, 3},  // over the top-left part
        {{"Y G B B", "Y - - G", "Y - - G", "R G P Y"}, 3, 3},  // over the top-right part
    };
    // Each blue pair has one cell against the stack and one clear of it. In the first case (1,0)
    // lies under the master at (1,1) while (0,0) touches nothing, so exactly one can goes and both
    // the stack and the goal drop from 9 to 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tapX) + "," + std::to_string(c.tapY));
        test::PlayBoard board(c.rows, {.refill = ""});
        board.GetLevel().Goals = {board::Goal("cangoal", 9)};
        auto& canToss = dynamic_cast<CanTossItem&>(
            test::PlaceItem(board, 1, 1, ItemType::CanToss, TiledEditorId::CanToss));
        board.TapAt(c.tapX, c.tapY);
        SettleAndRelease(board);
        EXPECT_EQ(canToss.CansLeft(), 8);
        EXPECT_EQ(GoalLeft(board, ItemType::CanToss), 8);
        // It never falls, whole or in part.
        EXPECT_EQ(ItemAt(board, 1, 1), &canToss);
        // The emptied cells next to or below the stack don't pull it or its parts down.
        EXPECT_EQ(canToss.PartsOnBoard(), 3);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(CanTossItem, ABombTouchingOneOfItsCellsKnocksOffTwoCans) {
    // The stack goes at (2,1) and covers (2,1), (3,1), (2,2) and (3,2), the four dashes of the
    // upper two rows.
    test::PlayBoard board({"Y G - -", "R Y - -", "G M B Y"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("cangoal", 9)};
    auto& canToss = dynamic_cast<CanTossItem&>(
        test::PlaceItem(board, 2, 1, ItemType::CanToss, TiledEditorId::CanToss));
    test::PlaceItem(board, 0, 0, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(0, 0);
    board.Settle();
    // The bomb's square (x 0..1) touches no can toss cell from (0,0): move it beside one.
    EXPECT_EQ(canToss.CansLeft(), 9);

    // From (1,0) the bomb's square spans x 0..2 and y 0..1, so (2,1) is the only stack cell inside
    // it. That single touch is worth two cans, 9 to 7, where a neighbouring blast takes one.
    test::PlaceItem(board, 1, 0, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(1, 0);
    SettleAndRelease(board);
    EXPECT_EQ(canToss.CansLeft(), 7);
    EXPECT_EQ(GoalLeft(board, ItemType::CanToss), 7);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(CanTossItem, TheNinthCanClearsAllFourCellsAndLaterHitsWithNoGoalDoNothing) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    // Nothing here meets the red cube goal, so the goals are not all done when the can goal
    // reaches 0.
    board.GetLevel().Goals = {board::Goal("cangoal", 9), board::Goal("redcubegoal", 1)};
    auto& canToss = dynamic_cast<CanTossItem&>(
        test::PlaceItem(board, 0, 0, ItemType::CanToss, TiledEditorId::CanToss));
    // The ninth hit destroys the stack and leaves the reference dangling. The handle reads null
    // from then on, so it is the one to ask.
    const engine::Handle<board::Item> handle(canToss);
    for (int hit = 0; hit < 9; ++hit) {
        // The target cycles through (0,0), (1,0), (0,1), (1,1) and starts again at hit 4, so the
        // ninth hit lands on (0,0). Hits on the parts must count for the master just like hits on
        // its own cell.
        board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), hit % 2, hit / 2 % 2), nullptr);
        board.Step();
    }
    SettleAndRelease(board);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(GoalLeft(board, ItemType::CanToss), 0);
    for (const board::Cell* cell : board.GetGrid().WalkOnExistings()) {
        EXPECT_FALSE(cell->HasItem());
    }
    // With the goal done a new stack takes nothing.
    auto& another = dynamic_cast<CanTossItem&>(
        test::PlaceItem(board, 0, 0, ItemType::CanToss, TiledEditorId::CanToss));
    // This hit meets a goal already at 0. The fresh stack must keep all nine cans, and the goal
    // count must not be pushed below zero by them.
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 1), nullptr);
    EXPECT_EQ(another.CansLeft(), 9);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// Which cans wobble on the top states: the top three always, the next three from seven cans left,
// the bottom three from four.
TEST(CanBox, TheUpperCansTakeTheTopWobblesAndLowerOnesJoinAsTheStackThins) {
    struct Case {
        int id;
        int cansLeft;
        bool upper;
    };
    const Case cases[] = {{0, 8, true},  {2, 8, true}, {3, 8, false}, {3, 7, true},  {5, 7, true},
                          {6, 7, false}, {6, 4, true}, {8, 4, true},  {8, 5, false}, {5, 8, false}};
    // The cases sit on both sides of each threshold: can 3 is a lower one at 8 left and an upper
    // one at 7, can 8 is lower at 5 and upper at 4. Cans 0 to 2 are upper even with 8 left.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "can " << c.id << " with " << c.cansLeft << " left");
        EXPECT_EQ(CanBox::UsesUpperShakes(c.id, c.cansLeft), c.upper);
    }
}

// A knocked-off can hides and its particle flies off to one side; the cans left wobble, each on
// one of its row's states.
TEST(CanTossItem, AHitHidesItsCanTossesItsParticleAsideAndWobblesTheRest) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("cangoal", 9)};
    auto& canToss = dynamic_cast<CanTossItem&>(
        test::PlaceItem(board, 0, 0, ItemType::CanToss, TiledEditorId::CanToss));
    // Recording starts after the stack is placed, so the list holds only what the step and the hit
    // below produce.
    const test::ScopedRecordingServices recorded;
    board.Step();
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 0), nullptr);
    // Exactly one particle for one can; the assert also guards the indexing that follows.
    ASSERT_EQ(recorded->particles.size(), 1u);
    EXPECT_EQ(recorded->particles[0].name, RowOf(ParticleTemplate::CanExplosion).name);
    const float turn = recorded->particles[0].rotation;
    // Either side is accepted, since the test doesn't fix which way a can flies.
    EXPECT_TRUE(turn == CanTossItem::kCanTurnOneSide || turn == CanTossItem::kCanTurnOtherSide);
    const CanBox* first = canToss.Can(0);
    ASSERT_NE(first, nullptr);
    // A knocked-off can isn't gone at once: it can still be fetched by its id, flagged as removed
    // and with its picture hidden.
    EXPECT_TRUE(first->IsRemoved());
    EXPECT_FALSE(first->CurrentSpriteRenderer()->Visible());
    // Can 0 was just knocked off, so the wobble is checked from can 1 on.
    for (int id = 1; id < CanTossItem::kCanCount; ++id) {
        SCOPED_TRACE(testing::Message() << "can " << id);
        const CanBox* can = canToss.Can(id);
        ASSERT_NE(can, nullptr);
        const std::string state(can->gameObject().GetComponent<engine::Animator>()->CurrentState());
        // Eight cans are left after the hit, so cans 1 and 2 use the upper states and cans 3 to 8
        // the lower ones. Copying both lists into vectors gives the conditional a single type, and
        // the reference keeps the temporary alive to the end of the loop body.
        const auto& shakes = CanBox::UsesUpperShakes(id, 8)
                                 ? std::vector<std::string_view>(CanBox::kUpperShakes.begin(),
                                                                 CanBox::kUpperShakes.end())
                                 : std::vector<std::string_view>(CanBox::kLowerShakes.begin(),
                                                                 CanBox::kLowerShakes.end());
        EXPECT_NE(std::ranges::find(shakes, state), shakes.end()) << state;
    }
}

TEST(CanTossItem, AStackOfFewerCansGoesWithItsLastOne) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("cangoal", 9)};
    // Builds the stack by hand instead of through the factory, to get four cans in place of nine.
    engine::GameObject& object =
        engine::CreateGameObject("ShortStack", board.Hooks().itemContainer.Get());
    auto& canToss = object.AddComponent<CanTossItem>();
    // The parts are made before the stack is given its cell, so that it covers the whole block;
    // the hits below land on (1,0), which is a part's cell.
    canToss.MakeParts();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& can = engine::CreateGameObject("Can", &object);
        canToss.AddCan(can.AddComponent<board::SpriteSlot>());
    }
    canToss.OnItemCreated(board.GetLevel());
    canToss.SetCurrentCell(&test::CellAt(board.GetGrid(), 0, 0));
    const engine::Handle<board::Item> handle(canToss);
    for (int hit = 0; hit < 4; ++hit) {
        // All four hits fall in the same frame with no step between them, and each must take a
        // can. The soda crate behaves differently and takes one bottle a frame.
        board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 0), nullptr);
    }
    SettleAndRelease(board);
    EXPECT_EQ(handle.Get(), nullptr);
    // Only cans that were really there are counted: 9 - 4 = 5.
    EXPECT_EQ(GoalLeft(board, ItemType::CanToss), 5);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// --- giant pinata

TEST(GiantPinataItem, OneRocketOverTwoCellsCountsOnceTwoRocketsCountTwice) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 0, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    engine::GameObject& container = *board.Hooks().itemContainer.Get();
    // The rockets are created in the item container without being put in a cell. The test then
    // calls their explosion on chosen cells, which decides exactly which rocket hits which part
    // and in which frame.
    auto* first = dynamic_cast<board::SpecialItem*>(
        MakeRocketItem({ItemType::Rocket, TiledEditorId::RocketHorizantal}, container));
    auto* second = dynamic_cast<board::SpecialItem*>(
        MakeRocketItem({ItemType::Rocket, TiledEditorId::RocketHorizantal}, container));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first rocket reaches the master's cell and, a frame later, the part at (1,0). Both are
    // one activation, so the pinata counts 1; only the second rocket brings it to 2.
    first->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 0, 0));
    board.Step();
    first->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 0));
    board.Step();
    EXPECT_EQ(pinata.HitsCounted(), 1);
    second->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 1));
    board.Step();
    EXPECT_EQ(pinata.HitsCounted(), 2);
}

TEST(GiantPinataItem, APooledRocketBackForANewGoCountsAgainWithinTheSecond) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 0, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    auto* rocket = dynamic_cast<board::SpecialItem*>(MakeRocketItem(
        {ItemType::Rocket, TiledEditorId::RocketHorizantal}, *board.Hooks().itemContainer.Get()));
    ASSERT_NE(rocket, nullptr);
    rocket->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 0, 0));
    board.Step();
    // Starts a new activation on the same object. Without this call the next hit, one frame after
    // the first, would be dropped as a repeat of the same rocket, and the count would stay at 1.
    rocket->AfterPoolInit();  // the same object, handed out again
    rocket->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 0));
    board.Step();
    EXPECT_EQ(pinata.HitsCounted(), 2);
}

TEST(GiantPinataItem, AHitOnAPartSwingsByThePartsSideAndTheThirdHitBurstsIt) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("giantpinatagoal", 1), board::Goal("redcubegoal", 1)};
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 0, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    const engine::Handle<board::Item> handle(pinata);
    // A booster on the top-left part: it swings down.
    board::Item* topLeft = ItemAt(board, 0, 1);
    ASSERT_NE(topLeft, nullptr);
    // The part is told of the coming special hit before its cell explodes; the pinata ignores a
    // plain neighbouring blast. The null source stands for a hit with no special item behind it,
    // so such hits can only be told apart by time.
    topLeft->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 1), nullptr);
    EXPECT_EQ(pinata.CurrentSwing(), GiantPinataItem::Swing::Down);
    // A second booster hit inside 0.2 s is a repeat.
    board.Step();
    topLeft->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 1), nullptr);
    EXPECT_EQ(pinata.HitsCounted(), 1);
    // One hit has counted so far. Twenty steps carry each further hit past the repeat window, so
    // the two rounds bring the count to 3 and the pinata bursts.
    for (int hit = 0; hit < 2; ++hit) {
        board.Step(20);
        // Fetched anew in each round, and asserted before use, since the hits change what stands
        // on the board.
        board::Item* bottomRight = ItemAt(board, 1, 0);
        ASSERT_NE(bottomRight, nullptr);
        bottomRight->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
        board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 0), nullptr);
    }
    board.Settle();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(GoalLeft(board, ItemType::GiantPinata), 0);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// Each swing throws its own confetti, the other swings' stop showing; the third hit's burst
// leaves with the pinata's container and goes once it has played.
TEST(GiantPinataItem, ASwingThrowsItsOwnConfettiAndTheBurstOutlivesThePinata) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 0, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    // Refers to data inside the pinata, so it must not be read once the pinata has burst.
    const GiantPinataItem::Particles& particles = pinata.GetParticles();
    // Collects the names of the swing particles that are active right now. Comparing the whole
    // list, as done below, proves both that the right one shows and that the previous one has
    // stopped.
    const auto showing = [&particles] {
        std::vector<std::string> names;
        for (const auto* handle :
             {&particles.toDown, &particles.toLeft, &particles.toRight, &particles.toUp}) {
            if (const engine::ParticleSystem* p = handle->Get();
                p && p->gameObject().ActiveSelf()) {
                names.push_back(p->gameObject().Name());
            }
        }
        return names;
    };
    EXPECT_TRUE(showing().empty());
    // Top-left part: a swing down; bottom-right part: a swing left.
    const std::pair<int, int> hits[] = {{0, 1}, {1, 0}};
    const char* expected[] = {"ToDownParticle", "ToLeftParticle"};
    for (std::size_t i = 0; i < 2; ++i) {
        // Waits long enough for the next hit not to count as a repeat of the previous one.
        board.Step(40);
        board::Item* part = ItemAt(board, hits[i].first, hits[i].second);
        ASSERT_NE(part, nullptr);
        part->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
        board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), hits[i].first, hits[i].second),
                                    nullptr);
        EXPECT_EQ(showing(), std::vector<std::string>{expected[i]});
    }
    // Copied out of the pinata before the last hit, because the pinata and its particle set are
    // gone by the time the burst is checked.
    const engine::Handle<engine::ParticleSystem> burst = particles.final;
    ASSERT_NE(burst.Get(), nullptr);
    // After two hits the burst exists but is still switched off; it is kept for the third.
    EXPECT_FALSE(burst.Get()->gameObject().ActiveSelf());
    const engine::Handle<board::Item> handle(pinata);
    board.Step(40);
    ItemAt(board, 1, 0)->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 0), nullptr);
    board.Step(2);
    EXPECT_EQ(handle.Get(), nullptr);
    ASSERT_NE(burst.Get(), nullptr);
    EXPECT_TRUE(burst.Get()->IsPlaying());
    // The burst now hangs under the item container, so destroying the pinata doesn't take it
    // along.
    EXPECT_EQ(burst.Get()->gameObject().Parent(), board.Hooks().itemContainer.Get());
    board.Step(120);
    // Once it has played, the burst removes itself and the handle reads null.
    EXPECT_EQ(burst.Get(), nullptr);
}

TEST(GiantPinataItem, ABlastBesideItDoesNothingAndATapOnAPartShakesTheMaster) {
    test::PlayBoard board({"- - Y", "- - Y", "R R B"}, {.refill = ""});
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 1, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    // Pops the yellow pair at (2,1) and (2,2), which borders the parts at (1,1) and (1,2). Cans
    // and bottles would react to a blast beside them; the pinata must not.
    board.TapAt(2, 2);
    board.Settle();
    EXPECT_EQ(pinata.HitsCounted(), 0);
    // The tap lands on the top-right part, yet the shake is looked for on the master. It has to be
    // checked before settling, which lets the movement run out.
    board.TapAt(1, 2);
    EXPECT_TRUE(pinata.IsWrongMovePlaying());
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// --- soda

TEST(SodaItem, TwoRocketsRemoveTwoBottlesOneRocketOverTwoCellsOneAndTheGoalFollows) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("sodagoal", 9)};
    auto& soda =
        dynamic_cast<SodaItem&>(test::PlaceItem(board, 0, 0, ItemType::Soda, TiledEditorId::Soda5));
    engine::GameObject& container = *board.Hooks().itemContainer.Get();
    auto* first = dynamic_cast<board::SpecialItem*>(
        MakeRocketItem({ItemType::Rocket, TiledEditorId::RocketHorizantal}, container));
    auto* second = dynamic_cast<board::SpecialItem*>(
        MakeRocketItem({ItemType::Rocket, TiledEditorId::RocketHorizantal}, container));
    // One rocket over two cells in two frames takes one bottle, 5 to 4, so the later frame alone
    // doesn't make it a new hit. The second rocket takes the next, 4 to 3.
    first->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 0, 0));
    board.Step();
    first->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 0));
    board.Step();
    EXPECT_EQ(soda.BottlesLeft(), 4);
    second->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 1));
    board.Step();
    EXPECT_EQ(soda.BottlesLeft(), 3);
    // The goal falls by the number of bottles gone: 9 - (5 - 3) = 7.
    EXPECT_EQ(GoalLeft(board, ItemType::Soda), 9 - (5 - soda.BottlesLeft()));
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(SodaItem, AColourWithNoBottleLeftLowersTheGoalOnlyWhenAnotherBottleGoes) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("sodagoal", 9)};
    auto& soda =
        dynamic_cast<SodaItem&>(test::PlaceItem(board, 0, 0, ItemType::Soda, TiledEditorId::Soda4));
    EXPECT_EQ(soda.BottlesLeft(), 4);
    // This crate starts with four bottles and none of them is purple, so a purple blast beside it
    // has nothing to take.
    EXPECT_FALSE(soda.CanExplodeDueToExplodeInNeigbour(MatchType::Purple));
    // More than a query: a yes also makes the crate remember red as the colour for the hit that
    // follows. Leaving it out would change which bottle the next explosion removes.
    ASSERT_TRUE(soda.CanExplodeDueToExplodeInNeigbour(MatchType::Red));
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 0), nullptr);
    EXPECT_FALSE(soda.HasBottle(MatchType::Red));
    // Red is still the chosen colour; the next hit takes another bottle and counts it.
    board.Step();
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 1), nullptr);
    // Red went first, 4 to 3, then another bottle, 3 to 2. The goal counts bottles and not
    // colours, so it reads 9 - 2 = 7.
    EXPECT_EQ(soda.BottlesLeft(), 2);
    EXPECT_EQ(GoalLeft(board, ItemType::Soda), 7);
    // Hits in the same frame take no second bottle.
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 1), nullptr);
    EXPECT_EQ(soda.BottlesLeft(), 2);
    EXPECT_EQ(GoalLeft(board, ItemType::Soda), 7);
}

TEST(SodaItem, AGroupBesideItTakesTheBottleOfItsColourOnce) {
    // The crate covers (1,1) to (2,2). Of the three blues in the left column, those at (0,1) and
    // (0,2) both touch it, and the group must still take only one blue bottle.
    test::PlayBoard board({"B - -", "B - -", "B R G"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("sodagoal", 5)};
    auto& soda =
        dynamic_cast<SodaItem&>(test::PlaceItem(board, 1, 1, ItemType::Soda, TiledEditorId::Soda5));
    board.TapAt(0, 2);
    board.Settle();
    EXPECT_FALSE(soda.HasBottle(MatchType::Blue));
    EXPECT_EQ(soda.BottlesLeft(), 4);
    EXPECT_EQ(GoalLeft(board, ItemType::Soda), 4);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// Each bottle stacks its shadow, its pictures and its fizz over the crate by its colour's offset.
TEST(SodaItem, ABottleSortsItsShadowPicturesAndFizzFromItsColoursOffset) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    auto& soda =
        dynamic_cast<SodaItem&>(test::PlaceItem(board, 0, 0, ItemType::Soda, TiledEditorId::Soda5));
    const int layer = board::DefinedSortingsExtensions::MechanicsLayerId();
    // Sets the crate's base order to 300; the orders expected below are all counted from it.
    soda.ChangeSorting({layer, 300});
    for (const MatchType color : SodaItem::kBottleColors) {
        SCOPED_TRACE(static_cast<int>(color));
        const SodaBottle* bottle = soda.BottleOf(color);
        ASSERT_NE(bottle, nullptr);
        // The shadow stays at 301 for every colour, while the other pieces add the colour's
        // offset. Green, with offset 30, has its glass at 331, its glint at 332 and its fizz at
        // 333.
        const int k = SodaItem::SortingOffsetOf(color);
        const auto orderOf = [bottle](std::string_view part) {
            return bottle->gameObject()
                .FindChild(part)
                ->GetComponent<board::SpriteSlot>()
                ->GetSorting()
                .Order;
        };
        EXPECT_EQ(orderOf("Shadow"), 301);
        EXPECT_EQ(orderOf("Glass"), 301 + k);
        EXPECT_EQ(orderOf("Glint"), 302 + k);
        EXPECT_EQ(bottle->gameObject()
                      .FindChild("ShakeParticle")
                      ->GetComponent<engine::ParticleSystem>()
                      ->SortingOrder(),
                  303 + k);
    }
    // Blue and yellow share an offset, as do red and purple. The steps of 10 are wider than the
    // three orders a bottle uses, so red ends at 313 before blue begins at 321 and the pieces of
    // different rows don't mix.
    EXPECT_EQ(SodaItem::SortingOffsetOf(MatchType::Blue), 20);
    EXPECT_EQ(SodaItem::SortingOffsetOf(MatchType::Green), 30);
    EXPECT_EQ(SodaItem::SortingOffsetOf(MatchType::Red), 10);
    EXPECT_EQ(SodaItem::SortingOffsetOf(MatchType::Yellow), 20);
    EXPECT_EQ(SodaItem::SortingOffsetOf(MatchType::Purple), 10);
}

// A bottle taken goes; the others wobble and fizz, and the crate squashes.
TEST(SodaItem, ABottleTakenGoesAndTheOthersWobbleAndFizz) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("sodagoal", 5)};
    auto& soda =
        dynamic_cast<SodaItem&>(test::PlaceItem(board, 0, 0, ItemType::Soda, TiledEditorId::Soda5));
    // Picks red as the colour to lose, so the test knows which bottle the explosion takes.
    ASSERT_TRUE(soda.CanExplodeDueToExplodeInNeigbour(MatchType::Red));
    board.Step();
    // Taken before the hit, because afterwards the crate no longer hands out this bottle.
    const engine::Handle<SodaBottle> red(*soda.BottleOf(MatchType::Red));
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 0), nullptr);
    // The crate forgets the bottle in the same frame as the hit, while the object itself is only
    // required to be gone after the step at the end.
    EXPECT_EQ(soda.BottleOf(MatchType::Red), nullptr);
    for (const MatchType color :
         {MatchType::Blue, MatchType::Green, MatchType::Yellow, MatchType::Purple}) {
        SCOPED_TRACE(static_cast<int>(color));
        const SodaBottle* bottle = soda.BottleOf(color);
        ASSERT_NE(bottle, nullptr);
        const std::string_view state =
            bottle->gameObject().GetComponent<engine::Animator>()->CurrentState();
        // Any of the shake states will do; the test doesn't depend on which one a bottle gets.
        EXPECT_NE(std::ranges::find(SodaBottle::kShakes, state), SodaBottle::kShakes.end());
        EXPECT_TRUE(bottle->gameObject()
                        .FindChild("ShakeParticle")
                        ->GetComponent<engine::ParticleSystem>()
                        ->IsPlaying());
    }
    board.Step();
    EXPECT_EQ(red.Get(), nullptr);
}

// --- the repeat guard

TEST(RepeatHitGuard, EntriesOlderThanTheirWindowAreDropped) {
    // The guard is given the time by its caller, so the test needs no clock. Activation 7 is new
    // at 0.0 and a repeat at 0.5, while 8 is new at 0.6 because each activation is judged by
    // itself.
    RepeatHitGuard guard;
    EXPECT_FALSE(guard.IsRepeat(7, 0.0));
    EXPECT_TRUE(guard.IsRepeat(7, 0.5));
    EXPECT_FALSE(guard.IsRepeat(8, 0.6));
    EXPECT_EQ(guard.RememberedActivations(), 2u);
    // At 3.0 the entries for 7 and 8 have run out and are dropped while 9 is looked up, leaving
    // one. This keeps the guard from growing over a long level.
    EXPECT_FALSE(guard.IsRepeat(9, 3.0));
    EXPECT_EQ(guard.RememberedActivations(), 1u);
    // Hits without an activation share one entry with a shorter window: 0.1 s after the first is a
    // repeat, but 3.4 counts as new, though activation 7 was still a repeat after 0.5 s.
    EXPECT_FALSE(guard.IsRepeat(std::nullopt, 3.0));
    EXPECT_TRUE(guard.IsRepeat(std::nullopt, 3.1));
    EXPECT_FALSE(guard.IsRepeat(std::nullopt, 3.4));
}

}  // namespace
}  // namespace items
