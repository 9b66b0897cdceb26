#pragma once
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace board {

// Moves the alpha of a sprite's colour to `alpha`; the tween dies with the sprite's object.
[[nodiscard]] engine::Tween SpriteAlphaTween(engine::SpriteRenderer& sprite, float alpha,
                                             float duration);

}  // namespace board
