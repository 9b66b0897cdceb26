/*
 * Starts level 1 with the app's own audio start-up and reads what would be heard from the calls
 * recorded by the null sink. The fixture sets up paths, player, audio and scenes in that order and
 * takes them down again, because much of this state is global. The tests then check the stored
 * switches, the sounds of a level and one tap, and that a changed setting reaches the audio
 * manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/audio_start.h"
#include "app/command_line.h"
#include "app/scenes.h"
#include "board/cell.h"
#include "board/grid.h"
#include "board/level.h"
#include "board/level_builder.h"
#include "board/level_hooks.h"
#include "board/match_group.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/render/render_service.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player_state_hooks.h"
#include "persistence/user_settings.h"
#include "shell/audio/audio_manager.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Level 1 as the app starts it, headless: the audio manager made at start-up, a first start's
// player, the built assets and the null sink, whose calls show what a player would hear.
class AudioInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        // Read before the temporary player is made and set again after it, so the game loads the
        // built assets whatever that player's set-up does to the paths.
        const std::filesystem::path builtAssets = engine::Paths::AssetsDir();
        _player = std::make_unique<test::TempPlayerData>();
        engine::Paths::SetAssetsDir(builtAssets);
        // A copy taken before the app's start-up runs, so that TearDown can put back the hooks as
        // they were.
        _hooksBefore = persistence::Hooks();
        shell::AudioManager::ResetStatics();
        _engine = std::make_unique<engine::Engine>();
        StartAudio();
        Options options;
        options.level = 1;
        RegisterScenes(*_engine, options);
        _engine->LoadScene(FirstScene(options));
    }
    void TearDown() override {
        // The engine goes first, while the statics, hooks and player data its objects may use are
        // still in place.
        _engine.reset();
        shell::AudioManager::ResetStatics();
        persistence::SetHooks(_hooksBefore);
        board::LevelHooks::Reset();
        board::LevelBuilder::ResetStatics();
        _player.reset();
        engine::Paths::Reset();
    }

    engine::NullAudio& Sink() {
        // A cast to a reference throws if the backend is another type, so a wrong sink fails the
        // test at once.
        return dynamic_cast<engine::NullAudio&>(
            _engine->GetService<engine::AudioService>().Backend());
    }
    // Names every call of that kind since the engine was made, by file name without folder or
    // extension. The list is not cleared between checks, so comparing it whole also catches extra
    // sounds.
    std::vector<std::string> Played(std::string_view what) {
        std::vector<std::string> names;
        for (const auto& call : Sink().Calls()) {
            if (call.what == what) names.push_back(Sink().PathOf(call.clip).stem().string());
        }
        return names;
    }
    board::Level* CurrentLevel() {
        auto* builder = _engine->FindObjectOfType<board::LevelBuilder>();
        return builder != nullptr ? builder->CurrentLevel() : nullptr;
    }

    std::unique_ptr<test::TempPlayerData> _player;
    persistence::PlayerStateHooks _hooksBefore;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(AudioInPlay, AFirstStartStoresBothSwitchesOn) {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    EXPECT_TRUE(settings.IsFxEnabled());
    EXPECT_TRUE(settings.IsMusicEnabled());
    EXPECT_TRUE(shell::AudioManager::FxEnabled());
    EXPECT_TRUE(shell::AudioManager::MusicEnabled());
}

TEST_F(AudioInPlay, LevelOneHasItsMusicAndATapsBlastIsHeard) {
    // At most 10 s of game time; the loop ends on the first frame with music, and the check below
    // fails if none came.
    constexpr int kMaxFrames = 600;
    for (int frame = 0; frame < kMaxFrames && Played("music").empty(); ++frame)
        _engine->Step(kFrame);
    EXPECT_EQ(Played("music"), std::vector<std::string>{"music_gaming"});
    board::Level* level = CurrentLevel();
    ASSERT_NE(level, nullptr);

    std::vector<board::MatchGroup::Pooled> groups;
    level->CurrentGrid->PopulateAllMatchesIntoList(groups);
    const board::Cell* target = nullptr;
    for (const auto& group : groups) {
        // Without a break the last group that can explode is the one tapped. The cell is kept
        // rather than the group, since the tap needs only its position.
        if (group->CanMatchExplode) target = group->ClickedCell.Get();
    }
    ASSERT_NE(target, nullptr) << "level 1 starts with a group to tap";
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(target->GetFrozenPosition().XY()));
    _engine->StepFrames(30, kFrame);
    // Proves that the tap landed and spent a move, so a missing sound below cannot be blamed on a
    // missed tap.
    ASSERT_EQ(level->MovesUserPerformed, 1);
    // One blast sound for the whole group, however many cubes it took.
    EXPECT_EQ(Played("effect"), std::vector<std::string>{"ClassicExplode"});
}

TEST_F(AudioInPlay, TheSettingsSwitchesReachTheManager) {
    // No frame is stepped between the change and the checks, so the manager must show the new
    // value immediately.
    persistence::UserSettings::Instance().SetFxEnabled(false);
    persistence::UserSettings::Instance().SetMusicEnabled(false);
    EXPECT_FALSE(shell::AudioManager::FxEnabled());
    EXPECT_FALSE(shell::AudioManager::MusicEnabled());
}

}  // namespace
}  // namespace app
