/*
 * Scales a page to the height left under the top panel, places its container, then reports the
 * resulting width to the listener. All of it happens once, at the start.
 */
#include "map/page/map_page_sizer.h"

#include "engine/core/game_object.h"
#include "shell/camera/camera_helper.h"
#include "shell/camera/camera_sizer.h"

namespace map {

float MapPageSizer::PageScale(float width, float height, float desiredWidth, float topPanel) {
    // With width 10, desired width 5, panel 1 and height 20, the panel takes 2 * 2 * 1 = 4,
    // leaving 16 / 14.52, about 1.1.
    return (height - (width / desiredWidth) * 2.0f * topPanel) / PageHeight;
}

void MapPageSizer::Start() {
    const shell::CameraSizer* sizer = CurrentCameraSizer.Get();
    if (sizer == nullptr) return;
    const float width = shell::CameraHelper::Width();
    const float height = shell::CameraHelper::Height();
    const float desired = sizer->Fields().DesiredWidth;
    const float top = sizer->Fields().HeightOfTopPanel;
    const float scale = PageScale(width, height, desired, top);
    // A screen too short for the panel leaves container, width and listener untouched.
    if (scale <= 0.0f) return;
    if (engine::GameObject* container = Container.Get()) {
        container->transform().SetLocalScale(scale);
        container->transform().SetLocalPosition({0.0f, top / (width / desired) - OffsetTop, 0.0f});
    }
    CurrentWidth = width / scale;
    if (AfterResize) AfterResize(CurrentWidth);
}

}  // namespace map
