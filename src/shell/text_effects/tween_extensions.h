#pragma once
#include "engine/tween/tween.h"
#include "engine/util/math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {

// Tweens whose target is the thing tweened; each dies with the target's object and reads its
// start value when it starts.
struct TweenExtensions final {
    // The alpha of every sprite and label under `group` (the group's own included), together.
    [[nodiscard]] static engine::Tween FadeGroup(engine::GameObject& group, float alpha,
                                                 float duration);
    [[nodiscard]] static engine::Tween ColorImage(engine::SpriteRenderer& image, engine::Color to,
                                                  float duration);
    [[nodiscard]] static engine::Tween FadeImage(engine::SpriteRenderer& image, float alpha,
                                                 float duration);
    [[nodiscard]] static engine::Tween FadeText(engine::TextLabel& text, float alpha,
                                                float duration);
};

}  // namespace shell
