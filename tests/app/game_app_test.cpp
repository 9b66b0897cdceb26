#include "app/game_app.h"

#include "board/builder/level_builder.h"
#include "board/upward/board_upward.h"
#include "engine/storage/paths.h"
#include "fixtures/board/test_board_assets.h"
#include "fixtures/persistence/temp_player_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace app {
namespace {

// The whole game run headless, as `velmora --headless ...` runs it, on a throw-away player.
class GameApp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        _builtAssets = engine::Paths::AssetsDir();
        _player = std::make_unique<test::TempPlayerData>();
        engine::Paths::SetAssetsDir(_builtAssets);
    }
    void TearDown() override {
        board::BoardUpward::Clear();
        board::LevelBuilder::ResetStatics();
        _player.reset();
        engine::Paths::Reset();
    }

    // What the run printed, and its exit code.
    std::string Run(Options options, int& exitCode) {
        options.headless = true;
        return RunAsGiven(std::move(options), exitCode);
    }
    std::string RunAsGiven(Options options, int& exitCode) {
        options.assetsDir = _builtAssets;
        ::testing::internal::CaptureStdout();
        exitCode = RunGame(options);
        board::BoardUpward::Clear();
        board::LevelBuilder::ResetStatics();
        return ::testing::internal::GetCapturedStdout();
    }

    std::filesystem::path _builtAssets;
    std::unique_ptr<test::TempPlayerData> _player;
};

// The result without its frame count, which a drawn run's flights and ads lengthen.
std::string WithoutFrames(const std::string& result) {
    return result.substr(0, result.rfind(" ("));
}

// The printed line that starts with `start` (without it), or "".
std::string LineAfter(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start)) return line.substr(start.size());
    }
    return "";
}

// Drawn, the board plays with its effects (pieces flying to the goals, the goals' hits, the
// carrots' swoops); their looks draw from their own source, so the drawn replay meets the
// headless boards tap for tap. Level 6 hits its goals, level 35's test board throws carrots.
TEST_F(GameApp, ABotGameReplayedOffscreenEndsWithTheHeadlessResultAndScore) {
    const test::TestBoardAssets boards;
    _builtAssets = engine::Paths::AssetsDir();
    for (const int level : {6, 35}) {
        SCOPED_TRACE(level);
        Options bot;
        bot.level = level;
        bot.seed = 1;
        bot.autoplay = true;
        int exitCode = -1;
        const std::string played = Run(bot, exitCode);
        ASSERT_EQ(exitCode, 0) << played;
        const std::string head = fmt::format("level {} seed 1: ", level);
        const std::string result = LineAfter(played, head);
        ASSERT_FALSE(result.empty()) << played;
        const std::string replayLine =
            LineAfter(played, fmt::format("replay: --level {} --seed 1 --taps \"", level));
        const TapListParse taps = ParseTapList(replayLine.substr(0, replayLine.size() - 1));
        ASSERT_FALSE(taps.error) << *taps.error;
        ASSERT_FALSE(taps.taps.empty());

        Options drawn;
        drawn.level = level;
        drawn.seed = 1;
        drawn.taps = taps.taps;
        drawn.dataDir = _player->DataDir() / fmt::format("drawn-{}", level);
        drawn.screenshot = _player->DataDir() / "drawn.png";
        drawn.frames = {taps.taps.back().frame + 900};
        const std::string replayed = RunAsGiven(drawn, exitCode);
        EXPECT_EQ(exitCode, 0) << replayed;
        EXPECT_EQ(WithoutFrames(LineAfter(replayed, head)), WithoutFrames(result)) << replayed;
    }
}

// A new player's level 1 goes on from its goal text by a press on Continue: the replay line
// carries it as a press of the window, beside the cells' taps.
TEST_F(GameApp, ABotGameThroughATutorialReplaysWithItsContinuePress) {
    Options bot;
    bot.level = 1;
    bot.autoplay = true;
    int exitCode = -1;
    const std::string played = Run(bot, exitCode);
    ASSERT_EQ(exitCode, 0) << played;
    const std::string result = LineAfter(played, "level 1 seed 1: ");
    ASSERT_TRUE(result.starts_with("won")) << played;
    const std::string replay = LineAfter(played, "replay: --level 1 --seed 1 --taps \"");
    const std::size_t tapsEnd = replay.find('"');
    const std::string pressStart = " --press \"";
    const std::size_t pressAt = replay.find(pressStart, tapsEnd);
    ASSERT_NE(pressAt, std::string::npos) << replay;
    const TapListParse taps = ParseTapList(replay.substr(0, tapsEnd));
    const std::string pressText = replay.substr(pressAt + pressStart.size());
    const PressListParse presses = ParsePressList(pressText.substr(0, pressText.size() - 1));
    ASSERT_FALSE(taps.error) << *taps.error;
    ASSERT_FALSE(presses.error) << *presses.error;

    Options again;
    again.level = 1;
    again.taps = taps.taps;
    again.presses = presses.presses;
    again.dataDir = _player->DataDir() / "again";
    const std::string replayed = Run(again, exitCode);
    EXPECT_EQ(exitCode, 0) << replayed;
    EXPECT_EQ(WithoutFrames(LineAfter(replayed, "level 1 seed 1: ")), WithoutFrames(result))
        << replayed;
}

