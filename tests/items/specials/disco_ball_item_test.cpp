#include "items/specials/disco_ball_item.h"

#include "board/core/board_prefabs.h"
#include "board/core/grid.h"
#include "board/core/solid_color_item.h"
#include "engine/util/random.h"
#include "fixtures/board/counters_at_rest.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

constexpr auto kRedBall =
    static_cast<TiledEditorId>(static_cast<int>(TiledEditorId::DiscoBallColor1) + 1);

std::string CellsText(const std::vector<engine::Handle<board::Cell>>& cells) {
    std::string text;
    for (const auto& handle : cells) {
        if (const board::Cell* cell = handle.Get()) text += cell->ToString() + " ";
    }
    return text;
}

TEST(DiscoBallItem, WithNoTargetItStillRunsAndRaisesItsThousand) {
    test::PlayBoard board({"Y B G", "B D G"}, {.refill = ""});
    test::PlaceItem(board, 1, 0, ItemType::DiscoBall, kRedBall);
    board.TapAt(1, 0);
    const float scored = test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    ASSERT_EQ(board.Hooks().scores.size(), 1u);
    EXPECT_EQ(board.Hooks().scores[0].score, 1000);
    EXPECT_NEAR(scored,
                DiscoBallItem::kTargetsAfterSeconds + DiscoBallItem::kAfterRaysSeconds +
                    DiscoBallItem::kStartExplodeSeconds,
                4 * test::kFrameSeconds);
    // Gravity waits 0.4 s more.
    EXPECT_FALSE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    test::SecondsUntil(
        board, [] { return false; }, DiscoBallItem::kFallsResumeSeconds + 0.05f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// The ray order of one explosion and the order its targets leave the board.
struct BallRun {
    std::string rays;
    std::string hits;
    int score = 0;
};

BallRun PlayBall(std::uint32_t seed) {
    engine::SeedRandom(seed);
    test::PlayBoard board({"R Y R B R", "B R G R Y", "R G D G R"}, {.refill = ""});
    auto& ball =
        dynamic_cast<DiscoBallItem&>(test::PlaceItem(board, 2, 0, ItemType::DiscoBall, kRedBall));
    BallRun run;
    for (board::Cell* cell : board.GetGrid().WalkOnExistings()) {
        if (!cell->HasItem() || cell->CurrentItem()->GetMatchType() != board::MatchType::Red) {
            continue;
        }
        const engine::Handle<board::Cell> handle(*cell);
        cell->CurrentItem()->SubscribeCleanUpResources([&run, handle] {
            if (const board::Cell* hit = handle.Get()) run.hits += hit->ToString() + " ";
        });
    }
    board.TapAt(2, 0);
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    run.rays = CellsText(ball.TargetCells());
    run.score = board.Hooks().scores.at(0).score;
    test::SecondsUntil(
        board, [] { return false; }, 0.5f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    return run;
}

TEST(DiscoBallItem, TargetsDifferBetweenSeedsAndTheFinalHitsFollowTheRays) {
    const BallRun first = PlayBall(1);
    EXPECT_EQ(first.hits, first.rays);
    EXPECT_EQ(first.score, 1000 + 7 * 10);
    bool differs = false;
    for (std::uint32_t seed = 2; seed < 6 && !differs; ++seed) {
        const BallRun other = PlayBall(seed);
        EXPECT_EQ(other.hits, other.rays);
        differs = other.rays != first.rays;
    }
    EXPECT_TRUE(differs);
}

TEST(DiscoBallItem, ATargetReplacedBeforeItsRayArrivesIsNotTouched) {
    test::PlayBoard board({"R Y R", "B D G"}, {.refill = ""});
    auto& ball =
        dynamic_cast<DiscoBallItem&>(test::PlaceItem(board, 1, 0, ItemType::DiscoBall, kRedBall));
    board.TapAt(1, 0);
    test::SecondsUntil(board, [&] { return !ball.TargetCells().empty(); });
    // Both red cubes are targets now; swap the one at (0,1) for a new cube before its ray lands.
    board::Item& newcomer = test::ReplaceWithNewCube(board, 0, 1, board::MatchType::Red);
    test::SecondsUntil(
        board, [] { return false; }, 0.5f);
    EXPECT_FLOAT_EQ(newcomer.transform().LocalRotation(), 0.0f);
    const board::Item* other = test::CellAt(board.GetGrid(), 2, 1).CurrentItem();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->transform().LocalRotation(), 0.0f);
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    test::SecondsUntil(
        board, [] { return false; }, 0.5f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(DiscoBallItem, DeactivatedMidEffectItStillGivesBackEverythingItTook) {
    test::PlayBoard board({"R Y R", "B D G"}, {.refill = ""});
    board::Item& ball = test::PlaceItem(board, 1, 0, ItemType::DiscoBall, kRedBall);
    board.TapAt(1, 0);
    test::SecondsUntil(
        board, [] { return false; }, 0.2f);
    ball.gameObject().SetActive(false);
    board.Step(2);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(DiscoBallItem, HueConstantsFollowTheCubeColours) {
    EXPECT_EQ(DiscoBallItem::HueOf(board::MatchType::Yellow).ChangeHue, 302);
    EXPECT_EQ(DiscoBallItem::HueOf(board::MatchType::Blue).ChangeHue, 149);
    EXPECT_EQ(DiscoBallItem::HueOf(board::MatchType::None).ChangeHue, 320);
}

}  // namespace
}  // namespace items
