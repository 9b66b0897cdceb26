#pragma once
#include "engine/platform/window.h"
#include "engine/render/draw_command.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/sprite.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace test {

struct OffscreenGl {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;  // declared last: it goes before the context
};

// A hidden window of that size with its renderer; none when no GL context can be made here.
inline std::optional<OffscreenGl> MakeOffscreenGl(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    auto window =
        engine::Window::Create({.title = "test", .width = width, .height = height, .hidden = true});
    if (!window) return std::nullopt;
    return OffscreenGl{std::move(window), engine::GlRenderer::Create()};
}

// A command drawing `sprite` unrotated and unscaled at `position`.
inline engine::DrawCommand SpriteAt(const engine::Sprite& sprite, engine::Vec2 position, int layer,
                                    std::uint64_t sequence) {
    engine::DrawCommand command;
    command.texture = sprite.texture;
    command.uv = sprite.UvRect();
    command.size = sprite.WorldSize();
    command.pivot = sprite.pivot;
    command.transform = engine::Affine2D::FromTRS(position, 0, {1, 1});
    command.sortingLayer = layer;
    command.sequence = sequence;
    return command;
}

}  // namespace test
