/*
 * Lets the autoplay bot play levels 16 to 35 with real items and expects each to end in a win with
 * the counters at rest. Each level is a test of its own, so SetUp registers the item kinds again
 * before it; the three suites only split the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/play/autoplay.h"
#include "engine/storage/paths.h"
#include "fixtures/board/autoplay_end.h"
#include "items/blockers/blocker_prefabs.h"
#include "items/colored/colored_prefabs.h"
#include "items/ducks/duck_prefabs.h"
#include "items/multicell/multicell_prefabs.h"
#include "items/obstacles/obstacle_prefabs.h"
#include "items/specials/special_prefabs.h"

namespace items {
namespace {

// Fixed, so a failing level can be played again with the same seed.
constexpr std::uint32_t kSeed = 1;

// The obstacle levels with every obstacle and special item made for real, played by the bot.
class AutoplayWithObstacles : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        RegisterSpecialItemKinds();
        RegisterBlockerItemKinds();
        RegisterColoredItemKinds();
        RegisterMultiCellItemKinds();
        RegisterDuckItemKinds();
        RegisterObstacleItemKinds();
    }
};

TEST_P(AutoplayWithObstacles, EndsInAWinWithEveryCounterAtRest) {
    const board::AutoplayResult result = board::Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(board::Autoplay::Report(result));
    // Compared as text, so a failure prints the outcome in words.
    ASSERT_EQ(board::ToString(result.outcome), board::ToString(board::AutoplayOutcome::Won));
    EXPECT_TRUE(test::EndedAtRest(result));
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

// Range leaves out its end, so 16 to 26 runs levels 16 to 25, named Level16 to Level25.
INSTANTIATE_TEST_SUITE_P(LevelsSixteenToTwentyFive, AutoplayWithObstacles, ::testing::Range(16, 26),
                         LevelName);
// Ducks and the 2x2 items.
INSTANTIATE_TEST_SUITE_P(LevelsTwentySixToThirty, AutoplayWithObstacles, ::testing::Range(26, 31),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(LevelsThirtyOneToThirtyFive, AutoplayWithObstacles,
                         ::testing::Range(31, 36), LevelName);

}  // namespace
}  // namespace items
