#include "../obstacles/obstacle_board.h"
#include "../specials/special_board.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/multicell/can_toss_item.h"
#include "items/multicell/giant_pinata_item.h"
#include "items/multicell/multi_cell_item.h"
#include "items/multicell/repeat_hit_guard.h"
#include "items/multicell/soda_item.h"
#include "items/specials/special_prefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace items {
namespace {

using board::Direction;
using board::ItemType;
using board::MatchType;
using board::TiledEditorId;

board::Item* ItemAt(test::PlayBoard& board, int x, int y) {
    board::Cell& cell = test::CellAt(board.GetGrid(), x, y);
    return cell.HasItem() ? cell.CurrentItem() : nullptr;
}

// Settles the board and waits out the win holds the hits left.
void SettleAndRelease(test::PlayBoard& board) {
    board.Settle();
    test::SecondsUntil(board, [&] { return board.GetLevel().BlockWinRequests() == 0; });
}

int GoalLeft(test::PlayBoard& board, ItemType type) {
    const board::Goal* goal = board.GetLevel().GetGoalFromItemType(type);
    return goal != nullptr ? goal->Count() : -1;
}

// --- placement

TEST(MultiCellItem, ItsThreePartsTakeTheCellsUpAndToTheRight) {
    test::PlayBoard board({"Y - - B", "G - - Y", "B R G P"}, {.refill = ""});
    auto& pinata = dynamic_cast<MultiCellItem&>(
        test::PlaceItem(board, 1, 1, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    EXPECT_EQ(ItemAt(board, 1, 1), &pinata);
    for (const auto& [x, y] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
        const auto* part = dynamic_cast<const PartItem*>(ItemAt(board, x, y));
        ASSERT_NE(part, nullptr) << x << "," << y;
        EXPECT_EQ(part->Master(), &pinata);
        EXPECT_EQ(part->GetItemType(), ItemType::GiantPinata);
    }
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        test::PlayBoard board({"- - -", "- - -", "- - -"}, {.refill = ""});
        const engine::LogCapture log;
        auto& canToss = dynamic_cast<MultiCellItem&>(
            test::PlaceItem(board, c.x, c.y, ItemType::CanToss, TiledEditorId::CanToss));
        EXPECT_EQ(canToss.PartsOnBoard(), c.partsOnBoard);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is off the board"));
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
        EXPECT_EQ(canToss.PartsOnBoard(), 3);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(CanTossItem, ABombTouchingOneOfItsCellsKnocksOffTwoCans) {
    test::PlayBoard board({"Y G - -", "R Y - -", "G M B Y"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("cangoal", 9)};
    auto& canToss = dynamic_cast<CanTossItem&>(
        test::PlaceItem(board, 2, 1, ItemType::CanToss, TiledEditorId::CanToss));
    test::PlaceItem(board, 0, 0, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(0, 0);
    board.Settle();
    // The bomb's square (x 0..1) touches no can toss cell from (0,0): move it beside one.
    EXPECT_EQ(canToss.CansLeft(), 9);

    test::PlaceItem(board, 1, 0, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(1, 0);
    SettleAndRelease(board);
    EXPECT_EQ(canToss.CansLeft(), 7);
    EXPECT_EQ(GoalLeft(board, ItemType::CanToss), 7);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(CanTossItem, TheNinthCanClearsAllFourCellsAndLaterHitsWithNoGoalDoNothing) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("cangoal", 9), board::Goal("redcubegoal", 1)};
    auto& canToss = dynamic_cast<CanTossItem&>(
        test::PlaceItem(board, 0, 0, ItemType::CanToss, TiledEditorId::CanToss));
    const engine::Handle<board::Item> handle(canToss);
    for (int hit = 0; hit < 9; ++hit) {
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
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 1), nullptr);
    EXPECT_EQ(another.CansLeft(), 9);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(CanTossItem, AStackOfFewerCansGoesWithItsLastOne) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("cangoal", 9)};
    engine::GameObject& object =
        engine::CreateGameObject("ShortStack", board.Hooks().itemContainer.Get());
    auto& canToss = object.AddComponent<CanTossItem>();
    canToss.MakeParts();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& can = engine::CreateGameObject("Can", &object);
        canToss.AddCan(can.AddComponent<board::SpriteSlot>());
    }
    canToss.OnItemCreated(board.GetLevel());
    canToss.SetCurrentCell(&test::CellAt(board.GetGrid(), 0, 0));
    const engine::Handle<board::Item> handle(canToss);
    for (int hit = 0; hit < 4; ++hit) {
        board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 0), nullptr);
    }
    SettleAndRelease(board);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(GoalLeft(board, ItemType::CanToss), 5);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// --- giant pinata

TEST(GiantPinataItem, OneRocketOverTwoCellsCountsOnceTwoRocketsCountTwice) {
    test::PlayBoard board({"- -", "- -"}, {.refill = ""});
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 0, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    engine::GameObject& container = *board.Hooks().itemContainer.Get();
    auto* first = dynamic_cast<board::SpecialItem*>(
        MakeRocketItem({ItemType::Rocket, TiledEditorId::RocketHorizantal}, container));
    auto* second = dynamic_cast<board::SpecialItem*>(
        MakeRocketItem({ItemType::Rocket, TiledEditorId::RocketHorizantal}, container));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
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
    topLeft->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 1), nullptr);
    EXPECT_EQ(pinata.CurrentSwing(), GiantPinataItem::Swing::Down);
    // A second booster hit inside 0.2 s is a repeat.
    board.Step();
    topLeft->InformToBeExplodedBySpecialItem(nullptr, Direction::None);
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 1), nullptr);
    EXPECT_EQ(pinata.HitsCounted(), 1);
    for (int hit = 0; hit < 2; ++hit) {
        board.Step(20);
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

TEST(GiantPinataItem, ABlastBesideItDoesNothingAndATapOnAPartShakesTheMaster) {
    test::PlayBoard board({"- - Y", "- - Y", "R R B"}, {.refill = ""});
    auto& pinata = dynamic_cast<GiantPinataItem&>(
        test::PlaceItem(board, 0, 1, ItemType::GiantPinata, TiledEditorId::GiantPinata));
    board.TapAt(2, 2);
    board.Settle();
    EXPECT_EQ(pinata.HitsCounted(), 0);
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
    first->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 0, 0));
    board.Step();
    first->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 0));
    board.Step();
    EXPECT_EQ(soda.BottlesLeft(), 4);
    second->ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 1, 1));
    board.Step();
    EXPECT_EQ(soda.BottlesLeft(), 3);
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
    EXPECT_FALSE(soda.CanExplodeDueToExplodeInNeigbour(MatchType::Purple));
    ASSERT_TRUE(soda.CanExplodeDueToExplodeInNeigbour(MatchType::Red));
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 0), nullptr);
    EXPECT_FALSE(soda.HasBottle(MatchType::Red));
    // Red is still the chosen colour; the next hit takes another bottle and counts it.
    board.Step();
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 1, 1), nullptr);
    EXPECT_EQ(soda.BottlesLeft(), 2);
    EXPECT_EQ(GoalLeft(board, ItemType::Soda), 7);
    // Hits in the same frame take no second bottle.
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 0, 1), nullptr);
    EXPECT_EQ(soda.BottlesLeft(), 2);
    EXPECT_EQ(GoalLeft(board, ItemType::Soda), 7);
}

TEST(SodaItem, AGroupBesideItTakesTheBottleOfItsColourOnce) {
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

// --- the repeat guard

TEST(RepeatHitGuard, EntriesOlderThanTheirWindowAreDropped) {
    RepeatHitGuard guard;
    EXPECT_FALSE(guard.IsRepeat(7, 0.0));
    EXPECT_TRUE(guard.IsRepeat(7, 0.5));
    EXPECT_FALSE(guard.IsRepeat(8, 0.6));
    EXPECT_EQ(guard.RememberedActivations(), 2u);
    EXPECT_FALSE(guard.IsRepeat(9, 3.0));
    EXPECT_EQ(guard.RememberedActivations(), 1u);
    EXPECT_FALSE(guard.IsRepeat(std::nullopt, 3.0));
    EXPECT_TRUE(guard.IsRepeat(std::nullopt, 3.1));
    EXPECT_FALSE(guard.IsRepeat(std::nullopt, 3.4));
}

}  // namespace
}  // namespace items
