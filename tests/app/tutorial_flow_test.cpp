/*
 * Plays the tutorials of levels 1, 5 and 13 through scripted taps and checks what the tutorial
 * shows, what each tap does to the board and when the tutorial ends. A test opens its level
 * through Start, then turns board positions into screen positions to tap them.
 * TutorialManager::Instance() going null is the sign that a tutorial is over, so a pointer taken
 * from it is not followed after the tap that ends it. Saved progress and owned items are stored
 * before Start, since the level opens according to them.
 */
#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/score/score_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/tutorials/tutorial_scene.h"
#include "items/boosters/booster_manager.h"
#include "items/combos/disco_ball_and_rocket_item.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/dialog_manager.h"
#include "tutorials/tutorial_base.h"
#include "tutorials/tutorial_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

using tutorials::TutorialManager;

constexpr float kFrame = 1.0f / 60.0f;

// Level 1 as the game opens it for a new player: its tutorial, played by scripted taps.
class TutorialFlow : public test::AppRunTest {
protected:
    void Start(int level) {
        StartLevelAndSettle(level);
        _engine->StepFrames(30, kFrame);  // the first text pops in
    }
    // Looked up afresh on each call. It is null while no builder stands and callers follow the
    // result unchecked, so call it only after Start.
    board::Level* Level() {
        auto* builder = _engine->FindObjectOfType<board::LevelBuilder>();
        return builder != nullptr ? builder->CurrentLevel() : nullptr;
    }
    // The tap is only scripted here; the three frames after it let the game handle it. A failed
    // ASSERT leaves this helper alone, and the calling test carries on.
    void TapCell(int x, int y) {
        const board::Cell* cell = Level()->CurrentGrid->At(x, y);
        ASSERT_NE(cell, nullptr);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
        _engine->StepFrames(3, kFrame);
    }
};

TEST_F(TutorialFlow, LevelOneShowsTheHandOnThePairThenTheGoalOnceTheBoardIsStill) {
    Start(1);
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsFingerShown());
    EXPECT_TRUE(manager->IsDimmed());
    EXPECT_EQ(manager->MarkerCount(), 2U);
    EXPECT_EQ(manager->DialogText(), "Tap two touching cubes\nof one colour!");

    TapCell(0, 0);  // not the pair: nothing happens
    EXPECT_EQ(Level()->MovesUserPerformed, 0);
    TapCell(3, 3);
    EXPECT_EQ(Level()->MovesUserPerformed, 1);
    EXPECT_FALSE(manager->IsFingerShown());

    // While the blasted pair's cubes fly and the column falls, the goal waits.
    int busyFrames = 0;
    // At most 600 frames, ten seconds of play. A busy frame must show neither arrow nor dialog, a
    // still frame without the arrow just steps on, and the first still frame with it ends the
    // loop. Looking before stepping means that the state right after the tap is checked too.
    for (int frame = 0; frame < 600; ++frame) {
        const bool busy = board::FallManager::AreThereActiveAnimations() ||
                          board::FallManager::AreThereFallingItems();
        if (busy) {
            ++busyFrames;
            EXPECT_FALSE(manager->IsArrowShown()) << "frame " << frame;
            EXPECT_FALSE(manager->IsDialogShown()) << "frame " << frame;
        } else if (manager->IsArrowShown()) {
            break;
        }
        _engine->Step(kFrame);
    }
    // Had nothing moved, the checks for busy frames would have passed without ever running.
    EXPECT_GT(busyFrames, 0);
    EXPECT_TRUE(manager->IsArrowShown());
    EXPECT_TRUE(manager->HasGoalHighlight());
    EXPECT_EQ(manager->DialogText(), "Blast the cubes your\ngoal asks for to win!");

    _engine->StepFrames(30, kFrame);
    // The position is optional and the next line dereferences it, so a missing one has to stop the
    // test here.
    ASSERT_TRUE(manager->ContinuePosition().has_value());
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(manager->ContinuePosition()->XY()));
    _engine->StepFrames(3, kFrame);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_FALSE(TutorialManager::TutorialActive());
}

TEST_F(TutorialFlow, LevelFiveLiftsTheComboPairWithItsGlowOverTheDimUntilItIsPlayed) {
    Start(5);
    const TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The dialogs' layer is the measure of standing over the dim: both items and their glow
    // particles must be sorted on it.
    const int dialogs = manager->DialogLayerId();
    board::Item* rocket = Level()->CurrentGrid->At(3, 4)->CurrentItem();
    board::Item* disco = Level()->CurrentGrid->At(4, 4)->CurrentItem();
    ASSERT_NE(rocket, nullptr);
    ASSERT_NE(disco, nullptr);
    // However long the player reads, a glow that has come up stands over the dim too.
    for (int second = 0; second < 4; ++second) {
        // Looks at the pair right after Start and then after each of three further seconds. A glow
        // that is not up yet gives an empty list and passes, which is why the list must be
        // non-empty once the loop is done.
        for (const board::Item* item : {rocket, disco}) {
            EXPECT_EQ(item->GetSorting().LayerId, dialogs);
            for (const int layer : test::ParticleLayersUnder(item->gameObject()))
                EXPECT_EQ(layer, dialogs);
        }
        _engine->StepFrames(60, kFrame);
    }
    EXPECT_FALSE(test::ParticleLayersUnder(rocket->gameObject()).empty())
        << "the pair shows its combo glow";
    const int moves = Level()->MovesUserPerformed;
    TapCell(4, 4);
    EXPECT_EQ(Level()->MovesUserPerformed, moves + 1);
    _engine->StepFrames(3, kFrame);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
}

