/*
 * Checks curve points, handles and the cached length against shapes simple enough to work out by
 * hand. Anchors are components made by the curve, and each pair of neighbours forms a segment
 * whose degree depends on the handles set. The length is measured on demand and kept until the
 * curve is dirty. Adding, removing or closing acts on the curve directly, while a moved anchor is
 * noticed when a frame is stepped.
 */
#include "shell/curves/bezier_curve.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "shell/curves/bezier_point.h"

#include <gtest/gtest.h>

#include <array>

namespace shell {
namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Fixture {
    // Must stay above curve: members are initialised in this order, and the curve is created from
    // the engine, which also owns it.
    engine::Engine engine;
    BezierCurve& curve = engine.CreateGameObject("Curve").AddComponent<BezierCurve>();
};

TEST(BezierCurve, TwoAnchorsWithoutHandlesMeetHalfWay) {
    Fixture f;
    f.curve.AddPointAt({0, 0, 0});
    f.curve.AddPointAt({4, 2, 0});
    ExpectNear(f.curve.GetPointAt(0.5f), {2, 1, 0});
    // The length of the straight line: 4 x 4 + 2 x 2 = 20 under the root, about 4.47214.
    EXPECT_NEAR(f.curve.length(), std::sqrt(20.0f), 1e-4f);
}

TEST(BezierCurve, EndsOfTheParameterGiveTheEndAnchors) {
    Fixture f;
    f.curve.AddPointAt({0, 0, 0}).SetHandle2({1, 3, 0});
    f.curve.AddPointAt({2, 0, 0});
    f.curve.AddPointAt({5, 1, 0});
    struct Case {
        float t;
        Vec3 expected;
    };
    // Parameters outside 0 to 1 give the nearer end anchor. The handle on the first anchor bends
    // the curve but must not shift its ends.
    for (const Case& c : std::array<Case, 4>{
             {{-0.5f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {1.0f, {5, 1, 0}}, {2.0f, {5, 1, 0}}}}) {
        SCOPED_TRACE(c.t);
        ExpectNear(f.curve.GetPointAt(c.t), c.expected);
    }
}

TEST(BezierCurve, SegmentDegreeFollowsTheHandlesThatAreSet) {
    Fixture f;
    BezierPoint& a = f.curve.AddPointAt({0, 0, 0});
    BezierPoint& b = f.curve.AddPointAt({4, 0, 0});
    // Broken keeps the two handles of an anchor independent; a connected anchor would mirror the
    // one being set, and that would raise the degree of other segments.
    a.handleStyle = HandleStyle::Broken;
    b.handleStyle = HandleStyle::Broken;
    ExpectNear(BezierCurve::GetPoint(a, b, 0.25f), {1, 0, 0});
    // Straight lines are not clamped.
    ExpectNear(BezierCurve::GetPoint(a, b, 1.5f), {6, 0, 0});
    a.SetHandle2({0, 4, 0});
    ExpectNear(BezierCurve::GetPoint(a, b, 0.5f),
               BezierCurve::GetQuadraticCurvePoint({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, 0.5f));
    // One handle makes the segment quadratic: half of (0, 4) plus a quarter of (4, 0) is (1, 2).
    ExpectNear(BezierCurve::GetPoint(a, b, 0.5f), {1, 2, 0});
    b.SetHandle1({0, 4, 0});  // world (4, 4)
    // Two handles make it cubic: 3/8 of (0, 4), 3/8 of (4, 4) and 1/8 of (4, 0) add up to (2, 3).
    ExpectNear(BezierCurve::GetPoint(a, b, 0.5f), {2, 3, 0});
    // Curves clamp their parameter.
    ExpectNear(BezierCurve::GetPoint(a, b, 1.5f), {4, 0, 0});
}

TEST(BezierCurve, HandlesFollowTheAnchorsStyle) {
    Fixture f;
    BezierPoint& connected = f.curve.AddPointAt({0, 0, 0});
    connected.SetHandle1({1, 2, 0});
    // A new anchor is connected, so setting one handle writes its mirror image into the other.
    ExpectNear(connected.handle2(), {-1, -2, 0});
    EXPECT_EQ(connected.handleStyle, HandleStyle::Connected);

    BezierPoint& none = f.curve.AddPointAt({3, 0, 0});
    none.handleStyle = HandleStyle::None;
    none.SetHandle1({1, 1, 0});
    // Setting a handle on an anchor without any turns the style to Broken, so the other handle
    // stays at zero.
    EXPECT_EQ(none.handleStyle, HandleStyle::Broken);
    ExpectNear(none.handle2(), {0, 0, 0});
    // Handles read in world space through the anchor's transform.
    none.transform().SetLocalScale(2.0f);
    // The anchor's position plus the scaled handle: (3, 0) + 2 x (1, 1) = (5, 2). Setting goes the
    // other way: ((3, 4) - (3, 0)) / 2 = (0, 2).
    ExpectNear(none.globalHandle1(), {5, 2, 0});
    none.SetGlobalHandle2({3, 4, 0});
    ExpectNear(none.handle2(), {0, 2, 0});
}

TEST(BezierCurve, MovingAnAnchorMeasuresTheLengthAgainOnce) {
    Fixture f;
    f.curve.AddPointAt({0, 0, 0});
    BezierPoint& end = f.curve.AddPointAt({3, 0, 0});
    EXPECT_NEAR(f.curve.length(), 3.0f, 1e-5f);
    EXPECT_FALSE(f.curve.dirty());
    f.engine.StepFrames(1);
    EXPECT_FALSE(f.curve.dirty()) << "nothing moved";

    // Moving the transform does not tell the curve. The anchor reports it in its next frame, so a
    // length read before that is the old one.
    end.transform().SetPosition({3, 4, 0});
    EXPECT_NEAR(f.curve.length(), 3.0f, 1e-5f) << "the cache holds until the anchor's frame";
    f.engine.StepFrames(1);
    EXPECT_TRUE(f.curve.dirty());
    // Reading the length measures it again, 5 for the 3-4-5 triangle, and clears the dirty flag.
    EXPECT_NEAR(f.curve.length(), 5.0f, 1e-5f);
    EXPECT_FALSE(f.curve.dirty());
    f.engine.StepFrames(1);
    EXPECT_FALSE(f.curve.dirty()) << "measured once, then at rest";
}

TEST(BezierCurve, ClosedCurveAddsItsClosingSegment) {
    Fixture f;
    f.curve.AddPointAt({0, 0, 0});
    f.curve.AddPointAt({3, 0, 0});
    f.curve.AddPointAt({3, 4, 0});
    EXPECT_NEAR(f.curve.length(), 7.0f, 1e-4f);
    f.curve.SetClose(true);
    // Closing marks the curve at once, without a frame. The new side from (3, 4) back to the start
    // adds 5 to 3 + 4.
    EXPECT_TRUE(f.curve.dirty());
    EXPECT_NEAR(f.curve.length(), 12.0f, 1e-4f);
    // Past the last regular share the closing segment is walked: 0.9 of 12 is 3.8 of its 5 back
    // from (3, 4) toward the first anchor.
    ExpectNear(f.curve.GetPointAt(0.9f), {0.72f, 0.96f, 0}, 1e-3f);
}

TEST(BezierCurve, AnchorsJoinAndLeaveCurves) {
    Fixture f;
    BezierPoint& a = f.curve.AddPointAt({0, 0, 0});
    BezierPoint& b = f.curve.AddPointAt({1, 0, 0});
    EXPECT_EQ(a.gameObject().Name(), "Point 0");
    EXPECT_EQ(b.gameObject().Name(), "Point 1");
    EXPECT_EQ(f.curve.GetPointIndex(b), 1);
    auto& other = f.engine.CreateGameObject("Other").AddComponent<BezierCurve>();
    // One call moves the anchor from its old curve to the new one. After that the old curve
    // answers -1 for it, and an index past the end gives null.
    b.SetCurve(&other);
    EXPECT_EQ(f.curve.pointCount(), 1);
    EXPECT_EQ(f.curve.GetPointIndex(b), -1);
    EXPECT_EQ(other[0], &b);
    EXPECT_EQ(f.curve[5], nullptr);
}

TEST(BezierCurve, ArrayFormIsTheBernsteinSum) {
    const std::array<Vec3, 3> quadratic{{{0, 0, 0}, {0, 4, 0}, {4, 0, 0}}};
    ExpectNear(BezierCurve::GetPoint(quadratic, 0.5f), {1, 2, 0});
    // The array form clamps its parameter as well: 3 counts as 1 and gives the last point.
    ExpectNear(BezierCurve::GetPoint(quadratic, 3.0f), {4, 0, 0});
    const std::array<Vec3, 4> cubic{{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}};
    ExpectNear(BezierCurve::GetPoint(cubic, 0.5f),
               BezierCurve::GetCubicCurvePoint(cubic[0], cubic[1], cubic[2], cubic[3], 0.5f));
    // The number chosen comes first, then the size of the set: 4! / (2! x 2!) = 6.
    EXPECT_DOUBLE_EQ(BezierCurve::BinomialCoefficient(2, 4), 6.0);
    EXPECT_DOUBLE_EQ(BezierCurve::Factoral(0), 1.0);
    EXPECT_DOUBLE_EQ(BezierCurve::Factoral(5), 120.0);
}

TEST(BezierCurve, RemovingAnAnchorMeasuresTheLengthAgain) {
    Fixture f;
    f.curve.AddPointAt({0, 0, 0});
    f.curve.AddPointAt({3, 0, 0});
    BezierPoint& last = f.curve.AddPointAt({3, 4, 0});
    EXPECT_NEAR(f.curve.length(), 7.0f, 1e-4f);
    f.curve.RemovePoint(last);
    EXPECT_TRUE(f.curve.dirty());
    EXPECT_NEAR(f.curve.length(), 3.0f, 1e-4f);
    // With the last anchor gone only the side from 0 to 3 is left, so halfway is 1.5; shares kept
    // from the old length of 7 would give another point.
    ExpectNear(f.curve.GetPointAt(0.5f), {1.5f, 0, 0});
}

}  // namespace
}  // namespace shell
