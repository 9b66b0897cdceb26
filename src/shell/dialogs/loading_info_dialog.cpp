/*
 * Fits the panel's sprites to the camera's view, whose height is twice the half height and whose
 * width follows from the aspect.
 */
#include "shell/dialogs/loading_info_dialog.h"

#include "engine/core/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite_renderer.h"

namespace shell {

void LoadingInfoDialog::Init(const engine::Camera2D& camera) {
    const float height = 2 * camera.HalfHeight();
    const float width = height * camera.Aspect();
    engine::SpriteRenderer* background = BackgroundSpriteRenderer.Get();
    if (background != nullptr) {
        engine::Transform& shape = background->transform();
        shape.SetPosition({0, 0, shape.Position().z});
        if (SingleImage) {
            // One factor for both axes keeps the picture's proportions: a view 5.12 units wide
            // gives a scale of 0.5.
            shape.SetLocalScale(width / kSingleImageWidth);
            return;
        }
        shape.SetLocalScale({width, height, 1});
    }
    if (engine::SpriteRenderer* bottom = BottomSpriteRenderer.Get()) {
        engine::Transform& shape = bottom->transform();
        const engine::Vec2 centre = camera.Position();
        shape.SetPosition(
            {shape.Position().x, centre.y - camera.HalfHeight() + kBottomRise, shape.Position().z});
        // The stretch is 1 / 0.07, so the 0.07-unit strip ends up exactly as wide as the view.
        shape.SetLocalScale({width * kBottomStretch, 1, 1});
    }
}

}  // namespace shell