// Played as taught, level 5's pair merges into the disco ball and rocket combo on the tapped
// cell, which turns the ball's colour into rockets, sets them off and scores for all of them.
TEST_F(TutorialFlow, LevelFivesPairMergesIntoTheComboThatTurnsItsColourIntoRockets) {
    Start(5);
    const int before = board::ScoreManager::Score();
    TapCell(4, 4);
    const items::DiscoBallAndRocketItem* combo = nullptr;
    // Stops at the first frame that has the combo, so the search for rockets starts as early as it
    // can. The pointer is only compared with null, so the combo may vanish later without harm.
    for (int frame = 0; frame < 60 && combo == nullptr; ++frame) {
        _engine->StepFrames(1, kFrame);
        combo = _engine->FindObjectOfType<items::DiscoBallAndRocketItem>();
    }
    ASSERT_NE(combo, nullptr);
    int rocketsSeen = 0;
    // The count is tested between frames, so the first frame with a rocket is still walked to the
    // end of the grid.
    for (int frame = 0; frame < 600 && rocketsSeen == 0; ++frame) {
        _engine->StepFrames(1, kFrame);
        for (const board::Cell* cell : Level()->CurrentGrid->WalkOnExistings()) {
            if (cell->HasItem() && cell->CurrentItem()->GetItemType() == board::ItemType::Rocket)
                ++rocketsSeen;
        }
    }
    EXPECT_GT(rocketsSeen, 0);
    // Ten seconds for the rockets to go off and the board to come to rest, which the counters
    // check below needs.
    _engine->StepFrames(600, kFrame);
    // The combo's base score alone would make both sides equal and fail, so something beyond it
    // must have scored.
    EXPECT_GT(board::ScoreManager::Score(), before + items::DiscoBallAndRocketItem::kBaseScore);
    EXPECT_TRUE(test::CountersAtRest(*Level(), *Level()->CurrentGrid));
}

// Level 13 for a player fresh from level 12 who owns `gloves`, its glove button pressed as the
// tutorial asks: the tutorial ends with its key, and the press goes on as any press does.
class GloveTutorialFlow : public TutorialFlow {
protected:
    // The won level and the glove count have to be stored before Start opens level 13. Zero gloves
    // is a valid amount and leads to the offer instead of an armed glove.
    void PressTheGloveAsTaught(int gloves) {
        (void)persistence::LevelHelper::Instance().SaveOrUpdateLevel(12, 500, 1, 3);
        (void)persistence::InventoryHelper::Instance().SetItemAmount(
            persistence::InventoryItemType::BoxingGlove, gloves, false);
        Start(13);
        ASSERT_NE(TutorialManager::Instance(), nullptr);
        const engine::GameObject* glove = TutorialManager::Instance()->BoosterButton(2);
        ASSERT_NE(glove, nullptr);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(glove->transform().Position().XY()));
        _engine->StepFrames(3, kFrame);
        EXPECT_EQ(TutorialManager::Instance(), nullptr);
        // The end is also recorded under a key of its own, so a manager that merely went away
        // would not be enough.
        EXPECT_TRUE(persistence::OnceDataHelper::Instance().IsCompleted("Tutorial13"));
    }
};

TEST_F(GloveTutorialFlow, AnOwnedGloveIsArmedByThePressThatEndsItsTutorial) {
    PressTheGloveAsTaught(1);
    // No second tap is made: the press that ended the tutorial must itself have armed the glove.
    ASSERT_NE(items::BoosterManager::Instance(), nullptr);
    EXPECT_EQ(items::BoosterManager::Instance()->CurrentState(),
              items::BoosterState::InBoxingGlove);
}

TEST_F(GloveTutorialFlow, WithNoGloveThePressThatEndsItsTutorialOffersOne) {
    PressTheGloveAsTaught(0);
    // Asks only that some dialog is open, not which one.
    EXPECT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());
}

TEST_F(TutorialFlow, AReplayedWonLevelShowsNone) {
    (void)persistence::LevelHelper::Instance().SaveOrUpdateLevel(1, 500, 1, 3);
    Start(1);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    // A static question, so it can be asked with no manager standing.
    EXPECT_FALSE(TutorialManager::TutorialActive());
}

}  // namespace
}  // namespace app
