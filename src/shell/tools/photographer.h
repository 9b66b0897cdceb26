#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/image.h"

#include <optional>
#include <string_view>

namespace engine {
class RenderService;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// Takes pictures of the game. Capture draws the current scene once and reads its pixels (the
// command line's screenshots go through it). TakeShot turns the picture into a sprite on
// BackgroundDisplayer and then destroys every object tagged "ToBePhotographed" and itself, so a
// still background costs one sprite instead of its many parts.
class Photographer final : public engine::Component {
public:
    static constexpr std::string_view kTextureName = "PhotoBackgroundTexture";
    static constexpr std::string_view kPhotographedTag = "ToBePhotographed";
    static constexpr float kPixelsPerUnit = 100.0f;

    // None (after a log line) when the renderer has no pixels (headless).
    [[nodiscard]] static std::optional<engine::Image> Capture(engine::RenderService& render);

    void TakeShot();

    engine::Handle<engine::SpriteRenderer> BackgroundDisplayer;
};

}  // namespace shell
