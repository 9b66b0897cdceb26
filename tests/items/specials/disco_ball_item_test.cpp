/*
 * Sets off disco balls on small boards and checks their timing, targets, score, sounds and looks.
 * A tap starts the ball, rays then go out to cubes of its colour, and a blast raises the score,
 * which most tests wait for through the board's hooks. SecondsUntil drives the board until its
 * condition holds or its time limit runs out, and returns the seconds passed since that call, so
 * consecutive waits measure consecutive stages. Passing a condition that is always false simply
 * lets that much time go by.
 */
#include "items/specials/disco_ball_item.h"

#include "board/core/board_prefabs.h"
#include "board/core/grid.h"
#include "board/core/solid_color_item.h"
#include "board/core/sprite_slot.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "shell/effects/zorel_fx_color_change.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// Tile ids of the balls follow one another by colour: red is one after the first, and the blue
// ball used further down is two after it.
constexpr auto kRedBall =
    static_cast<TiledEditorId>(static_cast<int>(TiledEditorId::DiscoBallColor1) + 1);

// Lists the cells in ray order, each followed by a space, in the same form PlayBall uses for its
// hits, so the two strings can be compared directly. A handle whose cell is gone is skipped.
std::string CellsText(const std::vector<engine::Handle<board::Cell>>& cells) {
    std::string text;
    for (const auto& handle : cells) {
        if (const board::Cell* cell = handle.Get()) text += cell->ToString() + " ";
    }
    return text;
}

TEST(DiscoBallItem, WithNoTargetItStillRunsAndRaisesItsThousand) {
    // The ball takes the place of the D at (1, 0), and no cube here is red, so it finds nothing to
    // aim at and scores its bare 1000.
    test::PlayBoard board({"Y B G", "B D G"}, {.refill = ""});
    test::PlaceItem(board, 1, 0, ItemType::DiscoBall, kRedBall);
    board.TapAt(1, 0);
    const float scored = test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    ASSERT_EQ(board.Hooks().scores.size(), 1u);
    EXPECT_EQ(board.Hooks().scores[0].score, 1000);
    // The sum has no ray interval in it, because no ray is sent.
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
    // Filled by the cubes themselves as their resources are cleaned up, so it holds the true order
    // of leaving, independent of the ball's own list.
    std::string hits;
    int score = 0;
};

