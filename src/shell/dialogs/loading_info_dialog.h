#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// A full-screen information panel (not a Dialog) whose sprites are fitted to a camera by Init.
class LoadingInfoDialog final : public engine::Component {
public:
    static constexpr float kSingleImageWidth = 10.24f;  // the single picture's drawn width
    static constexpr float kBottomRise = 1.5f;
    static constexpr float kBottomStretch = 14.285714f;  // the bottom strip is 0.07 units wide

    void Init(const engine::Camera2D& camera);

    engine::Handle<engine::SpriteRenderer> BackgroundSpriteRenderer;
    engine::Handle<engine::SpriteRenderer> BottomSpriteRenderer;
    engine::Handle<engine::GameObject> Content;
    bool SingleImage = false;
};

}  // namespace shell
