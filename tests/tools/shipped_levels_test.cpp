/*
 * Checks the level files against the game that plays them and against the stored difficulty table.
 * One test parses each level of the map, another lets the bot play a sample to the end, a third
 * looks at how win rates run through the episodes, and the last replays two levels and compares
 * their win counts. The playing tests register the item kinds before a run and pass a level and a
 * seed, so that a run can be repeated.
 */
#include "board/levelfile/level_file_reader.h"
#include "board/scene/autoplay.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "fixtures/board/autoplay_end.h"
#include "items/kinds/item_kinds.h"
#include "map/episodes.h"
#include "persistence/player/game_levels.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Fixed, so that a sampled level plays out the same way on each run.
constexpr std::uint32_t kSeed = 1;

// Every button of the map opens a level the game can read.
TEST(ShippedLevels, EveryLevelOfTheMapHasAFileTheGameReads) {
    engine::Paths::Reset();
    for (int level = 1; level <= persistence::TOTAL_LEVEL_COUNT; ++level) {
        const board::LevelReadResult read =
            board::ParseLevelFile(engine::Paths::Asset(board::LevelResourcePath(level)));
        // EXPECT lets the loop go on after a failure, so a single run names all the unreadable
        // levels.
        EXPECT_TRUE(read.IsOk()) << "level " << level << ": " << read.message;
    }
}

// A spread sample of the levels (each episode's first and last, every kind's first level), each
// played once by the bot to its end; the tool plays them all (tools/levelgen --measure).
class ShippedLevelPlayed : public ::testing::TestWithParam<int> {
protected:
    // Runs before each level of the sample. The kinds have to be registered before a level
    // containing them is built.
    void SetUp() override {
        engine::Paths::Reset();
        items::RegisterAllItemKinds();
    }
};

TEST_P(ShippedLevelPlayed, EndsInAWinOrALossWithEveryCounterAtRest) {
    const board::AutoplayResult result = board::Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(board::Autoplay::Report(result));
    EXPECT_TRUE(test::EndedAtRest(result));
    // Rules out a level that comes to an end before the bot has made a move.
    EXPECT_GT(result.moves, 0);
}

INSTANTIATE_TEST_SUITE_P(SpreadSample, ShippedLevelPlayed,
                         ::testing::Values(20, 21, 31, 40, 41, 51, 60, 61, 71, 81, 100, 101, 121,
                                           141, 160, 161, 181, 200, 201, 240, 241, 281, 320, 321,
                                           351, 400, 401, 450),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The text becomes part of the test's name, such as Level20, so one
                             // level can be picked out by a filter.
                             return "Level" + std::to_string(info.param);
                         });

// One row of the table. rate is stored next to the counts it comes from, and the tests compare the
// two.
struct Measured {
    int seeds = 0;
    int wins = 0;
    double rate = 0.0;
};

// levels/difficulty.csv: level, seeds, wins, rate.
std::map<int, Measured> ReadDifficulty() {
    std::map<int, Measured> table;
    const std::optional<std::string> text =
        engine::ReadFile(std::string(VELMORA_SOURCE_DIR) + "/levels/difficulty.csv");
    // A missing file gives an empty table instead of an error; the callers notice through their
    // checks on size or content.
    if (!text) return table;
    std::istringstream lines(*text);
    std::string line;
    // The first line holds the column names and is passed over.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        int level = 0;
        Measured row;
        char comma = 0;
        std::istringstream fields(line);
        // A line such as 12,100,45,0.450 gives level 12 with 45 wins in 100 seeds. A line that
        // does not parse through to the rate is left out, and if a level appears twice the later
        // row replaces the earlier.
        if (fields >> level >> comma >> row.seeds >> comma >> row.wins >> comma >> row.rate) {
            table[level] = row;
        }
    }
    return table;
}

// The lowest share of won games allowed for a level.
constexpr double kFloor = 0.10;
// The largest fall in rate from one level to the next within an episode: 0.60 may be followed by
// 0.36 but not by 0.30. Rises are not limited.
constexpr double kMostDrop = 0.25;

TEST(Difficulty, EveryEpisodeFallsFromEasyToHardAboveTheFloorWithoutSteepDrops) {
    const std::map<int, Measured> table = ReadDifficulty();
    // Stops the test at once if the file is missing or rows were left out.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(persistence::TOTAL_LEVEL_COUNT));
    std::optional<double> previousLast;
    for (int episode = 1; episode <= map::kEpisodeCount; ++episode) {
        SCOPED_TRACE("episode " + std::to_string(episode));
        const map::LevelRange range = map::GetLevelsForEpisode(episode);
        for (int level = range.first; level <= range.last; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            ASSERT_TRUE(table.contains(level));
            const Measured& row = table.at(level);
            EXPECT_GT(row.seeds, 0);
            // The tolerance allows for a rate written with three decimals: 1 win in 3 may stand as
            // 0.333.
            EXPECT_NEAR(row.rate, static_cast<double>(row.wins) / row.seeds, 0.0005);
            EXPECT_GE(row.rate, kFloor);
            // An episode's first level has no neighbour inside it; it is compared with the end of
            // the previous episode instead.
            if (level > range.first) {
                EXPECT_LE(table.at(level - 1).rate - row.rate, kMostDrop);
            }
        }
        const double first = table.at(range.first).rate;
        const double last = table.at(range.last).rate;
        EXPECT_GT(first, last);
        // Each episode must open easier than the one before it closed. The value is empty only for
        // the first episode, which has nothing before it.
        if (previousLast) {
            EXPECT_GT(first, *previousLast);
        }
        previousLast = last;
    }
}

// The table is the bot's own count: a level played again on the same seeds wins as often (levels
// without a tutorial, which the tool would play through).
class LevelMeasuredAgain : public ::testing::TestWithParam<int> {};

TEST_P(LevelMeasuredAgain, WinsAsOftenOnTheTablesSeedsAsItSays) {
    engine::Paths::Reset();
    items::RegisterAllItemKinds();
    const std::map<int, Measured> table = ReadDifficulty();
    const int level = GetParam();
    ASSERT_TRUE(table.contains(level));
    int wins = 0;
    // The seeds run from 1 up to the row's seed count. Another starting number would play other
    // games and could give another count.
    for (int seed = 1; seed <= table.at(level).seeds; ++seed) {
        const board::AutoplayResult result =
            board::Autoplay::Run(level, static_cast<std::uint32_t>(seed));
        wins += result.outcome == board::AutoplayOutcome::Won ? 1 : 0;
    }
    // The match must be exact, so a change to the rules or the bot that turns even one game means
    // the table has to be measured again.
    EXPECT_EQ(wins, table.at(level).wins);
}

INSTANTIATE_TEST_SUITE_P(TwoLevels, LevelMeasuredAgain, ::testing::Values(11, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
