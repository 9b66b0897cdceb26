/*
 * Drives the text and sprite effects through a live engine, mostly one behaviour per test. The
 * component tests build an Engine, attach the component to a game object, set its fields and then
 * step frames of fixed length, so elapsed time is simply a frame count. The label tests take their
 * expected positions from the label's own glyph quads, read before any warp is applied, so they do
 * not depend on the font's measurements.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/util/random.h"
#include "shell/text_effects/blur_follower.h"
#include "shell/text_effects/fading_and_floating_text.h"
#include "shell/text_effects/play_random_skeleton_animations.h"
#include "shell/text_effects/star_slider.h"
#include "shell/text_effects/text_curver.h"
#include "shell/text_effects/text_wave_scale.h"
#include "shell/util/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace shell {
namespace {

// One step at 60 frames a second. Frame counts turn into time through it: 9 frames are 0.15 s and
// 60 frames are 1 s.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The returned reference is to a component on an object created in the given engine, so the caller
// keeps that engine alive while using it.
engine::TextLabel& Label(engine::Engine& engine, std::string text) {
    auto& label = engine.CreateGameObject("Label").AddComponent<engine::TextLabel>(std::move(text));
    label.SetFont(kFont, 24);
    label.SetCharacterSize(1.0f);
    return label;
}

// Where a glyph's bottom middle lands once its warp is applied.
engine::Vec2 WarpedBase(const engine::TextLabel& label, const engine::DrawCommand& glyph,
                        std::size_t i) {
    std::array<engine::Vec2, 4> corners;
    glyph.Corners(corners);
    // Corners 0 and 1 are taken as the bottom edge: the mean of their x and the y of either give
    // the bottom middle.
    const engine::Vec2 base{(corners[0].x + corners[1].x) / 2, corners[0].y};
    // Warps are matched to glyphs by index, so i must be the glyph's place in GlyphQuads, and the
    // effect must have set its warps before this is called.
    return label.GlyphWarps()[i].Apply(base);
}

TEST(TextCurver, LiftsEachLetterByTheCurveAtItsPlaceTimesTheScale) {
    engine::Engine engine;
    engine::TextLabel& label = Label(engine, "CURVED");
    auto& curver = label.gameObject().AddComponent<TextCurver>();
    curver.CurveScale = 0.5f;
    EXPECT_FLOAT_EQ(curver.VertexCurve.Evaluate(0.25f), 2.0f) << "the default curve's first peak";
    curver.Curve();
    const auto glyphs = label.GlyphQuads();
    ASSERT_EQ(label.GlyphWarps().size(), glyphs.size());
    // The extremes start the wrong way round so that the first corner replaces both. The span must
    // cover all the glyphs, because the curve runs once over the whole label and not over each
    // letter.
    float minX = 1e9f, maxX = -1e9f;
    for (const engine::DrawCommand& glyph : glyphs) {
        std::array<engine::Vec2, 4> corners;
        glyph.Corners(corners);
        for (const engine::Vec2 c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
        }
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        std::array<engine::Vec2, 4> corners;
        glyphs[i].Corners(corners);
        const float mid = (corners[0].x + corners[1].x) / 2;
        // A letter's middle becomes a fraction of the label's width, 0 at the left edge and 1 at
        // the right. With edges at -2 and 2, a letter centred at -1 reads the curve at 0.25, gets
        // 2 and is lifted by 2 * 0.5 = 1.
        const float lift = curver.VertexCurve.Evaluate((mid - minX) / (maxX - minX)) * 0.5f;
        const engine::Vec2 base = WarpedBase(label, glyphs[i], i);
        // The base may only move upwards; a sideways shift would change the spacing between
        // letters.
        EXPECT_NEAR(base.x, mid, 1e-4f) << i;
        EXPECT_NEAR(base.y, corners[0].y + lift, 1e-4f) << i;
    }
}

TEST(TextCurver, ALabelWithNoWidthIsLeftAsItIs) {
    engine::Engine engine;
    engine::TextLabel& label = Label(engine, "");
    auto& curver = label.gameObject().AddComponent<TextCurver>();
    // An empty text has no width, so a place along it cannot be worked out by division. Curve is
    // expected to set no warps at all in that case.
    curver.Curve();
    EXPECT_TRUE(label.GlyphWarps().empty());
}

TEST(TextWaveScale, LettersPopInOneAfterAnotherAndEndInPlace) {
    engine::Engine engine;
    engine::TextLabel& label = Label(engine, "WIN");
    auto& wave = label.gameObject().AddComponent<TextWaveScale>();
    wave.SetParameters(0.3f, 0.1f, 1.70158f);
    wave.Animate();
    ASSERT_EQ(wave.LetterScales().size(), 3u);
    for (const float scale : wave.LetterScales())
        EXPECT_EQ(scale, 0.0f) << "every letter starts collapsed";
    engine.StepFrames(9, kFrame);  // 0.15 s: the first letter grows, the third still waits
    EXPECT_GT(wave.LetterScales()[0], 0.0f);
    EXPECT_EQ(wave.LetterScales()[2], 0.0f);
    // With the 9 frames before, 69 frames or 1.15 s have passed, which is beyond the end of the
    // wave for the last letter too.
    engine.StepFrames(60, kFrame);
    EXPECT_FALSE(wave.IsAnimating());
    for (const float scale : wave.LetterScales())
        EXPECT_FLOAT_EQ(scale, 1.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        // A finished letter must carry no warp: a is the horizontal scale and tx the horizontal
        // shift. Scaling about a letter's own place needs a shift that shrinks to 0 as the scale
        // reaches 1, so both are checked.
        const engine::Affine2D warp = label.GlyphWarps()[i];
        EXPECT_NEAR(warp.a, 1, 1e-5f);
        EXPECT_NEAR(warp.tx, 0, 1e-5f);
    }
}

TEST(FadingAndFloatingText, FloatsFadesAndRestartsWhenShownAgain) {
    engine::Engine engine;
    engine::TextLabel& label = Label(engine, "+60");
    engine::GameObject& object = label.gameObject();
    // The object is switched off while the component is added and set up, so that the effect
    // begins at SetActive(true) with its label and position already in place.
    object.SetActive(false);
    auto& popup = object.AddComponent<FadingAndFloatingText>();
    popup.TextItSelf = label;
    popup.SetPosition({1, 2, 0});
    object.SetActive(true);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, FadingAndFloatingText::kStartScale);
    // After 1 s the popup has risen from y = 2 to above 2.2 but is still fully opaque, so the fade
    // has not begun yet.
    engine.StepFrames(60, kFrame);
    EXPECT_GT(object.transform().Position().y, 2.2f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 1.0f);

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(object.transform().Position().y, 2.0f) << "starts over at its origin";
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, FadingAndFloatingText::kStartScale);
    // 200 frames are 3.33 s, longer than the whole effect. The object turns itself off when done,
    // which is why showing it again is a plain SetActive(true).
    engine.StepFrames(200, kFrame);
    EXPECT_FALSE(object.ActiveSelf()) << "switched off at the end";
    EXPECT_NEAR(label.GetColor().a, 0.0f, 1e-4f);
}

// The parameter is the delay in frames.
class BlurFollowerTest : public ::testing::TestWithParam<int> {};

TEST_P(BlurFollowerTest, TheGhostTrailsTheTargetByItsDelay) {
    const int delay = GetParam();
    // A delay below 1 counts as 1, so 0 and -3 are expected to trail by a single frame.
    const int frames = delay < 1 ? 1 : delay;
    engine::Engine engine;
    engine::GameObject& target = engine.CreateGameObject("Star");
    auto& targetSprite = target.AddComponent<engine::SpriteRenderer>();
    auto& ghostSprite = engine.CreateGameObject("Ghost").AddComponent<engine::SpriteRenderer>();
    auto& follower = target.AddComponent<BlurFollower>();
    follower.DelayInFrames = delay;
    follower.TargetSpriteRenderer = targetSprite;
    follower.GhostSpriteRenderer = ghostSprite;
    for (int frame = 1; frame <= frames + 6; ++frame) {
        // The target moves before the step, so its x equals the frame number and the ghost's x
        // tells which frame it repeats. With a delay of 5 the ghost first shows on frame 6, at x =
        // 1.
        target.transform().SetPosition({static_cast<float>(frame), 0, 0});
        engine.StepFrames(1, kFrame);
        EXPECT_EQ(follower.GhostShown(), frame > frames) << "frame " << frame;
        EXPECT_EQ(ghostSprite.Enabled(), frame > frames) << "frame " << frame;
        if (frame > frames) {
            EXPECT_FLOAT_EQ(ghostSprite.transform().Position().x,
                            static_cast<float>(frame - frames));
            // The delay also sets the ghost's depth, so that it does not share the target's z of
            // 0: 5 frames give 0.05 and 1 frame gives 0.01.
            EXPECT_FLOAT_EQ(ghostSprite.transform().Position().z,
                            static_cast<float>(frames) / 100.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, BlurFollowerTest, ::testing::Values(5, 1, 0, -3));

TEST(StarSlider, FirstSweepWaitsForItsOrderAndASweepLastsTwoSeconds) {
    engine::Engine engine;
    auto& slider = engine.CreateGameObject("Star").AddComponent<StarSlider>();
    slider.SetOrder(2);
    slider.SetCanPlay(true);
    // 58 frames are 0.97 s, just short of the wait, and the 6 frames after them make 1.07 s. The
    // two checks close in on the moment the sweep begins.
    engine.StepFrames(58, kFrame);
    EXPECT_FLOAT_EQ(slider.ShineLocation(), StarSlider::kSweepStart) << "still waiting (1 s)";
    engine.StepFrames(6, kFrame);
    EXPECT_LT(slider.ShineLocation(), StarSlider::kSweepStart);
    ASSERT_TRUE(slider.WrittenLocation().has_value());
    // From 1 down past -5 at 3 a second: 2 s, then back at 1 for the rest.
    engine.StepFrames(125, kFrame);
    // 189 frames, 3.15 s, have passed by now: 1 s of waiting and 2 s of sweeping fit into that, so
    // the location is at its start again.
    EXPECT_FLOAT_EQ(slider.ShineLocation(), StarSlider::kSweepStart);
    // The written value is the last one passed on, while the location itself went on down past -5,
    // so the two differ for part of each sweep.
    EXPECT_GE(*slider.WrittenLocation(), StarSlider::kShownFrom) << "only written over the star";
    engine.StepFrames(30, kFrame);
    EXPECT_FLOAT_EQ(slider.ShineLocation(), StarSlider::kSweepStart) << "resting";
}

TEST(PlayRandomSkeletonAnimations, PlaysAWeightedPickAfterEachAnimationEnds) {
    // A fixed seed makes the picks the same on each run, so the count at the end cannot vary by
    // chance.
    engine::SeedRandom(3);
    engine::Engine engine;
    engine::GameObject& mascot = engine.CreateGameObject("Mascot");
    auto& skeleton = mascot.AddComponent<engine::SkeletonAnimation>();
    engine::AnimationClip clip;
    clip.length = 0.5f;
    skeleton.SetAnimations({{"Idle", clip}, {"Wave", clip}, {"Never", clip}});
    auto& player = mascot.AddComponent<PlayRandomSkeletonAnimations>();
    player.AnimationNames = {"Idle", "Wave", "Never"};
    // Weights belong to names by index: Idle and Wave have equal shares and Never has none.
    player.AnimationWeights = {1, 1, 0};
    // One frame lets the player start before the first animation is set. That animation does not
    // loop, so it has an end for the player to react to.
    engine.StepFrames(1, kFrame);
    skeleton.SetAnimation(0, "Idle", false);
    std::vector<std::string> played;
    for (int i = 0; i < 600; ++i) {
        engine.StepFrames(1, kFrame);
        // Only changes of name are recorded, so the same pick twice in a row counts once. 600
        // frames are 10 s, time for about 20 clips of 0.5 s, which leaves ample room for more than
        // three changes.
        if (played.empty() || played.back() != skeleton.CurrentAnimation())
            played.emplace_back(skeleton.CurrentAnimation());
    }
    EXPECT_GT(played.size(), 3u) << "one animation follows another";
    for (const std::string& name : played)
        EXPECT_NE(name, "Never") << "a weight of 0 is never picked";
}

TEST(PlayRandomSkeletonAnimations, NoPositiveWeightPlaysNothing) {
    engine::Engine engine;
    engine::GameObject& mascot = engine.CreateGameObject("Mascot");
    auto& skeleton = mascot.AddComponent<engine::SkeletonAnimation>();
    engine::AnimationClip clip;
    clip.length = 0.2f;
    skeleton.SetAnimations({{"Idle", clip}, {"Wave", clip}});
    auto& player = mascot.AddComponent<PlayRandomSkeletonAnimations>();
    player.AnimationNames = {"Idle", "Wave"};
    player.AnimationWeights = {0, 0};
    engine.StepFrames(1, kFrame);
    skeleton.SetAnimation(0, "Wave", false);
    // 60 frames are 1 s, five times the clip's length, so the animation is long over when its name
    // is checked.
    engine.StepFrames(60, kFrame);
    EXPECT_EQ(skeleton.CurrentAnimation(), "Wave") << "nothing new was started";
}

TEST(Statistics, AWeightedIndexOfNoneIsRefused) {
    const std::array<int, 2> none{0, 0};
    // -1 is not a valid index, so a caller has to test for it before using the result.
    EXPECT_EQ(Statistics::GetRandomWeightedIndex(none), -1);
}

}  // namespace
}  // namespace shell
