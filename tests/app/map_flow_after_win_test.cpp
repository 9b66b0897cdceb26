/*
 * Follows a won level from its win dialog back to the map, checking that the stars reach the star
 * chest one at a time and that the next level is offered. The win is shown directly on a standing
 * level, an ad over it is closed, and Continue leads back to the map. From there the test samples
 * the map's animation flow frame by frame, as the counter's intermediate texts are gone once the
 * flow ends. The number of stars won is carried between the two scenes by ChestHelper, so it is
 * read before leaving the level.
 */
#include "ads/stand_in_ad_screen.h"
#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "dialogs/win/win_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "fixtures/app/app_run_test.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/displays/map_chest_display.h"
#include "map/level_button.h"
#include "map/level_star.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using persistence::InventoryItemType;

// At this rate the 3000 frames allowed for the way back to the map are 50 seconds.
constexpr float kFrame = 1.0f / 60.0f;

// A level won in the game's own scenes, and the map it leads back to.
class MapFlowAfterWin : public test::AppRunTest {
protected:
    static int Coins() {
        return persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Coins);
    }
    // Looked up anew at each call, because the scene changes during the test. It is null while no
    // such controller exists, as on the way from the level to the map.
    map::NewMapAnimationController* Flow() {
        return _engine->FindObjectOfType<map::NewMapAnimationController>();
    }
};

TEST_F(MapFlowAfterWin, FromLevelFifteenTheWonStarsFlyIntoTheStarChestAndTheNextLevelOpens) {
    for (int levelNo = 1; levelNo <= 14; ++levelNo)
        ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
    // Starting from 17 of 20 leaves room for three stars before the counter is full.
    ASSERT_TRUE(persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Stars, 17,
                                                                       false));
    StartLevelAndSettle(15);
    board::Level* level = StandingLevel();
    ASSERT_NE(level, nullptr);
    // Brings up the win without playing any moves; the stars it yields are whatever the standing
    // level gives, so the count is read below and not assumed.
    board::BoardUpward::LevelFlow().ShowWinDialog(*level);
    _engine->StepFrames(90, kFrame);
    // Has to be read now: the map's flow sets this counter back to zero.
    const int won = persistence::ChestHelper::Instance().StarCollectCount;
    ASSERT_GT(won, 0) << "the win holds its stars for the map";
    ASSERT_NE(dynamic_cast<dialogs::WinDialog*>(shell::DialogManager::Instance().GetActiveDialog()),
              nullptr);
    // Moving on past level 4 brings an interstitial over the dialog: until it goes, a press on
    // Continue is the ad's.
    ASSERT_TRUE(ads::StandInAdPanel::AnyShowing());
    const int coins = Coins();
    // Pressed with the ad still up: no coins may be paid and a dialog has to stay. The same press
    // pays once the ad is closed.
    test::PressDialogButton("ContinueButton");
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(Coins(), coins);
    EXPECT_NE(shell::DialogManager::Instance().GetActiveDialog(), nullptr);
    test::PressAdButton("Close");
    _engine->StepFrames(5, kFrame);
    ASSERT_FALSE(ads::StandInAdPanel::AnyShowing());
    test::PressDialogButton("ContinueButton");
    _engine->StepFrames(5, kFrame);
    EXPECT_EQ(Coins(), coins + dialogs::kContinueCoins);

    std::vector<std::string> shown;
    bool flew = false;
    for (int frame = 0; frame < 3000; ++frame) {
        _engine->Step(kFrame);
        map::NewMapAnimationController* flow = Flow();
        // Frames before the map's controller exists have nothing to sample.
        if (flow == nullptr) continue;
        // A flow that has not begun looks the same as one that has ended, so the end counts only
        // after a text was seen. The check comes before the sampling, so a text that first appears
        // in the ending frame is not recorded.
        if (!flow->AnimationFlowInProgress() && !shown.empty()) break;
        auto* stars = _engine->FindObjectOfType<map::StarChestDisplay>();
        const std::string text = stars != nullptr ? stars->CollectedStarCount->Text() : "";
        // Only changes are kept: "17/20" standing for many frames gives a single entry.
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        // Latched over the whole flow, since a star is visible for only part of it; emptied
        // handles are skipped.
        for (const auto& star : flow->LevelStars)
            flew = flew || (star.Get() != nullptr && star->gameObject().ActiveInHierarchy());
    }
    ASSERT_NE(Flow(), nullptr) << _engine->ActiveSceneName();
    EXPECT_FALSE(Flow()->AnimationFlowInProgress());
    EXPECT_TRUE(flew);
    // With three stars won this is 17/20, 18/20, 19/20, 20/20. A counter that jumps or moves early
    // gives another list.
    std::vector<std::string> expected;
    for (int k = 0; k <= won; ++k)
        expected.push_back(std::to_string(17 + k) + "/20");
    EXPECT_EQ(shown, expected) << "held back while flying, then one by one";
    EXPECT_EQ(persistence::ChestHelper::Instance().StarCollectCount, 0);
    EXPECT_EQ(_engine->FindObjectOfType<map::LevelButton>()->Text(), "Level 16");
    // The leftovers of the flow: the mark of having moved on is cleared and the map takes clicks
    // again.
    EXPECT_FALSE(board::LevelBuilder::MovedToNextLevel());
    EXPECT_TRUE(shell::SpriteButtonListener::Instance()->EnableClicks);
}

}  // namespace
}  // namespace app
