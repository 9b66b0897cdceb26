/*
 * Draws the scene to an image and can replace a set of objects with that image. Capture renders a
 * frame and reads it back. TakeShot calls it, puts the picture on the displayer scaled to the
 * camera's height, then destroys the tagged objects and finally its own, so it serves for one
 * shot.
 */
#include "shell/tools/photographer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"

#include <functional>
#include <vector>

namespace shell {
namespace {

// Collects the outermost tagged objects below `object`. It doesn't test `object` itself, so
// TakeShot checks the roots before calling it.
void GatherTagged(const engine::GameObject& object, std::string_view tag,
                  std::vector<engine::GameObject*>& found) {
    for (const auto& child : object.Children()) {
        if (child->CompareTag(tag)) {
            found.push_back(child.get());
            continue;  // its children go with it
        }
        GatherTagged(*child, tag, found);
    }
}

}  // namespace

std::optional<engine::Image> Photographer::Capture(engine::RenderService& render) {
    if (!render.GetRenderer().HasPixels()) {
        engine::LogError("photographer: no GL renderer (headless), so there is no picture");
        return std::nullopt;
    }
    // Drawn afresh, so the pixels show the scene as it is now and not as it was in the last frame.
    render.RenderFrame();
    std::optional<engine::Image> image = render.GetRenderer().ReadPixels();
    if (!image) engine::LogError("photographer: the renderer gave no pixels");
    return image;
}

void Photographer::TakeShot() {
    engine::Engine& engine = gameObject().engine();
    auto& render = engine.GetService<engine::RenderService>();
    if (const std::optional<engine::Image> picture = Capture(render)) {
        if (engine::SpriteRenderer* displayer = BackgroundDisplayer.Get()) {
            const engine::TextureId texture =
                render.GetRenderer().CreateTexture(*picture, kTextureName);
            displayer->SetSprite(
                engine::Sprite::Whole(texture, picture->width, picture->height, kPixelsPerUnit));
            // Makes the sprite as tall as the camera's view. With a half height of 5 and a picture
            // 2000 pixels high, the sprite is 20 units tall at scale 1 and the view 10, so the
            // scale is 2 * 5 * 100 / 2000 = 0.5.
            const float scale = 2 * render.MainCamera().HalfHeight() * kPixelsPerUnit /
                                static_cast<float>(picture->height);
            displayer->transform().SetLocalScale(scale);
        }
    }
    // The objects are listed first and destroyed afterwards, so the trees don't change while they
    // are walked.
    std::vector<engine::GameObject*> tagged;
    for (const auto& root : engine.Roots()) {
        if (root->CompareTag(kPhotographedTag)) {
            tagged.push_back(root.get());
        } else {
            GatherTagged(*root, kPhotographedTag, tagged);
        }
    }
    for (engine::GameObject* object : tagged)
        engine::Destroy(*object);
    engine::Destroy(gameObject());
}

}  // namespace shell
