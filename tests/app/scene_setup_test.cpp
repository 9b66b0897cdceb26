/*
 * Pins down what is reset before a scene load: which resets are installed, in what order, and what
 * they do to a running level. The first test only registers the scenes and reads the names. The
 * second plays level 1 until its assets are in, then calls the reset by hand with no load behind
 * it, so the old scene's objects are still there to look at.
 */
#include "app/scene_setup.h"

#include "app/command_line.h"
#include "board/builder/level_builder.h"
#include "board/collect/collect_manager.h"
#include "board/core/fall_manager.h"
#include "board/core/hint_manager.h"
#include "board/score/score_manager.h"
#include "board/settings/black_panel.h"
#include "board/settings/settings_panel.h"
#include "engine/core/engine.h"
#include "fixtures/app/app_run_test.h"
#include "items/effects/particle_pool.h"
#include "shell/scenes/scene_reset_list.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the scene manager resets before each load, as the game installs it.
class SceneResets : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        _engine = std::make_unique<engine::Engine>();
    }
};

TEST_F(SceneResets, AreInstalledOnceInTheirFixedOrder) {
    RegisterScenes(*_engine, Options{});
    EXPECT_EQ(
        shell::SceneResetList::Names(),
        (std::vector<std::string_view>{
            "particle pool", "score manager", "fall manager", "dialog manager", "hint manager",
            "black panel", "settings panel", "collect manager", "level builder flags"}));
    RegisterScenes(*_engine, Options{});
    EXPECT_EQ(shell::SceneResetList::Names().size(), 9U) << "installing twice adds nothing";
}

TEST_F(SceneResets, ALoadFromALevelForgetsTheSceneSingletonsWhileTheirSceneStillStands) {
    Options options;
    options.level = 1;
    RegisterScenes(*_engine, options);
    StartRun(*_engine, options);
    for (int frame = 0; frame < 300 && !board::LevelBuilder::BackgroundAssetsLoaded(); ++frame)
        _engine->Step(kFrame);
    // Has to be true at this point, or finding it false after the reset would prove nothing.
    ASSERT_TRUE(board::LevelBuilder::BackgroundAssetsLoaded());
    // Asks for the instances anew on each call, so the same check serves before and after; the
    // position in the list tells which one is off.
    const auto live = [] {
        return std::vector<bool>{
            items::ParticlePool::Instance() != nullptr,
            board::ScoreManager::Instance() != nullptr,
            board::FallManager::Instance() != nullptr,
            board::HintManager::Instance() != nullptr,
            board::BlackPanel::Instance() != nullptr,
            board::SettingsPanel::Instance() != nullptr,
            board::CollectManager::Instance() != nullptr,
        };
    };
    ASSERT_EQ(live(), std::vector<bool>(7, true));
    // Set to the opposite of what is expected below, so that only the reset can have made it true
    // again.
    board::LevelBuilder::SetShouldRemoveBackgroundImagesOnDestroy(false);

    shell::VelmoraSceneManager::ResetBeforeLoad(shell::Scenes::Map);

    EXPECT_EQ(live(), std::vector<bool>(7, false));
    // The object is still in the engine while its Instance() is null: the reset drops the pointer
    // and destroys nothing.
    EXPECT_NE(_engine->FindObjectOfType<board::ScoreManager>(), nullptr) << "only forgotten";
    EXPECT_FALSE(board::LevelBuilder::BackgroundAssetsLoaded());
    EXPECT_TRUE(board::LevelBuilder::ShouldRemoveBackgroundImagesOnDestroy());
    EXPECT_TRUE(shell::VelmoraSceneManager::IsInLoading());
    EXPECT_EQ(shell::VelmoraSceneManager::SceneToBeLoaded(), shell::Scenes::Map);
}

}  // namespace
}  // namespace app
