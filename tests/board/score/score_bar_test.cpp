/*
 * Builds a score bar from bare game objects and checks where its stars stand, how far its fill has
 * slid and which stars are lit. InitStars lays the stars out for a level and empties the bar;
 * UpdateScoreBar then gives it a score to reach, and the fill and stars catch up while StepFrames
 * runs. Each test therefore sets thresholds first, then a score, then steps frames before it reads
 * anything. The recording services note the star sounds, which show the order in which stars were
 * lit.
 */
#include "board/score/score_bar.h"

#include "board/score/score_bar_star.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "fixtures/board/board_rows.h"
#include "shell/curves/bezier_curve.h"
#include "shell/curves/bezier_point.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace board {
namespace {

// The fill slides between these two x values, so a share s of the bar is expected at _fillStartX +
// s * kFillDistance.
constexpr float kFillDistance = ScoreBar::_fillEndX - ScoreBar::_fillStartX;

// A bar as a panel sets it up: a fill layer, three stars with their lit images, a flat guide.
class ScoreBarTest : public ::testing::Test {
protected:
    // The engine member is already constructed when SetUp runs, so the objects made here have an
    // engine to live in.
    void SetUp() override {
        engine::GameObject& root = engine::CreateGameObject("StarBar");
        bar = &root.AddComponent<ScoreBar>();
        fill = &engine::CreateGameObject("StarFillLayer", &root);
        bar->StarFillLayer = *fill;
        // Every slot gets a star, so Star(i) can dereference its handle even for a star that
        // InitStars switches off.
        for (auto& slot : bar->Stars) {
            engine::GameObject& object = engine::CreateGameObject("ScoreBarStar", &root);
            auto& star = object.AddComponent<ScoreBarStar>();
            star.WinStar =
                engine::CreateGameObject("WinStar", &object).AddComponent<engine::SpriteRenderer>();
            slot = star;
        }
    }
    // Runs before the fixture's members are destroyed, so BoardUpward is cleared while the engine
    // still exists.
    void TearDown() override { BoardUpward::Clear(); }

    [[nodiscard]] float FillX() const { return fill->transform().LocalPosition().x; }
    [[nodiscard]] ScoreBarStar& Star(int i) const {
        return *bar->Stars[static_cast<std::size_t>(i)].Get();
    }
    // Goes over all the slots, switched-off stars included, so a star lit outside the layout would
    // be counted too.
    [[nodiscard]] int LitStars() const {
        int lit = 0;
        for (int i = 0; i < ScoreBar::kStarCount; ++i)
            lit += Star(i).IsLit() ? 1 : 0;
        return lit;
    }

    // Declared before the services, so it is built first and destroyed last; bar and fill point at
    // objects created in it.
    engine::Engine engine;
    test::ScopedRecordingServices services;
    ScoreBar* bar = nullptr;
    engine::GameObject* fill = nullptr;
};

TEST_F(ScoreBarTest, StarsStandAlongTheBarAtTheirShareOfTheHighestThreshold) {
    struct Case {
        const char* name;
        std::vector<int> thresholds;
        int laidOut;
        int maxScore;
        std::vector<float> shares;  // of the fill's run, per star laid out
    };
    // With four thresholds the fourth is ignored: the highest is 400, so the shares are 100/400,
    // 200/400 and 400/400. When the highest is 0 there is nothing to divide by, and every star
    // stands at the end of the run.
    const Case cases[] = {
        {"three", {300, 600, 900}, 3, 900, {1.0f / 3, 2.0f / 3, 1.0f}},
        {"more than three", {100, 200, 400, 800}, 3, 400, {0.25f, 0.5f, 1.0f}},
        {"two", {200, 800}, 2, 800, {0.25f, 1.0f}},
        {"one", {500}, 1, 500, {1.0f}},
        {"none", {}, 0, 0, {}},
        {"zeros", {0, 0, 0}, 3, 0, {1.0f, 1.0f, 1.0f}},
    };
    // One bar serves all the cases, so each InitStars must also undo the last: "none" switches all
    // three stars off and "zeros" has to bring them back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::LogCapture log;
        bar->InitStars(c.thresholds);
        EXPECT_EQ(bar->StarsLaidOut(), c.laidOut);
        EXPECT_EQ(bar->MaxStarScore(), c.maxScore);
        EXPECT_FLOAT_EQ(FillX(), ScoreBar::_fillStartX);
        // The warning depends on the count alone: four thresholds warn although three stars are
        // laid out, while three zeros do not.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "star thresholds"),
                  c.thresholds.size() != 3);
        for (int i = 0; i < ScoreBar::kStarCount; ++i) {
            SCOPED_TRACE(i);
            const bool laidOut = i < c.laidOut;
            EXPECT_EQ(Star(i).gameObject().ActiveSelf(), laidOut);
            EXPECT_FALSE(Star(i).IsLit());
            // The shares have one entry per star laid out, so reading on for a switched-off star
            // would run past the end.
            if (!laidOut) continue;
            const float share = c.shares[static_cast<std::size_t>(i)];
            EXPECT_NEAR(Star(i).transform().LocalPosition().x,
                        ScoreBar::_fillStartX + 2.56f + share * kFillDistance, 1e-5f);
        }
    }
}

