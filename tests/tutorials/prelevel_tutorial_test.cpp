#include "tutorials/prelevel_tutorial.h"

#include "dialogs/prelevel/prelevel_dialog.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "persistence/player/inventory_helper.h"

#include <gtest/gtest.h>

namespace tutorials {
namespace {

using dialogs::PrelevelDialog;

class PrelevelTutorialTest : public test::LevelEndScene {
protected:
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

}  // namespace
}  // namespace tutorials
