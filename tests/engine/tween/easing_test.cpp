/*
 * Checks the easing curves by the table of types (AutoEase::FromType and AutoEase::Evaluate) and
 * by the makers of Ease, which take parameters, a step count or a function. The ends of the
 * built-in curves are compared exactly and the points between them with a tolerance, either
 * against numbers worked out by hand or against the same curve reached the other way. The tests
 * share no state, so they can run in any order.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// The exact comparison is deliberate: a raw exponential such as 2^(10 * (t - 1)) still gives
// 2^-10, about 0.001, at t = 0, so a curve that merely follows its formula would miss its ends.
TEST(AutoEase, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    constexpr AutoEaseType kTypes[] = {
        AutoEaseType::Linear,       AutoEaseType::QuadIn,    AutoEaseType::QuadOut,
        AutoEaseType::QuadInOut,    AutoEaseType::CubeIn,    AutoEaseType::CubeOut,
        AutoEaseType::CubeInOut,    AutoEaseType::BackIn,    AutoEaseType::BackOut,
        AutoEaseType::BackInOut,    AutoEaseType::ExpoIn,    AutoEaseType::ExpoOut,
        AutoEaseType::ExpoInOut,    AutoEaseType::SineIn,    AutoEaseType::SineOut,
        AutoEaseType::SineInOut,    AutoEaseType::ElasticIn, AutoEaseType::ElasticOut,
        AutoEaseType::ElasticInOut,
    };
    // Ties the list to the engine's own count, so a type that is counted but not listed here stops
    // the build instead of going untested.
    static_assert(std::size(kTypes) == kAutoEaseTypeCount);
    for (const AutoEaseType type : kTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const Easer ease = AutoEase::FromType(type);
        EXPECT_EQ(ease(0.0f), 0.0f);
        EXPECT_EQ(ease(1.0f), 1.0f);
        EXPECT_EQ(AutoEase::Evaluate(type, 0.0f), 0.0f);
        EXPECT_EQ(AutoEase::Evaluate(type, 1.0f), 1.0f);
        // The two halves of an InOut meet in the middle.
        EXPECT_NEAR(ease(0.5f - 1e-4f), ease(0.5f + 1e-4f), 0.01f);
    }
}

TEST(Ease, ParameterisedFormsStartAtExactlyZeroAndEndAtExactlyOne) {
    struct Case {
        const char* name;
        Ease ease;
    };
    const Case cases[] = {
        {"back in", Ease::Back(EaseMode::In, 3.0f)},
        {"back out", Ease::Back(EaseMode::Out, 0.5f)},
        {"back in-out", Ease::Back(EaseMode::InOut, 2.2f)},
        {"elastic in", Ease::Elastic(EaseMode::In, 1.0f, 0.3f)},
        {"elastic out", Ease::Elastic(EaseMode::Out, 2.0f, 0.5f)},
        {"elastic in-out", Ease::Elastic(EaseMode::InOut, 1.5f, 0.45f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ease(0.0f), 0.0f);
        EXPECT_EQ(c.ease(1.0f), 1.0f);
    }
}

TEST(AutoEase, ValuesFollowTheFormulas) {
    struct Case {
        AutoEaseType type;
        float t;
        float expected;
    };
    // Worked by hand: QuadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75, ExpoIn is 2^(10 * (0.5 - 1)) = 1/32,
    // SineOut at a third is the sine of 30 degrees, and BackIn is 0.25 * -0.35079, about -0.088.
    const Case cases[] = {
        {AutoEaseType::QuadOut, 0.5f, 0.75f},
        {AutoEaseType::QuadIn, 0.5f, 0.25f},
        {AutoEaseType::CubeIn, 0.5f, 0.125f},
        {AutoEaseType::CubeOut, 0.5f, 0.875f},
        {AutoEaseType::QuadInOut, 0.25f, 0.125f},
        {AutoEaseType::ExpoIn, 0.5f, 1.0f / 32.0f},
        {AutoEaseType::SineOut, 1.0f / 3.0f, 0.5f},
        {AutoEaseType::SineInOut, 0.5f, 0.5f},
        {AutoEaseType::BackIn, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(AutoEase::Evaluate(c.type, c.t), c.expected, 1e-5f);
    }
}

// Samples the curves finely because their extremes lie between the ends: BackIn is lowest near t =
// 0.42. By t = 0.9 the elastic swing has shrunk to about 2^-9, well inside the tolerance.
TEST(AutoEase, BackInDipsAndElasticOutOvershoots) {
    float backMinimum = 1.0f;
    float elasticMaximum = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        backMinimum = std::min(backMinimum, AutoEase::Evaluate(AutoEaseType::BackIn, t));
        elasticMaximum = std::max(elasticMaximum, AutoEase::Evaluate(AutoEaseType::ElasticOut, t));
    }
    EXPECT_NEAR(backMinimum, -0.1f, 0.01f);
    EXPECT_GT(elasticMaximum, 1.1f);
    EXPECT_NEAR(AutoEase::Evaluate(AutoEaseType::ElasticOut, 0.9f), 1.0f, 0.01f) << "settles";
}

TEST(AutoEase, TypesOutsideTheTableAreLinear) {
    for (const int raw : {0, 19, -1, 1000}) {
        SCOPED_TRACE(raw);
        // A scoped enum can hold a number that names none of its enumerators, so the lookup has to
        // give a usable curve for these too.
        const Easer ease = AutoEase::FromType(static_cast<AutoEaseType>(raw));
        EXPECT_FLOAT_EQ(ease(0.3f), 0.3f);
    }
}

TEST(Ease, ParameterisedFormsMatchTheTableAtTheTableParameters) {
    for (const float t : {0.1f, 0.4f, 0.5f, 0.8f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(Ease::Back(EaseMode::In, 1.70158f)(t),
                    AutoEase::Evaluate(AutoEaseType::BackIn, t), 1e-6f);
        EXPECT_NEAR(Ease::Back(EaseMode::InOut, 1.70158f)(t),
                    AutoEase::Evaluate(AutoEaseType::BackInOut, t), 1e-5f);
        EXPECT_NEAR(Ease::Elastic(EaseMode::Out, 1.0f, 0.3f)(t),
                    AutoEase::Evaluate(AutoEaseType::ElasticOut, t), 1e-5f);
        EXPECT_FLOAT_EQ(Ease(AutoEaseType::QuadOut)(t),
                        AutoEase::Evaluate(AutoEaseType::QuadOut, t));
    }
    // With the back curve's formula, Out at 0.5 is 1 + 0.125 * (overshoot - 1): 1.25 for 3 and 1.0
    // for 1.
    EXPECT_GT(Ease::Back(EaseMode::Out, 3.0f)(0.5f), Ease::Back(EaseMode::Out, 1.0f)(0.5f))
        << "a larger overshoot swings further";
    EXPECT_FLOAT_EQ(Ease::Custom([](float t) { return t * 0.5f; })(0.5f), 0.25f);
}

// The time is rounded to a step first and the curve applied after. QuadIn with 2 steps at 0.4 goes
// to step 1, time 0.5, value 0.25; rounding the eased value 0.16 instead would give 0.
TEST(Ease, SteppedHoldsTheCurveAtItsNearestStep) {
    const struct {
        AutoEaseType type;
        int steps;
        float t;
        float expected;
    } cases[] = {
        {AutoEaseType::Linear, 4, 0.0f, 0.0f},  {AutoEaseType::Linear, 4, 0.1f, 0.0f},
        {AutoEaseType::Linear, 4, 0.2f, 0.25f}, {AutoEaseType::Linear, 4, 0.3f, 0.25f},
        {AutoEaseType::Linear, 4, 0.9f, 1.0f},  {AutoEaseType::Linear, 4, 1.0f, 1.0f},
        {AutoEaseType::QuadIn, 2, 0.4f, 0.25f}, {AutoEaseType::SineInOut, 8, 0.49f, 0.5f},
        {AutoEaseType::Linear, 0, 0.4f, 0.0f},  // below one step: one step
        {AutoEaseType::Linear, 0, 0.6f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps at " << c.t);
        EXPECT_NEAR(Ease::Stepped(c.type, c.steps)(c.t), c.expected, 1e-6f);
    }
    // Ten steps take eleven values over a cycle, no more.
    const Ease stepped = Ease::Stepped(AutoEaseType::SineInOut, 10);
    std::vector<float> seen;
    for (int i = 0; i <= 600; ++i) {
        const float value = stepped(static_cast<float>(i) / 600.0f);
        // Comparing with the last value alone is enough, since this curve only rises and no value
        // comes back later. Each inner step spans about 60 samples, so none is skipped.
        if (seen.empty() || seen.back() != value) seen.push_back(value);
    }
    EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
}  // namespace engine
