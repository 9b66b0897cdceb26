/*
 * Checks the easing curves at their ends, at known points and in their shape. AutoEase is
 * addressed by type, either as a function from FromType or directly through Evaluate, while Ease
 * builds curves from a mode and parameters and has to agree with AutoEase where the parameters
 * match.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kEndTolerance = 1.0f / 1024.0f;  // expo and elastic miss their ends by 2^-10

TEST(AutoEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    struct Case {
        AutoEaseType type;
        bool offByAtMost2ToMinus10;
    };
    const Case cases[] = {
        {AutoEaseType::Linear, false},      {AutoEaseType::QuadIn, false},
        {AutoEaseType::QuadOut, false},     {AutoEaseType::QuadInOut, false},
        {AutoEaseType::CubeIn, false},      {AutoEaseType::CubeOut, false},
        {AutoEaseType::CubeInOut, false},   {AutoEaseType::BackIn, false},
        {AutoEaseType::BackOut, false},     {AutoEaseType::BackInOut, false},
        {AutoEaseType::ExpoIn, true},       {AutoEaseType::ExpoOut, true},
        {AutoEaseType::ExpoInOut, true},    {AutoEaseType::SineIn, false},
        {AutoEaseType::SineOut, false},     {AutoEaseType::SineInOut, false},
        {AutoEaseType::ElasticIn, true},    {AutoEaseType::ElasticOut, true},
        {AutoEaseType::ElasticInOut, true},
    };
    // Ties the table to the number of types: adding a type without a row here stops the build.
    static_assert(std::size(cases) == kAutoEaseTypeCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Easer ease = AutoEase::FromType(c.type);
        const float tolerance = c.offByAtMost2ToMinus10 ? kEndTolerance : 1e-6f;
        EXPECT_NEAR(ease(0.0f), 0.0f, tolerance);
        EXPECT_NEAR(ease(1.0f), 1.0f, tolerance);
        // The two halves of an InOut meet in the middle.
        EXPECT_NEAR(ease(0.5f - 1e-4f), ease(0.5f + 1e-4f), 0.01f);
    }
}

TEST(AutoEase, ValuesFollowTheFormulas) {
    struct Case {
        AutoEaseType type;
        float t;
        float expected;
    };
    // Worked by hand: QuadOut is 1 - 0.5² = 0.75, CubeOut 1 - 0.5³ = 0.875, QuadInOut 2 * 0.25² =
    // 0.125, and SineOut at a third is sin(30°) = 0.5. BackIn comes to about -0.088, below its
    // start.
    const Case cases[] = {
        {AutoEaseType::QuadOut, 0.5f, 0.75f},
        {AutoEaseType::QuadIn, 0.5f, 0.25f},
        {AutoEaseType::CubeIn, 0.5f, 0.125f},
        {AutoEaseType::CubeOut, 0.5f, 0.875f},
        {AutoEaseType::QuadInOut, 0.25f, 0.125f},
        {AutoEaseType::ExpoIn, 0.0f, 1.0f / 1024.0f},
        {AutoEaseType::SineOut, 1.0f / 3.0f, 0.5f},
        {AutoEaseType::SineInOut, 0.5f, 0.5f},
        {AutoEaseType::BackIn, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(AutoEase::Evaluate(c.type, c.t), c.expected, 1e-5f);
    }
}

TEST(AutoEase, BackInDipsAndElasticOutOvershoots) {
    // Both start on the wrong side of what is expected, so the scan over 1001 points has to move
    // them.
    float backMinimum = 1.0f;
    float elasticMaximum = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        backMinimum = std::min(backMinimum, AutoEase::Evaluate(AutoEaseType::BackIn, t));
        elasticMaximum = std::max(elasticMaximum, AutoEase::Evaluate(AutoEaseType::ElasticOut, t));
    }
    // With BackIn as t² * (2.70158t - 1.70158), the lowest point lies near t = 0.42, at about
    // -0.1.
    EXPECT_NEAR(backMinimum, -0.1f, 0.01f);
    EXPECT_GT(elasticMaximum, 1.1f);
    EXPECT_NEAR(AutoEase::Evaluate(AutoEaseType::ElasticOut, 0.9f), 1.0f, 0.01f) << "settles";
}

TEST(AutoEase, TypesOutsideTheTableAreLinear) {
    // 19 equals the number of types asserted above, so it tries the value right at the count, next
    // to a negative and a far larger one. Each must give back its input.
    for (const int raw : {0, 19, -1, 1000}) {
        SCOPED_TRACE(raw);
        const Easer ease = AutoEase::FromType(static_cast<AutoEaseType>(raw));
        EXPECT_FLOAT_EQ(ease(0.3f), 0.3f);
    }
}

TEST(Ease, ParameterisedFormsMatchTheTableAtTheTableParameters) {
    for (const float t : {0.1f, 0.4f, 0.5f, 0.8f}) {
        SCOPED_TRACE(t);
        // 1.70158 is the constant that also appears in the BackIn row of the formula test, so both
        // forms describe the same curve.
        EXPECT_NEAR(Ease::Back(EaseMode::In, 1.70158f)(t),
                    AutoEase::Evaluate(AutoEaseType::BackIn, t), 1e-6f);
        EXPECT_NEAR(Ease::Back(EaseMode::InOut, 1.70158f)(t),
                    AutoEase::Evaluate(AutoEaseType::BackInOut, t), 1e-5f);
        EXPECT_NEAR(Ease::Elastic(EaseMode::Out, 1.0f, 0.3f)(t),
                    AutoEase::Evaluate(AutoEaseType::ElasticOut, t), 1e-5f);
        EXPECT_FLOAT_EQ(Ease(AutoEaseType::QuadOut)(t),
                        AutoEase::Evaluate(AutoEaseType::QuadOut, t));
    }
    // At the middle, Out mirrors In: a parameter of 3 gives 1.25 and a parameter of 1 gives 1.0.
    EXPECT_GT(Ease::Back(EaseMode::Out, 3.0f)(0.5f), Ease::Back(EaseMode::Out, 1.0f)(0.5f))
        << "a larger overshoot swings further";
    // The permitted miss at the end is doubled along with the first parameter, to 2/1024.
    EXPECT_NEAR(Ease::Elastic(EaseMode::Out, 2.0f, 0.5f)(1.0f), 1.0f, 2.0f * kEndTolerance);
    EXPECT_FLOAT_EQ(Ease::Custom([](float t) { return t * 0.5f; })(0.5f), 0.25f);
}

}  // namespace
}  // namespace engine
