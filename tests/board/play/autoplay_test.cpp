#include "board/play/autoplay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/paths.h"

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
    ASSERT_TRUE(result.outcome == AutoplayOutcome::Won || result.outcome == AutoplayOutcome::Lost)
        << ToString(result.outcome);
    ASSERT_TRUE(result.end.has_value());
    const AutoplayEndState& end = *result.end;
    EXPECT_GT(result.moves, 0);
    EXPECT_GT(result.score, 0) << "the score manager counts the bot's points";
    EXPECT_EQ(end.fallCount, 0);
    EXPECT_EQ(end.mechanicAnimations, 0);
    EXPECT_EQ(end.statAnimations, 0);
    EXPECT_EQ(end.fallBlockers, 0);
    EXPECT_EQ(end.itemsFalling, 0);
    EXPECT_EQ(end.goalFlights, 0);
    EXPECT_EQ(end.blockWinRequests, 0);
    // The end holds taps: a win blocks both listeners once, a loss does too after the last move
    // blocked the board; a win on the last move holds that block as well.
    const bool won = result.outcome == AutoplayOutcome::Won;
    const int outOfMoves = end.movesLeft <= 0 ? 1 : 0;
    EXPECT_EQ(end.tapBlockRequests, 1 + outOfMoves);
    EXPECT_EQ(end.boosterTapBlockRequests, 1);
    if (!won) {
        EXPECT_EQ(end.movesLeft, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToTen, AutoplayShippedLevel, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
    engine::Paths::Reset();
    const AutoplayResult first = Autoplay::Run(1, 7);
    const AutoplayResult second = Autoplay::Run(1, 7);
    EXPECT_EQ(first.outcome, second.outcome);
    EXPECT_EQ(first.moveLog, second.moveLog);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.frames, second.frames);
}

TEST(Autoplay, ALevelWithoutAFileIsNotBuilt) {
    engine::Paths::Reset();
    const AutoplayResult result = Autoplay::Run(9999, kSeed);
    EXPECT_EQ(result.outcome, AutoplayOutcome::NotBuilt);
    EXPECT_EQ(result.moves, 0);
    EXPECT_FALSE(result.end.has_value());
}

}  // namespace
}  // namespace board
