#include "board/core/bubble_controller.h"
#include "board/scene/autoplay.h"
#include "engine/storage/paths.h"
#include "fixtures/board/autoplay_end.h"
#include "fixtures/board/test_board_assets.h"
#include "items/kinds/item_kinds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace items {
namespace {

constexpr std::uint32_t kSeed = 1;

// The obstacle boards (the test boards of levels 15 to 38) with every item kind made for real,
// played by the bot.
class AutoplayWithObstacles : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        _boards.emplace();
        RegisterAllItemKinds();
    }
    void TearDown() override { _boards.reset(); }

private:
    std::optional<test::TestBoardAssets> _boards;
};

TEST_P(AutoplayWithObstacles, EndsInAWinWithEveryCounterAtRest) {
    const board::AutoplayResult result = board::Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(board::Autoplay::Report(result));
    ASSERT_EQ(board::ToString(result.outcome), board::ToString(board::AutoplayOutcome::Won));
    EXPECT_TRUE(test::EndedAtRest(result));
    // The level's scene is gone: nothing of its bubbles or fish is left for the next one.
    EXPECT_EQ(board::BubbleController::Instance().BubbleCount(), 0);
    EXPECT_EQ(board::BubbleController::Instance().GeneratorCount(), 0u);
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

// Bubbles, as level 15's tutorial expects.
INSTANTIATE_TEST_SUITE_P(LevelFifteen, AutoplayWithObstacles, ::testing::Values(15), LevelName);
// Layered blockers and colour-bound items.
INSTANTIATE_TEST_SUITE_P(LevelsSixteenToTwentyFive, AutoplayWithObstacles, ::testing::Range(16, 26),
                         LevelName);
// Ducks and the 2x2 items.
INSTANTIATE_TEST_SUITE_P(LevelsTwentySixToThirty, AutoplayWithObstacles, ::testing::Range(26, 31),
                         LevelName);
// Magic hats, frames, oysters, honey and diamonds.
INSTANTIATE_TEST_SUITE_P(LevelsThirtyOneToThirtyFive, AutoplayWithObstacles,
                         ::testing::Range(31, 36), LevelName);
// Jelly and fish.
INSTANTIATE_TEST_SUITE_P(LevelsThirtySixToThirtyEight, AutoplayWithObstacles,
                         ::testing::Range(36, 39), LevelName);

}  // namespace
}  // namespace items
