/*
 * Drives the tap listener with scripted presses, moves and releases and reads the result from the
 * board's rows, its move count and the cubes' highlights. Input takes effect when the board is
 * stepped, so each script call is followed by a step. A press or a move lights the group under the
 * finger, and the release performs the move on the cell where the finger then is. Gates and a
 * tutorial can stop that path, and a booster listener can take the released cell in place of the
 * grid.
 */
#include "board/core/tap_listener.h"

#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "board/core/solid_color_item.h"
#include "board/core/sprite_slot.h"
#include "board/core/tap_gates.h"
#include "engine/input/input.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/loading_screen_displayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace board {
namespace {

using Rows = std::vector<std::string>;

// True while the tint is running, not once it has finished, so callers must ask within a few
// frames of the press. An empty cell or an item that is not a cube gives false.
bool Highlighted(Grid& grid, int x, int y) {
    const auto* cube = dynamic_cast<SolidColorItem*>(test::CellAt(grid, x, y).CurrentItem());
    return cube != nullptr && cube->IsHighlightPlaying();
}

TEST(TapListener, AScriptedTapOnAGroupBlastsIt) {
    test::PlayBoard play({"RRB", "GBB"}, {.refill = ""});
    // Row 0 is the bottom one, so (1,1) is the second letter of the first string. It belongs to
    // the two reds at (0,1) and (1,1); both go, and with no refill their cells stay empty.
    play.TapAt(1, 1);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    EXPECT_EQ(play.Rows(), (Rows{"--B", "GBB"}));
}

TEST(TapListener, ATapOutsideTheBoardDoesNothing) {
    test::PlayBoard play({"RR"}, {.refill = ""});
    engine::Input::ScriptTap({2.0f, 2.0f});  // the screen's corner, far from the board
    play.Step(2);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);
    EXPECT_EQ(play.Rows(), (Rows{"RR"}));
}

TEST(TapListener, EachInputGateStopsATapWhileFallingItemsDoNot) {
    // The raise function switches on one condition, and tapPasses tells whether both the highlight
    // and the move should still happen under it.
    struct Gate {
        const char* name;
        std::function<void(test::PlayBoard&)> raise;
        bool tapPasses;
    };
    const Gate gates[] = {
        {"a block request", [](test::PlayBoard& p) { p.Taps().IncreaseBlockRequests(); }, false},
        {"a mechanic animation", [](test::PlayBoard&) { FallManager::IncreaseMechanicAnimation(); },
         false},
        {"an open dialog",
         [](test::PlayBoard&) {
             // Static, so that the prefab outlives the lambda call in which the dialog is shown.
             static const engine::Prefab dialog("Dialog", test::BuildRecordingDialog);
             (void)shell::DialogManager::Instance().ShowDialog(dialog);
         },
         false},
        {"the loading screen",
         [](test::PlayBoard&) {
             shell::CreateLoadingScreen().ShowLoading(shell::LoadingType::Initial);
         },
         false},
        {"items falling", [](test::PlayBoard&) { FallManager::AddOneFall(); }, true},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        // A new board for each gate, so that a tap that passed cannot change the group the next
        // gate is tried on.
        test::PlayBoard play({"RRB", "GBB"}, {.refill = ""});
        gate.raise(play);
        // Press and release are stepped apart so that the highlight can be read while the finger
        // is still down. (1,1) is read although (0,1) is pressed, which shows that the whole red
        // group lights.
        engine::Input::ScriptPress(play.ScreenOf(0, 1));
        play.Step();
        EXPECT_EQ(Highlighted(play.GetGrid(), 1, 1), gate.tapPasses);
        engine::Input::ScriptRelease(play.ScreenOf(0, 1));
        play.Step();
        EXPECT_EQ(play.GetLevel().MovesUserPerformed, gate.tapPasses ? 1 : 0);
        // Drops the dialog manager's state, so the dialog opened for one gate does not also block
        // the gates after it.
        shell::DialogManager::ResetSelf();
    }
}

