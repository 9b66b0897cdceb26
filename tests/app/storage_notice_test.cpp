/*
 * Checks that the player is told when progress cannot be saved, for a folder that is read-only
 * from the start and for a write that fails in play. The tests cause the trouble, by a replaced
 * probe or by a file size limit, step the real scenes and read the text back from the notice on
 * screen. The first also checks that the notice lies above the loading screen, goes away after its
 * time and does not come back in the same run.
 */
#include "app/storage_notice.h"

#include "app/command_line.h"
#include "app/scene_setup.h"
#include "engine/core/engine.h"
#include "engine/render/sorting_layers.h"
#include "engine/storage/data_folder.h"
#include "fixtures/app/app_run_test.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/player_state.h"
#include "shell/scenes/loading_screen_displayer.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StorageNoticeTest : public test::AppRunTest {
protected:
    void TearDown() override {
        // The listener is static and would outlive this run, so it is dropped before the base
        // class takes the run down.
        engine::DataFolder::SetNoticeListener({});
        AppRunTest::TearDown();
    }

    // Levels 1 and 2 won, the run over.
    void MakeProgress() {
        // No game has started yet to put the initial values in, so that is done here before the
        // wins are stored.
        persistence::ApplyPendingGrantsAndInitialValues();
        ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(1, 500, 2, 0));
        ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(2, 400, 1, 0));
        _player->Restart();
    }

    // The game's own start, as `velmora` without --level: start screen, loading, the map.
    void StartTheGame() {
        _engine = std::make_unique<engine::Engine>();
        const Options options;
        RegisterScenes(*_engine, options);
        StartRun(*_engine, options);
    }

    void StepSeconds(float seconds) {
        // Counts in frames, so one second is about 60 steps.
        for (float t = 0; t < seconds; t += kFrame)
            _engine->Step(kFrame);
    }

    static std::string Shown() {
        // Keeps a notice that does not exist apart from one that shows nothing: comparing with an
        // empty text also demands that the object is there.
        const StorageNotice* notice = StorageNotice::Instance();
        return notice != nullptr ? notice->Text() : "<no notice>";
    }
};

TEST_F(StorageNoticeTest, AReadOnlyFolderIsToldOnceOverTheRealScenesAndItsProgressPlays) {
    MakeProgress();
    // Only the answer is replaced and the folder itself is left alone, so the wins stored above
    // can still be read.
    engine::DataFolder::SetWritableProbe([](const std::filesystem::path&) { return false; });
    StartTheGame();
    StepSeconds(1.0f);
    EXPECT_EQ(Shown(),
              "Your progress will not be saved this run\nThe game's data folder is read-only");
    // Over the loading screen too.
    const engine::SortingLayers& layers = engine::SortingLayers::Instance();
    // A higher draw index is drawn later, and so on top.
    EXPECT_GT(layers.DrawIndex(layers.NameToId(StorageNotice::kSortingLayer)),
              layers.DrawIndex(layers.NameToId(shell::LoadingScreenDisplayer::kSortingLayer)));
    // Through the loading screen to the map, which the stored progress opens on.
    for (int frame = 0;
         frame < 600 && shell::VelmoraSceneManager::CurrentScene() != shell::Scenes::Map; ++frame) {
        _engine->Step(kFrame);
    }
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::Map);
    EXPECT_EQ(persistence::LevelHelper::Instance().GetHighestLevelUserWon(), 2);
    EXPECT_NE(Shown().find("will not be saved"), std::string::npos) << "still up on the map";
    // Waits the full showing time once more, although part of it has already passed on the way to
    // the map.
    StepSeconds(StorageNotice::kShownSeconds);
    EXPECT_EQ(Shown(), "");
    // Told once: a second cause in the same run shows nothing more.
    engine::DataFolder::Instance().ReportWriteFailure("preferences.json");
    StepSeconds(1.0f);
    EXPECT_EQ(Shown(), "");
}

TEST_F(StorageNoticeTest, AWriteThatFailsInPlayIsToldOverTheScene) {
    MakeProgress();
    StartTheGame();
    StepSeconds(2.0f);
    ASSERT_EQ(Shown(), "");
    // Minimising the game saves the lives' backup; with no room for it the notice comes.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write just fails with an error the game can report.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // A soft limit of 0 lets no file grow. The hard limit stays as it was, because an ordinary
    // process could not raise it again afterwards.
    const rlimit full{.rlim_cur = 0, .rlim_max = limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    _engine->SendApplicationPause(true);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Restored after the limit, since a write under the limit with the old handler back could end
    // the test run.
    std::signal(SIGXFSZ, previous);
    _engine->SendApplicationPause(false);
    _engine->Step(kFrame);
    EXPECT_EQ(Shown(),
              "Your progress will not be saved this run\nThe disk is full or failing; "
              "kept for a later try");
}

}  // namespace
}  // namespace app
