/*
 * Sets the local x scale once so the sprite's world width equals CameraHelper::Width(): with width
 * 7, AssetWidth 350 and parent scale 2, x is 7 * (100 / 350) / 2 = 1.
 */
#include "shell/camera/dynamic_scaler.h"

#include "engine/core/game_object.h"
#include "shell/camera/camera_helper.h"

namespace shell {
namespace {
constexpr float kPixelsPerUnit = 100;
}  // namespace

void DynamicScaler::Start() {
    engine::Transform& own = transform();
    const engine::GameObject* parent = gameObject().Parent();
    const float parentScaleX = parent != nullptr ? parent->transform().LossyScale().x : 1.0f;
    const float x = CameraHelper::Width() * (kPixelsPerUnit / AssetWidth) / parentScaleX;
    own.SetLocalScale({x, own.LocalScale().y, 1});
}

}  // namespace shell