TEST_F(GameApp, ABotGameReplayedWithItsSeedEndsWithTheSameResultAndScore) {
    Options bot;
    bot.level = 3;
    bot.seed = 7;
    bot.autoplay = true;
    int exitCode = -1;
    const std::string played = Run(bot, exitCode);
    ASSERT_EQ(exitCode, 0) << played;
    const std::string result = LineAfter(played, "level 3 seed 7: ");
    ASSERT_TRUE(result.starts_with("won") || result.starts_with("lost")) << played;
    const std::string replayLine = LineAfter(played, "replay: --level 3 --seed 7 --taps \"");
    ASSERT_TRUE(replayLine.ends_with("\"")) << played;
    const TapListParse taps = ParseTapList(replayLine.substr(0, replayLine.size() - 1));
    ASSERT_FALSE(taps.error) << *taps.error;

    Options replay;
    replay.level = 3;
    replay.seed = 7;
    replay.taps = taps.taps;
    const std::string replayed = Run(replay, exitCode);
    EXPECT_EQ(exitCode, 0) << replayed;
    EXPECT_EQ(LineAfter(replayed, "level 3 seed 7: "), result) << replayed;
}

// The game's own bot, through the game's end roads: out of moves it declines the extra-moves
// offer, and the level ends on the lost dialog.
class GameAppLevel : public GameApp, public ::testing::WithParamInterface<int> {};

TEST_P(GameAppLevel, TheBotPlaysTheLevelToAWinOrALoss) {
    Options bot;
    bot.level = GetParam();
    bot.seed = 3;
    bot.autoplay = true;
    int exitCode = -1;
    ::testing::internal::CaptureStderr();
    const std::string played = Run(bot, exitCode);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 0) << played;
    const std::string result = LineAfter(played, fmt::format("level {} seed 3: ", GetParam()));
    EXPECT_TRUE(result.starts_with("won") || result.starts_with("lost")) << played;
    if (result.starts_with("lost")) {
        EXPECT_NE(logged.find("extra moves: offer 1 of level"), std::string::npos)
            << "lost through the offer\n"
            << logged;
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToFourteen, GameAppLevel, ::testing::Range(1, 15),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

TEST_F(GameApp, TheBotPlaysOnTheDataFolderItIsGiven) {
    const std::filesystem::path data = _player->DataDir() / "bot";
    Options bot;
    bot.level = 1;
    bot.autoplay = true;
    bot.dataDir = data;
    int exitCode = -1;
    const std::string played = Run(bot, exitCode);
    EXPECT_EQ(exitCode, 0) << played;
    EXPECT_TRUE(std::filesystem::exists(data / "fenno_game_db.db")) << played;
}

TEST_F(GameApp, AFileSizeLimitMakesWritesFailInsteadOfEndingTheGame) {
    Options bot;
    bot.headless = true;
    bot.autoplay = true;
    bot.level = 1;
    bot.assetsDir = _builtAssets;
    bot.dataDir = _player->DataDir() / "limited";
    EXPECT_EXIT(
        {
            // As a shell's `ulimit -f 0` leaves it: the signal's default action, no file may grow.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::exit(RunGame(bot));
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(GameApp, AMissingEmptyOrJunkAssetsFolderEndsTheRunWithAnError) {
    const std::filesystem::path empty = _player->DataDir() / "empty";
    std::filesystem::create_directories(empty);
    // A stray file and a random stage: not the build's assets.
    const std::filesystem::path junk = _player->DataDir() / "junk";
    std::filesystem::create_directories(junk / "Stages");
    std::ofstream(junk / "stray.txt") << "x";
    std::ofstream(junk / "Stages" / "0001_stage") << "\x13\x37random";
    for (const std::filesystem::path& dir : {empty, _player->DataDir() / "missing", junk}) {
        SCOPED_TRACE(dir);
        Options options;
        options.headless = true;
        options.level = 1;
        options.assetsDir = dir;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(options), 1);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(dir.string()), std::string::npos);
    }
}

}  // namespace
}  // namespace app
