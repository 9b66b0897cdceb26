#pragma once
#include "engine/render/camera_2d.h"
#include "engine/util/math.h"

#include <optional>

namespace shell {

// The camera geometry of the current scene in world units, written by every camera fit and read
// anywhere (dialogs, scrollers, the map, the board). Zero and false until the first fit of the
// run; Reset clears it between tests.
class CameraHelper final {
public:
    // Half the visible height.
    [[nodiscard]] static float OrtographicSize();
    [[nodiscard]] static float Width();
    [[nodiscard]] static float Height();
    // Width / height.
    [[nodiscard]] static float Aspect();
    // The middles of the right, left, top and bottom edges, and the centre of the view.
    [[nodiscard]] static engine::Vec3 Right();
    [[nodiscard]] static engine::Vec3 Left();
    [[nodiscard]] static engine::Vec3 Top();
    [[nodiscard]] static engine::Vec3 Center();
    [[nodiscard]] static engine::Vec3 Bottom();
    // One screen height below the bottom edge: where dialogs leave to.
    [[nodiscard]] static float DialogDownY();
    // One screen height above the top edge.
    [[nodiscard]] static float DialogUpY();
    [[nodiscard]] static bool IsPortrait();
    // The tablet flag: a screen wider than a phone's for its orientation.
    [[nodiscard]] static bool IsIpad();
    // A copy of the camera as it was last fitted; none before the first fit.
    [[nodiscard]] static const std::optional<engine::Camera2D>& CurrentCamera();

    // Whether a screen of this aspect (width / height) counts as a tablet.
    [[nodiscard]] static bool IsIpadAspect(float aspect);
    // Sets the tablet flag for the aspect about to be fitted, so the layout reads this screen's.
    static void PublishIsIpad(float aspect);
    // Writes the whole geometry of the camera just fitted.
    static void Publish(const engine::Camera2D& camera);
    static void Reset();
};

}  // namespace shell
