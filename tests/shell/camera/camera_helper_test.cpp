/*
 * Checks the static camera state that other shell code reads: the tablet flag worked out from an
 * aspect, and the edge points, dialog heights and aspect taken from a published camera.
 */
#include "shell/camera/camera_helper.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct TabletCase {
    const char* name;
    float aspect;
    bool isIpad;
};
// The rows close in on the limits from both sides: 2:3 (0.66667) is a phone and 0.6677 a tablet,
// then 1.499 is a tablet and 1.5 a phone.
const TabletCase kTabletCases[] = {
    {"9:16 phone", 9.0f / 16.0f, false},
    {"2:3 phone", 2.0f / 3.0f, false},
    {"just past the portrait threshold", 0.6677f, true},
    {"3:4 tablet", 0.75f, true},
    {"4:3 tablet turned", 4.0f / 3.0f, true},
    // 1.499 as a float lies just under 1.499 as a double: a tablet.
    {"the landscape threshold as a float", 1.499f, true},
    {"3:2 turned", 1.5f, false},
    {"16:9 phone turned", 16.0f / 9.0f, false},
};

TEST(CameraHelper, TabletFlagByAspect) {
    for (const TabletCase& c : kTabletCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CameraHelper::IsIpadAspect(c.aspect), c.isIpad);
    }
}

TEST(CameraHelper, PublishesTheViewportPoints) {
    CameraHelper::Reset();
    // 4 units high, 2 wide, centred on (1, 2).
    CameraHelper::Publish(engine::Camera2D({1, 2}, 2, {100, 200}));
    // A half height of 2 on a 100 x 200 screen gives a half width of 1, so the right edge is at 1
    // + 1 = 2 and the top at 2 + 2 = 4.
    EXPECT_EQ(CameraHelper::Right(), (engine::Vec3{2, 2}));
    EXPECT_EQ(CameraHelper::Left(), (engine::Vec3{0, 2}));
    EXPECT_EQ(CameraHelper::Top(), (engine::Vec3{1, 4}));
    EXPECT_EQ(CameraHelper::Center(), (engine::Vec3{1, 2}));
    EXPECT_EQ(CameraHelper::Bottom(), (engine::Vec3{1, 0}));
    // The dialog heights lie one full screen height beyond the edges: 0 - 4 = -4 below and 4 + 4 =
    // 8 above.
    EXPECT_FLOAT_EQ(CameraHelper::DialogDownY(), -4);
    EXPECT_FLOAT_EQ(CameraHelper::DialogUpY(), 8);
    EXPECT_FLOAT_EQ(CameraHelper::Aspect(), 0.5f);
    CameraHelper::Reset();
    EXPECT_FALSE(CameraHelper::CurrentCamera().has_value());
    EXPECT_FLOAT_EQ(CameraHelper::Height(), 0);
}

}  // namespace
}  // namespace shell