TEST(TapListener, ADragHighlightsEachGroupInTurnAndNoneIsLeftAfterRelease) {
    test::PlayBoard play({"RRB", "GBB"}, {.refill = ""});
    Grid& grid = play.GetGrid();
    engine::Input::ScriptPress(play.ScreenOf(0, 1));
    play.Step();
    EXPECT_TRUE(Highlighted(grid, 1, 1));
    // The finger goes from the reds to the blue group of (2,1), (2,0) and (1,0). The red must go
    // dark in the same step that lights the blue.
    engine::Input::ScriptMove(play.ScreenOf(2, 0));
    play.Step();
    EXPECT_FALSE(Highlighted(grid, 0, 1));
    EXPECT_TRUE(Highlighted(grid, 2, 1));
    EXPECT_TRUE(Highlighted(grid, 1, 0));
    engine::Input::ScriptMove(play.ScreenOf(0, 0));  // a lone cube lights nothing
    play.Step();
    EXPECT_FALSE(Highlighted(grid, 2, 1));
    engine::Input::ScriptRelease(play.ScreenOf(0, 0));
    play.Step();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y)
            EXPECT_FALSE(Highlighted(grid, x, y));
    }
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);  // released on the lone cube
}

TEST(TapListener, WaitFirstUntapDropsOneReleaseOnly) {
    test::PlayBoard play({"RR", "GG"}, {.refill = ""});
    // The flag is used up by the first release: the first tap performs no move and clears it, and
    // the same tap repeated then counts as move 1.
    play.Taps().SetWaitFirstUntap(true);
    play.TapAt(0, 1);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);
    EXPECT_FALSE(play.Taps().WaitFirstUntap());
    play.TapAt(0, 1);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
}

// Allows taps in one column and records the column of each step it is told about, with -1 for a
// null cell. A null cell is refused by CanClick.
class ScriptedTutorial final : public TapTutorialGate {
public:
    bool CanClick(Cell* cell) override { return cell != nullptr && cell->X() == allowedX; }
    void Next(Cell* cell, bool forced) override {
        nexts.push_back(cell != nullptr ? cell->X() : -1);
        EXPECT_FALSE(forced);
    }
    int allowedX = 0;
    std::vector<int> nexts;
};

TEST(TapListener, ATutorialMayRefuseTheCell) {
    test::PlayBoard play({"RB", "RB"}, {.refill = ""});
    auto& tutorial = engine::CreateGameObject("Tutorial").AddComponent<ScriptedTutorial>();
    play.Taps().RegisterTutorial(&tutorial);
    // Both columns hold a pair of equal cubes, so either tap would be a move without the tutorial.
    // The refused one must also leave Next uncalled, or the tutorial would advance on a tap that
    // did nothing.
    play.TapAt(1, 1);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);
    EXPECT_TRUE(tutorial.nexts.empty());
    play.TapAt(0, 1);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    EXPECT_EQ(tutorial.nexts, std::vector<int>{0});
}

class RecordingBoosterManager final : public BoosterCellTarget {
public:
    // Records -1 for a null cell, so a call made for a tap off the board would show up in the list
    // and not pass unnoticed.
    void CellTapped(Cell* cell) override { tapped.push_back(cell != nullptr ? cell->X() : -1); }
    std::vector<int> tapped;
};

TEST(BoosterTapListener, HandsTheReleasedCellToTheBoosterManagerInsteadOfTheGrid) {
    test::PlayBoard play({"RR"}, {.refill = ""});
    // The ordinary listener is switched off first. Otherwise the same tap could also blast the two
    // reds, and the move count checked at the end would not stay 0.
    play.Taps().gameObject().SetActive(false);
    engine::GameObject& object = engine::CreateGameObject("BoosterTapListener");
    auto& listener = object.AddComponent<BoosterTapListener>();
    auto& manager = object.AddComponent<RecordingBoosterManager>();
    listener.SetCurrentBoosterManager(&manager);
    listener.ResetCount(&play.GetGrid());
    EXPECT_EQ(BoosterTapListener::Instance(), &listener);
    play.TapAt(1, 0);
    engine::Input::ScriptTap({2.0f, 2.0f});
    play.Step(2);
    EXPECT_EQ(manager.tapped, std::vector<int>{1});  // nothing for a tap off the board
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);
}

}  // namespace
}  // namespace board