TEST_F(ScoreBarTest, StarsFollowTheGuideCurveHeight) {
    // A bow from (0,0) to (2,0) pulled through (1,2): its height at a share of a is 4a(1 - a).
    auto& curve = engine::CreateGameObject("StarsCurve").AddComponent<shell::BezierCurve>();
    // The single handle gives the curve one control point at height 2, so y = 2a(1 - a) * 2, which
    // peaks at 1 half-way.
    curve.AddPointAt({0.0f, 0.0f}).SetHandle2({1.0f, 2.0f});
    curve.AddPointAt({2.0f, 0.0f}).handleStyle = shell::HandleStyle::Broken;
    bar->StarsCurve = curve;
    bar->transform().SetLocalPosition({0.0f, 0.5f});  // the stars' frame stands above the world
    bar->InitStars(std::vector<int>{250, 500, 1000});
    // The curve is shared out by a coarser measure than its length: close, not exact.
    EXPECT_NEAR(Star(0).transform().LocalPosition().y, 4 * 0.25f * 0.75f - 0.5f, 0.02f);
    // The curve is 1 high at half its run and the bar stands at 0.5, which leaves a local y of
    // 0.5.
    EXPECT_NEAR(Star(1).transform().LocalPosition().y, 1.0f - 0.5f, 0.02f);
    // The last star is at the curve's end point, where the way the curve is shared out makes no
    // difference, hence the tight tolerance.
    EXPECT_NEAR(Star(2).transform().LocalPosition().y, 0.0f - 0.5f, 1e-5f);
}

TEST_F(ScoreBarTest, FillTracksTheScoreOverFourTenthsOfASecond) {
    bar->InitStars(std::vector<int>{300, 600, 900});
    bar->UpdateScoreBar(450);
    engine.StepFrames(12);  // half-way
    EXPECT_NEAR(bar->CurrentStarScore(), 225.0f, 10.0f);
    EXPECT_LT(FillX(), ScoreBar::_fillStartX + 0.5f * kFillDistance);
    // 12 + 14 frames at 60 Hz are about 0.43 s, just past the end of the fill.
    engine.StepFrames(14);
    EXPECT_FLOAT_EQ(bar->CurrentStarScore(), 450.0f);
    EXPECT_NEAR(bar->CurrentPercent(), 0.5f, 1e-6f);
    EXPECT_NEAR(FillX(), ScoreBar::_fillStartX + 0.5f * kFillDistance, 1e-5f);
    // 450 has passed 300 but not 600.
    EXPECT_EQ(LitStars(), 1);

    // Beyond the highest threshold the fill stops at its end.
    bar->UpdateScoreBar(5000);
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(bar->CurrentStarScore(), 900.0f);
    EXPECT_FLOAT_EQ(bar->CurrentPercent(), 1.0f);
    EXPECT_NEAR(FillX(), ScoreBar::_fillEndX, 1e-5f);
}

TEST_F(ScoreBarTest, JumpPastEveryThresholdLightsTheStarsOnePerStepInOrder) {
    bar->InitStars(std::vector<int>{300, 600, 900});
    bar->UpdateScoreBar(2000);
    std::vector<int> litAtFrame;
    for (int frame = 0; frame < 30; ++frame) {
        const int before = bar->CurrentStarIndex();
        engine.StepFrames(1);
        // Together with the three entries expected in litAtFrame, this proves that the stars light
        // in three different frames.
        ASSERT_LE(bar->CurrentStarIndex() - before, 1);
        if (bar->CurrentStarIndex() > before) litAtFrame.push_back(frame);
        for (int i = 0; i < ScoreBar::kStarCount; ++i)
            EXPECT_EQ(Star(i).IsLit(), i < bar->CurrentStarIndex());
    }
    EXPECT_EQ(litAtFrame.size(), 3u);
    EXPECT_EQ(services->sounds, (std::vector<shell::AudioTag>{shell::AudioTag::UiGameplayStar1,
                                                              shell::AudioTag::UiGameplayStar2,
                                                              shell::AudioTag::UiGameplayStar3}));
}

