#include <gtest/gtest.h>

#include <string>

#include "board/items/bubble_controller.h"
#include "board/play/autoplay.h"
#include "engine/storage/paths.h"
#include "fixtures/board/autoplay_end.h"
#include "items/blockers/blocker_prefabs.h"
#include "items/colored/colored_prefabs.h"
#include "items/fish/fish_prefabs.h"
#include "items/jelly/jelly_prefabs.h"
#include "items/specials/special_prefabs.h"

namespace items {
namespace {

constexpr std::uint32_t kSeed = 1;

// The bubble, jelly and fish levels with every kind made for real, played by the bot.
class AutoplayWithJellyAndFish : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Paths::Reset();
        RegisterSpecialItemKinds();
        RegisterBlockerItemKinds();
        RegisterColoredItemKinds();
        RegisterJellyItemKinds();
        RegisterFishItemKinds();
    }
};

TEST_P(AutoplayWithJellyAndFish, EndsInAWinWithEveryCounterAtRest) {
    const board::AutoplayResult result = board::Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(board::Autoplay::Report(result));
    ASSERT_EQ(board::ToString(result.outcome), board::ToString(board::AutoplayOutcome::Won));
    EXPECT_TRUE(test::EndedAtRest(result));
    // The level's scene is gone: nothing of its bubbles or fish is left for the next one.
    EXPECT_EQ(board::BubbleController::Instance().BubbleCount(), 0);
    EXPECT_EQ(board::BubbleController::Instance().GeneratorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BubblesJellyAndFish, AutoplayWithJellyAndFish,
                         ::testing::Values(15, 36, 37, 38),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace items
