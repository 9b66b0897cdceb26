/*
 * Lets a bot play real levels from start to finish and checks how the games end. Autoplay::Run
 * takes a level number and a seed and returns the outcome, counters and move log, which the tests
 * compare.
 */
#include "board/scene/autoplay.h"

#include "engine/storage/paths.h"
#include "fixtures/board/autoplay_end.h"

#include <gtest/gtest.h>

#include <string>

namespace board {
namespace {

constexpr std::uint32_t kSeed = 1;

// Every shipped level, played by the bot from the build's assets.
class AutoplayShippedLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { engine::Paths::Reset(); }
};

TEST_P(AutoplayShippedLevel, EndsInAWinOrALossWithEveryCounterBackAtZero) {
    const AutoplayResult result = Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(Autoplay::Report(result));
    EXPECT_TRUE(test::EndedAtRest(result));
    EXPECT_GT(result.moves, 0);
    EXPECT_GT(result.score, 0) << "the score manager counts the bot's points";
}

// The upper end of Range is excluded, so 15 gives levels 1 to 14.
INSTANTIATE_TEST_SUITE_P(LevelsOneToFourteen, AutoplayShippedLevel, ::testing::Range(1, 15),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
    engine::Paths::Reset();
    const AutoplayResult first = Autoplay::Run(1, 7);
    const AutoplayResult second = Autoplay::Run(1, 7);
    EXPECT_EQ(first.outcome, second.outcome);
    // Comparing the move log and frame count catches games that drift apart yet reach the same
    // score.
    EXPECT_EQ(first.moveLog, second.moveLog);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.frames, second.frames);
}

TEST(Autoplay, ALevelWithoutAFileIsNotBuilt) {
    engine::Paths::Reset();
    const AutoplayResult result = Autoplay::Run(9999, kSeed);
    EXPECT_EQ(result.outcome, AutoplayOutcome::NotBuilt);
    EXPECT_EQ(result.moves, 0);
    // A level that was never built has no end state, so callers must check before reading it.
    EXPECT_FALSE(result.end.has_value());
}

}  // namespace
}  // namespace board
