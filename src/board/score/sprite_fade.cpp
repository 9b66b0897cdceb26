/*
 * Builds an alpha tween that reaches its sprite through a handle on each read and write.
 */
#include "board/score/sprite_fade.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"

namespace board {

engine::Tween SpriteAlphaTween(engine::SpriteRenderer& sprite, float alpha, float duration) {
    const engine::Handle<engine::SpriteRenderer> handle(sprite);
    return engine::AlphaTween(
               [handle] {
                   const engine::SpriteRenderer* renderer = handle.Get();
                   // With the sprite gone the getter still has to return a colour, so it gives
                   // white; the setter below then writes nothing.
                   return renderer != nullptr ? renderer->GetColor() : engine::Color::White();
               },
               [handle](engine::Color color) {
                   if (engine::SpriteRenderer* renderer = handle.Get()) renderer->SetColor(color);
               },
               alpha, duration)
        .BindTo(sprite.gameObject());
}

}  // namespace board