BallRun PlayBall(std::uint32_t seed) {
    // Comes before the board is built, so that any random draw from there on follows from the
    // seed.
    engine::SeedRandom(seed);
    test::PlayBoard board({"R Y R B R", "B R G R Y", "R G D G R"}, {.refill = ""});
    auto& ball =
        dynamic_cast<DiscoBallItem&>(test::PlaceItem(board, 2, 0, ItemType::DiscoBall, kRedBall));
    BallRun run;
    for (board::Cell* cell : board.GetGrid().WalkOnExistings()) {
        if (!cell->HasItem() || cell->CurrentItem()->GetMatchType() != board::MatchType::Red) {
            continue;
        }
        // The callback runs later, so it keeps a handle that can be checked then, not a bare
        // pointer to the cell.
        const engine::Handle<board::Cell> handle(*cell);
        cell->CurrentItem()->SubscribeCleanUpResources([&run, handle] {
            if (const board::Cell* hit = handle.Get()) run.hits += hit->ToString() + " ";
        });
    }
    board.TapAt(2, 0);
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    // Read once the score is in, when the list holds all the targets.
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
    // The board has three red cubes in its top row and two in each of the others, seven targets at
    // 10 points each: 1070 in all.
    EXPECT_EQ(first.score, 1000 + 7 * 10);
    bool differs = false;
    // Two seeds may happen to draw the same order, so up to four others, 2 to 5, are tried until
    // one differs from the first.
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
    // A ray that lands turns its cube, so a rotation of zero means that the new cube was left
    // alone, although it is red and stands in a targeted cell.
    EXPECT_FLOAT_EQ(newcomer.transform().LocalRotation(), 0.0f);
    const board::Item* other = test::CellAt(board.GetGrid(), 2, 1).CurrentItem();
    ASSERT_NE(other, nullptr);
    // Shows that the rays did land within the half second; without this, the check on the new cube
    // could pass simply because nothing had happened yet.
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
    // Long enough for the effect to be under way but too short for the blast, so the ball is
    // switched off while it still holds the board back.
    test::SecondsUntil(
        board, [] { return false; }, 0.2f);
    ball.gameObject().SetActive(false);
    board.Step(2);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// Each ray sounds on the ball's own source, every one heard (not once a frame); the source
// goes with the rays.
TEST(DiscoBallItem, ItsRaysSoundOnItsOwnSourceWhichGoesWithTheRays) {
    test::PlayBoard board({"R Y R", "B D G"}, {.refill = ""});
    auto& ball =
        dynamic_cast<DiscoBallItem&>(test::PlaceItem(board, 1, 0, ItemType::DiscoBall, kRedBall));
    const test::ScopedRecordingServices recorded;
    board.TapAt(1, 0);
    // Two red cubes make two rays, and each ray must leave a sound of its own.
    test::SecondsUntil(board, [&] { return recorded->soundsOnOwnSource.size() == 2; });
    ASSERT_EQ(recorded->soundsOnOwnSource.size(), 2u);
    const engine::AudioSource* own = ball.gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(own, nullptr);
    for (const auto& sound : recorded->soundsOnOwnSource) {
        EXPECT_EQ(sound.tag, shell::AudioTag::ItemSpecialDiscoRay);
        EXPECT_EQ(sound.mode, shell::PlayMode::Multiple);
        EXPECT_EQ(sound.source.Get(), own);
    }
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    board.Step();
    // Asks the recorded handle, which turns null when the source is destroyed; the plain pointer
    // taken earlier must not be used any more.
    EXPECT_EQ(recorded->soundsOnOwnSource[0].source.Get(), nullptr);
    EXPECT_EQ(ball.gameObject().GetComponent<engine::AudioSource>(), nullptr);
}

// Set off, the spinning look sorts 2000 over the ball's sprite, its second sparkles one more,
// the others under it; the build-up sparkles play from half a second after the last ray until
// the blast.
TEST(DiscoBallItem, ItsExplodeLookSortsOverItsSpriteAndItsBuildUpPlaysUntilTheBlast) {
    test::PlayBoard board({"R Y B", "B D G"}, {.refill = ""});
    auto& ball =
        dynamic_cast<DiscoBallItem&>(test::PlaceItem(board, 1, 0, ItemType::DiscoBall, kRedBall));
    // Read before the tap, as the base for the three sorting checks that follow it.
    const int order = ball.CurrentSpriteRenderer()->GetSorting().Order;
    ASSERT_EQ(ball.ExplodeParticleRenderers.size(), 2u);
    board.TapAt(1, 0);
    EXPECT_EQ(ball.ExplodeSpriteRenderer->GetSorting().Order, order + 2000);
    EXPECT_EQ(ball.ExplodeParticleRenderers[0]->SortingOrder(), order + 1999);
    EXPECT_EQ(ball.ExplodeParticleRenderers[1]->SortingOrder(), order + 2001);
    EXPECT_TRUE(ball.UseParticle->ActiveSelf());
    EXPECT_TRUE(ball.StartAnimationParticle->IsPlaying());

    // One target: its ray leaves at 0.1 s, the build-up starts 0.05 + 0.5 s later.
    const float buildUp =
        test::SecondsUntil(board, [&] { return ball.StartExplodeParticle->IsPlaying(); });
    EXPECT_NEAR(buildUp,
                DiscoBallItem::kTargetsAfterSeconds + DiscoBallItem::kRayIntervalSeconds +
                    DiscoBallItem::kAfterRaysSeconds,
                3 * test::kFrameSeconds);
    // Counts from the moment the build-up was seen playing, not from the tap, so only the last
    // stage is expected here.
    const float blast = test::SecondsUntil(board, [&] { return ball.RaysEnded(); });
    EXPECT_NEAR(blast, DiscoBallItem::kStartExplodeSeconds, 3 * test::kFrameSeconds);
    EXPECT_FALSE(ball.StartExplodeParticle->IsEmitting());
}

// The speed streaks take the ball's hue, twice saturated and twice as bright.
TEST(DiscoBallItem, ItsSpeedStreaksTakeItsHueBrighter) {
    test::PlayBoard board({"Y B G", "B R G"}, {.refill = ""});
    const auto blueBall =
        static_cast<TiledEditorId>(static_cast<int>(TiledEditorId::DiscoBallColor1) + 2);
    auto& ball =
        dynamic_cast<DiscoBallItem&>(test::PlaceItem(board, 1, 0, ItemType::DiscoBall, blueBall));
    const shell::ZorelFxColorChange* speed = ball.SpeedEffectColor.Get();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->HueShift, static_cast<float>(DiscoBallItem::HueBlue.ChangeHue));
    EXPECT_EQ(speed->Saturation, 2.0f);
    EXPECT_EQ(speed->ValueBrightness, 2.0f);
}

TEST(DiscoBallItem, HueConstantsFollowTheCubeColours) {
    EXPECT_EQ(DiscoBallItem::HueOf(board::MatchType::Yellow).ChangeHue, 302);
    EXPECT_EQ(DiscoBallItem::HueOf(board::MatchType::Blue).ChangeHue, 149);
    // A match type without a colour still gets a hue of its own, 320, different from the two
    // above.
    EXPECT_EQ(DiscoBallItem::HueOf(board::MatchType::None).ChangeHue, 320);
}

}  // namespace
}  // namespace items
