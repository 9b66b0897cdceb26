/*
 * Covers what the quit dialog says and does in each scene it can open in. Outside a level, yes
 * asks the engine to quit after the player's data is saved; in the gameplay scene the dialog warns
 * of a lost life, and yes leads to the map instead. ShowIn loads the scene before it shows the
 * dialog, because the dialog takes its wording and its action from that scene.
 */
#include "dialogs/quit/quit_dialog.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "persistence/db/database_manager.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using shell::Scenes;
using shell::VelmoraSceneManager;

class QuitDialogTest : public test::LevelEndScene {
protected:
    QuitDialog& ShowIn(Scenes scene) {
        VelmoraSceneManager::LoadSync(scene);
        // Lets the loaded scene settle before the dialog opens in it; the longer step further down
        // lets the dialog arrive.
        StepSeconds(0.1f);
        (void)shell::DialogManager::Instance().ShowDialog(QuitDialogTemplate());
        StepSeconds(1.5f);
        QuitDialog* shown = Active<QuitDialog>();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
};

// Adds a scene parameter to the existing fixture, so that the same test runs once per scene while
// the plain TEST_F cases go without one.
class QuitOutsideALevel : public QuitDialogTest, public ::testing::WithParamInterface<Scenes> {};

TEST_P(QuitOutsideALevel, AsksWithoutTheHeartAndYesQuitsThroughTheSavePath) {
    const Scenes scene = GetParam();
    QuitDialog& dialog = ShowIn(scene);
    EXPECT_FALSE(dialog.BrokenHearth->gameObject().ActiveSelf());
    EXPECT_FALSE(dialog.BrokenHearthShadow->gameObject().ActiveSelf());
    EXPECT_EQ(dialog.InfoText->Text(), engine::Localization::Text("QuitText"));
    EXPECT_FLOAT_EQ(dialog.InfoText->transform().LocalPosition().y,
                    QuitDialog::kInfoPositionWithoutHeart.y);
    // The backup key must be missing here, or finding it after the click would prove nothing.
    EXPECT_FALSE(persistence::SimpleDbPropertyDao::Instance().FindValueByKey("life_bf"));
    ASSERT_FALSE(_scene.engine.QuitRequested());
    dialog.YesClicked();
    EXPECT_TRUE(_scene.engine.QuitRequested()) << "the frame loop ends";
    // Checked right after the click and ahead of the next lookup, which goes to the stored
    // properties again.
    EXPECT_FALSE(persistence::DatabaseManager::Instance().Database().IsConnectionOpen());
    EXPECT_TRUE(persistence::SimpleDbPropertyDao::Instance().FindValueByKey("life_bf").has_value())
        << "the lives backup was written";
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(scene)) << "no scene is left for another";
}

INSTANTIATE_TEST_SUITE_P(MapAndStart, QuitOutsideALevel,
                         ::testing::Values(Scenes::Map, Scenes::Start));

TEST_F(QuitDialogTest, InALevelItWarnsOfTheLifeAndNoKeepsPlaying) {
    QuitDialog& dialog = ShowIn(Scenes::GamePlay);
    EXPECT_TRUE(dialog.BrokenHearth->gameObject().ActiveSelf());
    EXPECT_EQ(dialog.InfoText->Text(), engine::Localization::Text("Lose1Live"));
    dialog.Close();
    StepSeconds(1.0f);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_FALSE(_scene.engine.QuitRequested());
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::GamePlay));
}

// The scene load takes time: LoadsMap is already true right after the click, while the map is
// active only after the step.
TEST_F(QuitDialogTest, InAGameplaySceneWithoutALevelYesLeadsToTheMap) {
    QuitDialog& dialog = ShowIn(Scenes::GamePlay);
    dialog.YesClicked();
    EXPECT_TRUE(dialog.LoadsMap());
    StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::Map));
    EXPECT_FALSE(_scene.engine.QuitRequested());
}

}  // namespace
}  // namespace dialogs