TEST_F(ScoreBarTest, LongFrameThatEndsTheFillStillLightsEveryPassedStar) {
    bar->InitStars(std::vector<int>{300, 600, 900});
    bar->UpdateScoreBar(1000);
    // A single step of 1 s outlasts the whole fill, so no later frame of the fill is left to light
    // the remaining stars.
    engine.StepFrames(1, 1.0f);
    EXPECT_EQ(bar->CurrentStarIndex(), 3);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(services->sounds.size(), 3u);
}

TEST_F(ScoreBarTest, MissingOrZeroThresholdsNeverBreakTheBar) {
    struct Case {
        const char* name;
        std::vector<int> thresholds;
        int score;
        int lit;
        float percent;
    };
    // A score of 400 against {200, 800} gives 400/800 = 0.5 and passes one star. With no
    // threshold, or only zeros, the bar counts as full, but only stars that were laid out can
    // light.
    const Case cases[] = {
        {"one threshold", {500}, 600, 1, 1.0f},
        {"two thresholds, between", {200, 800}, 400, 1, 0.5f},
        {"no thresholds", {}, 100, 0, 1.0f},
        {"zero thresholds are reached at once", {0, 0, 0}, 10, 3, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->sounds.clear();
        const engine::LogCapture log;
        bar->InitStars(c.thresholds);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "star thresholds") ||
                    c.thresholds.size() == 3);
        // The bar is shared between cases, so this also shows that InitStars put out the stars the
        // previous case lit.
        EXPECT_EQ(LitStars(), 0);
        bar->UpdateScoreBar(c.score);
        engine.StepFrames(30);
        EXPECT_EQ(bar->CurrentStarIndex(), c.lit);
        EXPECT_EQ(LitStars(), c.lit);
        EXPECT_NEAR(bar->CurrentPercent(), c.percent, 1e-6f);
        EXPECT_NEAR(FillX(), ScoreBar::_fillStartX + c.percent * kFillDistance, 1e-5f);
    }
}

TEST_F(ScoreBarTest, NewLevelEmptiesTheBarAndPutsTheStarsOut) {
    bar->InitStars(std::vector<int>{300, 600, 900});
    bar->UpdateScoreBar(700);
    engine.StepFrames(10);  // mid-fill
    bar->InitStars(std::vector<int>{100, 200, 300});
    // Were the old tween still running, it would carry on towards 700 and pass all three of the
    // new, lower thresholds.
    engine.StepFrames(30);  // the old fill tween is gone
    EXPECT_EQ(bar->CurrentStarScore(), 0.0f);
    EXPECT_EQ(bar->CurrentStarIndex(), 0);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FLOAT_EQ(FillX(), ScoreBar::_fillStartX);
}

TEST_F(ScoreBarTest, ALitStarSparklesAtItsTimeAndResetStopsTheSparkle) {
    engine::ParticleSettings settings;
    settings.bursts = {{.time = 0.0f, .minCount = 4, .maxCount = 4}};
    // Particles live for 2 s, far longer than the test runs, so a count of zero at the end comes
    // from ResetStar and not from particles dying of age.
    settings.startLifetime = {2.0f, 2.0f};
    auto& particle = engine::CreateGameObject("Particle", &Star(0).gameObject())
                         .AddComponent<engine::ParticleSystem>(settings);
    Star(0).Particle = particle;
    Star(0).PlayWinAnimation(0);
    // 60 Hz frames: 0.2 s in, the sparkle still waits; by 0.25 s it has burst.
    engine.StepFrames(12);
    EXPECT_FALSE(particle.IsPlaying());
    engine.StepFrames(3);
    EXPECT_TRUE(particle.IsPlaying());
    Star(0).ResetStar();
    EXPECT_FALSE(particle.IsPlaying());
    EXPECT_EQ(particle.ParticleCount(), 0);
}

// A bare bar with no fill layer, stars or curve: both calls must return without harm, and a score
// beyond every threshold leaves the index at 0.
TEST(ScoreBar, WithoutAFillLayerNothingMoves) {
    const engine::Engine engine;
    auto& bar = engine::CreateGameObject("StarBar").AddComponent<ScoreBar>();
    bar.InitStars(std::vector<int>{300, 600, 900});
    bar.UpdateScoreBar(1000);
    EXPECT_EQ(bar.CurrentStarScore(), 0.0f);
    EXPECT_EQ(bar.CurrentStarIndex(), 0);
}

}  // namespace
}  // namespace board
