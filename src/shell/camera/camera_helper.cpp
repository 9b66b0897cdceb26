/*
 * Keeps one snapshot of the fitted camera for the whole program, which the getters read. Publish
 * overwrites all of it, and later changes to the camera do not show until the next Publish.
 * PublishIsIpad writes the tablet flag alone, for layout code that needs it before the fit is
 * finished.
 */
#include "shell/camera/camera_helper.h"

namespace shell {
namespace {

// The tablet thresholds are compared in double precision, as they are written: a 2:3 screen
// (0.6666...) is a phone, a 3:4 one (0.75) a tablet.
constexpr double kPortraitTabletAspectAbove = 0.6676666666666666;
// A 4:3 screen (1.333...) is a tablet, a 3:2 one (1.5) a phone.
constexpr double kLandscapeTabletAspectBelow = 1.499;

struct Geometry {
    float ortographicSize = 0;
    float width = 0;
    float height = 0;
    float aspect = 0;
    engine::Vec3 right, left, top, center, bottom;
    float dialogDownY = 0;
    float dialogUpY = 0;
    bool isPortrait = false;
    bool isIpad = false;
    std::optional<engine::Camera2D> currentCamera;
};

Geometry& State() {
    static Geometry geometry;
    return geometry;
}

}  // namespace

float CameraHelper::OrtographicSize() {
    return State().ortographicSize;
}
float CameraHelper::Width() {
    return State().width;
}
float CameraHelper::Height() {
    return State().height;
}
float CameraHelper::Aspect() {
    return State().aspect;
}
engine::Vec3 CameraHelper::Right() {
    return State().right;
}
engine::Vec3 CameraHelper::Left() {
    return State().left;
}
engine::Vec3 CameraHelper::Top() {
    return State().top;
}
engine::Vec3 CameraHelper::Center() {
    return State().center;
}
engine::Vec3 CameraHelper::Bottom() {
    return State().bottom;
}
float CameraHelper::DialogDownY() {
    return State().dialogDownY;
}
float CameraHelper::DialogUpY() {
    return State().dialogUpY;
}
bool CameraHelper::IsPortrait() {
    return State().isPortrait;
}
bool CameraHelper::IsIpad() {
    return State().isIpad;
}
// Returns a reference into the shared state, so one that is kept sees the next Publish and becomes
// empty on Reset.
const std::optional<engine::Camera2D>& CameraHelper::CurrentCamera() {
    return State().currentCamera;
}

bool CameraHelper::IsIpadAspect(float aspect) {
    const auto wide = static_cast<double>(aspect);
    // A square screen takes the landscape test and counts as a tablet, since 1 is below 1.499.
    return aspect < 1 ? wide > kPortraitTabletAspectAbove : wide < kLandscapeTabletAspectBelow;
}

void CameraHelper::PublishIsIpad(float aspect) {
    State().isIpad = IsIpadAspect(aspect);
}

void CameraHelper::Publish(const engine::Camera2D& camera) {
    Geometry& g = State();
    const engine::Rect view = camera.WorldBounds();
    const engine::Vec2 middle = camera.Position();
    g.currentCamera = camera;
    g.aspect = camera.Aspect();
    g.ortographicSize = camera.HalfHeight();
    g.height = view.height;
    g.width = view.width;
    g.right = {view.x + view.width, middle.y};
    g.left = {view.x, middle.y};
    g.top = {middle.x, view.y + view.height};
    g.center = {middle.x, middle.y};
    g.bottom = {middle.x, view.y};
    // Uses the bottom and height set above, so it must follow them. A view from -5 to 5 has height
    // 10, which gives -15 here and 15 for dialogUpY.
    g.dialogDownY = g.bottom.y - g.height;
    g.dialogUpY = g.top.y + g.height;
    g.isPortrait = g.aspect < 1;
    g.isIpad = IsIpadAspect(g.aspect);
}

void CameraHelper::Reset() {
    State() = {};
}

}  // namespace shell
