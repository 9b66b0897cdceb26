#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/scenes.h"
#include "board/cell.h"
#include "board/game_play_scene.h"
#include "board/grid.h"
#include "board/level.h"
#include "board/level_builder.h"
#include "board/level_hooks.h"
#include "board/match_group.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "fixtures/persistence/temp_player_data.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game as the app sets it up, headless: its scenes, scripted input, the built assets and a
// throw-away player.
class GameplayFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        const std::filesystem::path builtAssets = engine::Paths::AssetsDir();
        _player = std::make_unique<test::TempPlayerData>();
        engine::Paths::SetAssetsDir(builtAssets);
        _engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        _engine.reset();
        board::LevelHooks::Reset();
        board::LevelBuilder::ResetStatics();
        _player.reset();
        engine::Paths::Reset();
    }

    void Start(std::optional<int> level) {
        Options options;
        options.level = level;
        RegisterScenes(*_engine, options);
        _engine->LoadScene(FirstScene(options));
    }

    board::LevelBuilder* Builder() { return _engine->FindObjectOfType<board::LevelBuilder>(); }

    // Steps until the level stands and the board is still.
    board::Level& WaitForLevel() {
        for (int frame = 0; frame < 600; ++frame) {
            _engine->Step(kFrame);
            board::LevelBuilder* builder = Builder();
            if (builder != nullptr && builder->CurrentLevel() != nullptr && frame > 120) break;
        }
        board::LevelBuilder* builder = Builder();
        EXPECT_NE(builder, nullptr);
        return *builder->CurrentLevel();
    }

    std::string MovesShown() {
        engine::GameObject* value = _engine->Find("MovesValue");
        return value != nullptr ? value->GetComponent<engine::TextLabel>()->Text() : "";
    }

    std::unique_ptr<test::TempPlayerData> _player;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(GameplayFlow, ATapOnAGroupOfLevelOneSpendsAMoveAndTheDisplayCountsDown) {
    Start(1);
    board::Level& level = WaitForLevel();
    ASSERT_EQ(level.LevelNo, 1);
    const int movesBefore = level.MovesLeft();
    EXPECT_EQ(MovesShown(), std::to_string(movesBefore));

    std::vector<board::MatchGroup::Pooled> groups;
    level.CurrentGrid->PopulateAllMatchesIntoList(groups);
    const board::Cell* target = nullptr;
    for (const auto& group : groups) {
        if (group->CanMatchExplode) target = group->ClickedCell.Get();
    }
    ASSERT_NE(target, nullptr) << "level 1 starts with a group to tap";
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(target->GetFrozenPosition().XY()));
    _engine->StepFrames(30, kFrame);

    EXPECT_EQ(level.MovesUserPerformed, 1);
    EXPECT_EQ(MovesShown(), std::to_string(movesBefore - 1));
}

TEST_F(GameplayFlow, ALevelWithoutAFileLeadsBackToTheStartScreen) {
    Start(9999);
    _engine->StepFrames(10, kFrame);
    EXPECT_EQ(_engine->ActiveSceneName(), kStartScene);
}

TEST_F(GameplayFlow, AnEndedLevelStartsAgainAfterAPause) {
    Start(2);
    const board::Level& first = WaitForLevel();
    const int buildsBefore = first.LevelNo;
    const auto firstBuilder = engine::Handle<board::LevelBuilder>(Builder());
    board::LevelHooks::Instance().LevelEnded(false);
    _engine->StepFrames(30, kFrame);
    EXPECT_TRUE(firstBuilder.IsAlive()) << "the pause comes first";
    _engine->StepFrames(120, kFrame);
    EXPECT_FALSE(firstBuilder.IsAlive()) << "the gameplay scene was loaded again";
    board::Level& again = WaitForLevel();
    EXPECT_EQ(again.LevelNo, buildsBefore);
    EXPECT_EQ(again.MovesUserPerformed, 0);
}

TEST_F(GameplayFlow, TheBackKeyLeavesTheLevelForTheStartScreen) {
    Start(1);
    WaitForLevel();
    engine::Input::ScriptBackKey();
    _engine->StepFrames(3, kFrame);
    EXPECT_EQ(_engine->ActiveSceneName(), kStartScene);
}

}  // namespace
}  // namespace app
