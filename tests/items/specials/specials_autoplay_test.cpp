#include "board/scene/autoplay.h"
#include "engine/storage/paths.h"
#include "fixtures/board/autoplay_end.h"
#include "fixtures/board/test_board_assets.h"
#include "items/kinds/item_kinds.h"
#include "items/specials/special_prefabs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace items {
namespace {

constexpr std::uint32_t kSeed = 1;

// Levels 1 to 10 and the test boards of 11 to 14 and 39 to 42, with rockets, bombs and disco
// balls made for real, played by the bot.
class AutoplayWithSpecials : public ::testing::TestWithParam<int> {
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

TEST_P(AutoplayWithSpecials, EndsInAWinOrALossWithEveryCounterAtRest) {
    const board::AutoplayResult result = board::Autoplay::Run(GetParam(), kSeed);
    SCOPED_TRACE(board::Autoplay::Report(result));
    EXPECT_TRUE(test::EndedAtRest(result));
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
