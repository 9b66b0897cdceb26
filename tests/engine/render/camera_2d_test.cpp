/*
 * Checks Camera2D's pixel-to-world mapping against hand-worked corners, then checks that
 * WorldToScreen inverts it for portrait and landscape views.
 */
#include "engine/render/camera_2d.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Applies to world units in the first test but to pixels in the round trip.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

TEST(Camera2D, ScreenCornersAndCentreMapToTheVisibleWorld) {
    // 540x960 pixels, 8 units tall: 0.5 wide per 1 tall, 4.5 units wide.
    const Camera2D camera({1, 2}, 4, {540, 960});
    ExpectNear(camera.ScreenToWorld({270, 480}), {1, 2});
    ExpectNear(camera.ScreenToWorld({0, 0}), {1 - 2.25f, 2 + 4});      // top-left: y up in world
    ExpectNear(camera.ScreenToWorld({540, 960}), {1 + 2.25f, 2 - 4});  // bottom-right
    // Half the height times the aspect ratio: 4 * 540 / 960 = 2.25.
    EXPECT_NEAR(camera.HalfWidth(), 2.25f, kTolerance);
    EXPECT_NEAR(camera.UnitsPerPixel(), 8.0f / 960.0f, kTolerance);
}

TEST(Camera2D, WorldToScreenUndoesScreenToWorld) {
    const Camera2D cameras[] = {
        Camera2D({0, 0}, 5, {540, 960}), Camera2D({-3.5f, 7}, 6.4f, {1080, 1920}),
        Camera2D({2, -1}, 2, {960, 540}),  // landscape
    };
    const Vec2 points[] = {{0, 0}, {13, 901}, {539, 1}, {270.5f, 480.25f}};
    // With the first camera, pixel (13, 901) lies 257 pixels left of and 421 below the centre; at
    // 10/960 units per pixel that is about (-2.677, -4.385) in the world.
    for (const Camera2D& camera : cameras) {
        for (Vec2 screen : points) {
            SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y);
            ExpectNear(camera.WorldToScreen(camera.ScreenToWorld(screen)), screen);
        }
    }
}

}  // namespace
}  // namespace engine
