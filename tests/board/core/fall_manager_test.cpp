/*
 * Drives whole columns through the fall manager and compares the board as text after single frames
 * and after it has settled. In that text a small letter is an item still falling and a capital one
 * at rest. The manager does nothing until it is started, pauses while a blocker is held, moves
 * items down through cells that accept them and asks for refills at the top. Its static calls also
 * have to work when no manager exists.
 */
#include "board/core/fall_manager.h"

#include "board/core/cell.h"
#include "board/core/item.h"
#include "engine/core/engine.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board {
namespace {

using Rows = std::vector<std::string>;

TEST(FallManager, ColumnsDropOneCellPerFrameAndCrossHolesInOneStep) {
    struct Case {
        const char* name;
        std::vector<std::string_view> board;
        std::vector<Rows> frames;  // the board after each frame
    };
    // In the first case both items move in the same frame, since the lower one makes room for the
    // upper. In the last, the red item drops one cell although the green one below it stays at
    // rest.
    const Case cases[] = {
        {"a column shifts down one cell a frame",
         {"R", "G", "-", "-"},
         {{"-", "r", "g", "-"}, {"-", "-", "r", "g"}}},
        {"a hole is crossed in one step", {"R", ".", "-"}, {{"-", ".", "r"}}},
        {"items below a gap wait for nothing", {"R", "-", "G"}, {{"-", "r", "G"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard play(c.board, {.refill = ""});
        FallManager::StartRunning();
        for (const Rows& expected : c.frames) {
            play.Step();
            EXPECT_EQ(play.Rows(), expected);
        }
        play.Settle();
        Rows settled = c.frames.back();
        // The settled board is the last listed frame with its letters in capitals. Dashes and dots
        // are not changed by this.
        for (std::string& row : settled) {
            for (char& token : row)
                token = static_cast<char>(std::toupper(token));
        }
        EXPECT_EQ(play.Rows(), settled);
        EXPECT_EQ(play.Falls().FallCount(), 0);
    }
}

TEST(FallManager, GravityWaitsForTheFirstRemovalAndPausesWhileBlocked) {
    test::PlayBoard play({"R", "-"}, {.refill = ""});
    // Five frames without a start show that an empty cell below is not enough to set the column
    // moving.
    play.Step(5);
    EXPECT_EQ(play.Rows(), (Rows{"R", "-"}));
    EXPECT_FALSE(play.Falls().Started());

    FallManager::StartRunning();
    FallManager::IncreaseWaitingFallBlocker();
    EXPECT_TRUE(FallManager::AreFallsBlocked());
    play.Step(5);
    EXPECT_EQ(play.Rows(), (Rows{"R", "-"}));
    FallManager::DecreaseWaitingFallBlocker();
    // If the count went to -1 here, the next blocker would only bring it back to 0 and would not
    // hold anything.
    FallManager::DecreaseWaitingFallBlocker();  // not below 0
    EXPECT_EQ(play.Falls().FallBlockerCount(), 0);
    play.Step();
    EXPECT_EQ(play.Rows(), (Rows{"-", "r"}));
}

TEST(FallManager, ARejectingCellTakesNothingAndHoldsTheItemsAbove) {
    test::PlayBoard play({"-", "R", "-", "-"}, {.refill = "G"});
    Cell& holding = test::CellAt(play.GetGrid(), 0, 1);
    Cell& top = test::CellAt(play.GetGrid(), 0, 3);
    holding.RejectsFallInside();
    // The top cell rejects too, so no refill can enter. Without this the empty top cell would be
    // filled and the refill count would not stay at 0.
    top.RejectsFallInside();
    FallManager::StartRunning();
    play.Settle();
    EXPECT_EQ(play.Rows(), (Rows{"-", "R", "-", "-"}));
    EXPECT_EQ(play.RefillsMade(), 0);

    holding.AcceptsFallInside();
    top.AcceptsFallInside();
    play.Settle();
    // The red item falls to the floor first, and three refills take the cells above it.
    EXPECT_EQ(play.Rows(), (Rows{"G", "G", "G", "R"}));
}

TEST(FallManager, AnItemThatCannotFallHoldsUpTheItemsAboveOnly) {
    test::PlayBoard play({"R", "X", "-", "G", "-"}, {.refill = ""});
    FallManager::StartRunning();
    play.Settle();
    // The blocked item keeps the red one above it in place, while the green one below is free and
    // drops the last cell.
    EXPECT_EQ(play.Rows(), (Rows{"R", "X", "-", "-", "G"}));
}

TEST(FallManager, RefillItemsStackAboveTheOneStillInTheSpawnZone) {
    test::PlayBoard play({"-", "-", "-", "-"}, {.refill = "RGB", .hints = false});
    engine::GameObject& reference = engine::CreateGameObject("FallReference");
    // Refills appear at height 4, one above the top cell at y 3. The reference is set before the
    // start so that the first refill already uses it.
    reference.transform().SetPosition({0.0f, 4.0f, 0.0f});
    play.Falls().SetFallReference(reference);
    FallManager::StartRunning();
    std::vector<float> spawnHeights;
    for (int frame = 0; frame < 3; ++frame) {
        play.Step();
        spawnHeights.push_back(
            test::CellAt(play.GetGrid(), 0, 3).CurrentItem()->transform().Position().y);
    }
    EXPECT_FLOAT_EQ(play.Falls().FallPointY(), 4.0f);
    // The earlier items have left the top cell in the model but are still drawn near the spawn
    // point, so each new one is placed one unit higher, at 4, 5 and 6. Starting them all at 4
    // would draw them over each other.
    EXPECT_EQ(spawnHeights, (std::vector<float>{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(play.RefillsMade(), 3);

    play.Settle();
    // The first refill lands lowest, and after R, G and B the list starts again, which puts a
    // second red item on top.
    EXPECT_EQ(play.Rows(), (Rows{"R", "B", "G", "R"}));
    EXPECT_EQ(play.Falls().FallCount(), 0);
}

TEST(FallManager, StaticOperationsAreSafeWithoutAManager) {
    engine::Engine engine;
    // Leaves no instance, so the calls below must do nothing and the questions must answer false.
    FallManager::ResetSelf();
    FallManager::IncreaseWaitingFallBlocker();
    FallManager::AddOneFall();
    FallManager::IncreaseMechanicAnimation();
    FallManager::IncreaseStatAnimation();
    FallManager::StartRunning();
    EXPECT_EQ(FallManager::Instance(), nullptr);
    EXPECT_FALSE(FallManager::AreFallsBlocked());
    EXPECT_FALSE(FallManager::AreThereFallingItems());
    EXPECT_FALSE(FallManager::AreThereMechanicAnimations());
    EXPECT_FALSE(FallManager::AreThereActiveAnimations());
}

TEST(FallManager, CountersAreResetAtEveryBuild) {
    test::PlayBoard play({"R"}, {.refill = ""});
    FallManager::IncreaseMechanicAnimation();
    FallManager::IncreaseStatAnimation();
    FallManager::IncreaseWaitingFallBlocker();
    FallManager::AddOneFall();
    FallManager::StartRunning();
    EXPECT_TRUE(FallManager::AreThereActiveAnimations());
    // A rebuild drops every count and the started flag together. A count left over would keep the
    // new board blocked or busy with nothing to release it.
    play.Falls().SceneReloadedSetups(play.GetLevel());
    EXPECT_FALSE(FallManager::AreThereActiveAnimations());
    EXPECT_FALSE(FallManager::AreFallsBlocked());
    EXPECT_FALSE(play.Falls().Started());
}

}  // namespace
}  // namespace board
