#include "shell/camera/landing_button_position_fixer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"

#include <array>

namespace shell {
namespace {

struct ButtonFit {
    double fromAspect;  // this fit holds from this aspect up; compared in double precision
    float scale;
    float lift;  // world units
};
// Widest screens first; the last row holds for every narrower one.
constexpr std::array<ButtonFit, 3> kButtonFits{{
    {0.75, 0.6612f, -0.35f},
    {0.6666666, 0.916f, -0.664f},
    {0.0, 1.0f, -1.5f},
}};

}  // namespace

void LandingButtonPositionFixer::Start() {
    const engine::Camera2D& camera =
        gameObject().engine().GetService<engine::RenderService>().MainCamera();
    const auto aspect = static_cast<double>(camera.Aspect());
    ButtonFit fit = kButtonFits.back();
    for (const ButtonFit& row : kButtonFits) {
        if (aspect >= row.fromAspect) {
            fit = row;
            break;
        }
    }
    transform().SetLocalScale(fit.scale);
    transform().SetLocalPosition({0, -camera.HalfHeight() + fit.scale - fit.lift, 0});
}

}  // namespace shell
