/*
 * Wins a level in the game's scenes and checks which dialogs the map brings and that it comes to
 * rest afterwards. The fixture's helper stores the earlier levels as won, asks for the win dialog,
 * presses Continue and then steps frames, closing dialogs and tapping a waiting chest until the
 * map's flow has run and ended. The test feeds it a table of levels and looks for the expected
 * names in what it returns.
 */
#include "ads/stand_in_ad_screen.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "fixtures/app/app_run_test.h"
#include "map/animations/chest_animations.h"
#include "map/animations/map_animation.h"
#include "map/animations/new_map_animation_controller.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A level won in the game's scenes, Continue pressed, and the dialogs the map then brings, each
// closed with the back key as they come.
class WonLevelMapSteps : public test::AppRunTest {
protected:
    std::vector<std::string> WinAndCollectMapDialogs(int levelNo) {
        // Stores the levels below this one only, 1 to 8 for level 9, as the level itself is won
        // further down.
        for (int won = 1; won < levelNo; ++won)
            EXPECT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(won, 900, 2, 2));
        StartLevelAndSettle(levelNo);
        board::Level* level = StandingLevel();
        EXPECT_NE(level, nullptr);
        // ASSERT cannot be used in a function that returns a value, so the null case is left by
        // hand.
        if (level == nullptr) return {};
        // Goes straight to the win dialog without playing any moves.
        board::BoardUpward::LevelFlow().ShowWinDialog(*level);
        _engine->StepFrames(90, kFrame);
        if (ads::StandInAdPanel::AnyShowing()) {
            test::PressAdButton("Close");
            _engine->StepFrames(10, kFrame);
        }
        test::PressDialogButton("ContinueButton");

        std::vector<std::string> shown;
        const shell::Dialog* last = nullptr;
        // The flow may be idle when the map first stands. Without this flag that idle state would
        // pass for the end, and the loop would stop before any dialog came.
        bool started = false;
        int chestWait = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            _engine->Step(kFrame);
            const map::NewMapAnimationController* flow =
                _engine->FindObjectOfType<map::NewMapAnimationController>();
            if (flow == nullptr) continue;
            started = started || flow->AnimationFlowInProgress();
            const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
            // A dialog stays active over many frames; comparing it with the last one records and
            // closes it once.
            if (dialog != nullptr && dialog != last) {
                last = dialog;
                shown.push_back(dialog->gameObject().Name());
                _engine->StepFrames(60, kFrame);
                engine::Input::ScriptBackKey();
                // Goes back to look the flow up again, as the pointer is now sixty frames old.
                continue;
            }
            // A due level chest waits, glowing under the arrow, for the player's tap.
            if (dynamic_cast<const map::PlimChestAnimation*>(flow->CurrentMapAnimation()) !=
                    nullptr &&
                dialog == nullptr && ++chestWait == 120) {
                // The counter comes last in the condition, so it grows only on frames with the
                // chest animation and no dialog. The tap goes out at the 120th of them, two
                // seconds in, and the equality keeps it from repeating.
                const engine::GameObject* chest = _engine->Find("LevelChest");
                EXPECT_NE(chest, nullptr);
                if (chest != nullptr)
                    engine::Input::ScriptTap(
                        engine::MainCamera().WorldToScreen(chest->transform().Position().XY()));
            }
            if (started && !flow->AnimationFlowInProgress() &&
                !shell::DialogManager::Instance().AreThereActiveDialogs())
                break;
        }
        return shown;
    }
};

TEST_F(WonLevelMapSteps, ABoosterUnlockedByTheNextLevelAndTheRateUsQuestionShowOnTheMap) {
    const struct Case {
        const char* name;
        // The level to win, one below the level whose unlock is expected: 9 for the hammer of
        // level 10.
        int levelNo;
        std::vector<std::string> dialogs;
    } cases[] = {
        // one player, level after level
        {"level 10 unlocks the hammer; the first level chest opens with its tap",
         9,
         {"BoosterUnlockedDialog", "PlimChestDialog"}},
        {"level 10 won asks for a rating", 10, {"RateUsDialog"}},
        {"level 13 unlocks the boxing glove", 12, {"BoosterUnlockedDialog"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old engine goes before the statics are reset, so that its teardown cannot touch the
        // fresh ones.
        _engine.reset();
        ResetRunStatics();
        const std::vector<std::string> shown = WinAndCollectMapDialogs(c.levelNo);
        // Each expected dialog must have come, in whatever order; additional ones do not fail the
        // case.
        for (const std::string& dialog : c.dialogs)
            EXPECT_NE(std::ranges::find(shown, dialog), shown.end())
                << dialog << " in " << ::testing::PrintToString(shown);
        const auto* flow = _engine->FindObjectOfType<map::NewMapAnimationController>();
        ASSERT_NE(flow, nullptr);
        // The null check is needed because typeid on a null dereference throws; otherwise it names
        // the actual class of the animation still running.
        EXPECT_FALSE(flow->AnimationFlowInProgress())
            << (flow->CurrentMapAnimation() ? typeid(*flow->CurrentMapAnimation()).name() : "-")
            << ::testing::PrintToString(shown);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
        // Were clicks still off once the flow is done, the map's buttons would stay dead for the
        // player.
        EXPECT_TRUE(shell::SpriteButtonListener::Instance()->EnableClicks);
    }
}

}  // namespace
}  // namespace app
