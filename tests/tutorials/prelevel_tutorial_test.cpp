/*
 * Tests the note that comes with the first boosters at level 7, from opening the pre-level dialog,
 * through ShowPrelevelTutorialIfDue, to the tap that closes the note. Both tests read the outcome
 * from the dialog, the note and the inventory. They depend on static and persisted state, so the
 * fixture puts that in order first, and a dialog is closed and NewLevel called before the next one
 * is shown.
 */
#include "tutorials/prelevel_tutorial.h"

#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/prelevel/prelevel_rules.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/once_data_helper.h"
#include "tutorials/tutorial_manager.h"

#include <gtest/gtest.h>

namespace tutorials {
namespace {

using dialogs::PrelevelDialog;

class PrelevelTutorialTest : public test::LevelEndScene {
protected:
    // Makes level 7 the next one to win and empties the inventory of the dialog's booster types,
    // so any amount found later comes from the test or from the grant. The base goes first here
    // and last in TearDown.
    void SetUp() override {
        LevelEndScene::SetUp();
        PrelevelDialog::ResetStatics();
        SetHighestWon(6);
        for (const auto type : PrelevelDialog::boosterTypes)
            (void)persistence::InventoryHelper::Instance().SetItemAmount(type, 0, false);
    }
    void TearDown() override {
        PrelevelDialog::ResetStatics();
        LevelEndScene::TearDown();
    }
};

TEST_F(PrelevelTutorialTest, TheFirstBoostersComeWithANoteThatATapClosesAndThatComesOnce) {
    PrelevelDialog* dialog = dialogs::ShowPrelevelDialog(7);
    ASSERT_NE(dialog, nullptr);
    PrelevelTutorial* shown = ShowPrelevelTutorialIfDue(*dialog);
    ASSERT_NE(shown, nullptr);
    // The tap destroys the note, so it is watched through a handle, which can still be asked
    // IsAlive after the raw pointer must no longer be used.
    const engine::Handle<PrelevelTutorial> note(*shown);
    EXPECT_FALSE(note->IsInteractable()) << "it pops in first";
    StepSeconds(1.5f);
    ASSERT_TRUE(note.IsAlive());
    EXPECT_TRUE(note->IsInteractable());
    EXPECT_NEAR(note->Content->transform().LocalScale().x, PrelevelTutorial::kShownScale, 1e-4f);

    engine::Input::ScriptTap(
        engine::MainCamera().WorldToScreen(note->Content->transform().Position().XY()));
    StepSeconds(0.1f);
    EXPECT_FALSE(note.IsAlive());
    EXPECT_EQ(Active<PrelevelDialog>(), dialog) << "the dialog stays";

    dialog->Close();
    StepSeconds(1.0f);
    NewLevel();
    PrelevelDialog* again = dialogs::ShowPrelevelDialog(7);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ShowPrelevelTutorialIfDue(*again), nullptr) << "the grant came once";
}

// The developers' switch shows level 7's gift and its note whatever the player has done.
TEST_F(PrelevelTutorialTest, WithTutorialsForcedOnLevelSevenGivesAndNotesEveryTime) {
    SetHighestWon(20);
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    (void)inventory.SetItemAmount(persistence::InventoryItemType::Rocket, 2, false);
    (void)persistence::OnceDataHelper::Instance().CompleteKey(PrelevelDialog::kTutorialPrelevelKey);
    TutorialManager::SetForceShowTutorials(true);
    // Level 8 goes first because the inventory carries over between rounds. It must leave the 2
    // rockets alone, then level 7 adds kFirstBoostersAmount to them. In the other order level 8
    // would start from the raised amount and fail its check.
    for (const int level : {8, 7}) {
        SCOPED_TRACE(level);
        PrelevelDialog* dialog = dialogs::ShowPrelevelDialog(level);
        ASSERT_NE(dialog, nullptr);
        const bool noted = ShowPrelevelTutorialIfDue(*dialog) != nullptr;
        EXPECT_EQ(noted, level == 7);
        EXPECT_EQ(inventory.GetItemAmount(persistence::InventoryItemType::Rocket),
                  level == 7 ? 2 + dialogs::prelevel::kFirstBoostersAmount : 2);
        dialog->Close();
        StepSeconds(1.0f);
        NewLevel();
    }
    TutorialManager::SetForceShowTutorials(false);
}

}  // namespace
}  // namespace tutorials
