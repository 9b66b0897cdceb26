#include <gtest/gtest.h>

#include <string>

#include "board/play/autoplay.h"
#include "engine/storage/paths.h"
#include "items/specials/special_prefabs.h"

namespace items {
namespace {

constexpr std::uint32_t kSeed = 1;

// Every shipped level with rockets, bombs and disco balls made for real, played by the bot.
class AutoplayWithSpecials : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        RegisterSpecialItemKinds();
    }
};

TEST_P(AutoplayWithSpecials, EndsInAWinOrALossWithEveryCounterAtRest) {
    const board::AutoplayResult result = board::Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(board::Autoplay::Report(result));
    ASSERT_TRUE(result.outcome == board::AutoplayOutcome::Won ||
                result.outcome == board::AutoplayOutcome::Lost)
        << board::ToString(result.outcome);
    ASSERT_TRUE(result.end.has_value());
    const board::AutoplayEndState& end = *result.end;
    EXPECT_EQ(end.fallCount, 0);
    EXPECT_EQ(end.mechanicAnimations, 0);
    EXPECT_EQ(end.fallBlockers, 0);
    EXPECT_EQ(end.itemsFalling, 0);
    EXPECT_EQ(end.blockWinRequests, 0);
    // The end's own tap blocks only (see the shipped-level test of the board).
    const int outOfMoves = end.movesLeft <= 0 ? 1 : 0;
    EXPECT_EQ(end.tapBlockRequests, 1 + outOfMoves);
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToFourteen, AutoplayWithSpecials, ::testing::Range(1, 15),
                         LevelName);
// The levels built around combos.
INSTANTIATE_TEST_SUITE_P(LevelsThirtyNineToFortyTwo, AutoplayWithSpecials, ::testing::Range(39, 43),
                         LevelName);

}  // namespace
}  // namespace items
