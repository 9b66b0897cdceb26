#include "engine/render/render_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A window-like render service over the null backend, showing one sprite.
struct Fixture {
    Fixture() {
        auto made = std::make_unique<NullRenderer>();
        renderer = made.get();
        render.UseRenderer(std::move(made), {540, 960});
        render.SetRenderEveryFrame(true);
    }
    Engine engine;
    RenderService& render = engine.GetService<RenderService>();
    NullRenderer* renderer = nullptr;  // owned by the render service
    SpriteRenderer& sprite = engine.CreateGameObject("cube").AddComponent<SpriteRenderer>(
        Sprite::Whole(static_cast<TextureId>(7), 50, 50, 100.0f));
};

TEST(RenderService, AStillFrameIsNotDrawnAgain) {
    Fixture f;
    f.engine.Step(kFrame);
    EXPECT_TRUE(f.render.DrewLastFrame());
    EXPECT_EQ(f.renderer->FrameCount(), 1);
    f.engine.StepFrames(3, kFrame);
    EXPECT_FALSE(f.render.DrewLastFrame());
    EXPECT_EQ(f.renderer->FrameCount(), 1);
}

TEST(RenderService, AnyChangeToThePictureDrawsTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
    };
    const Case cases[] = {
        {"a moved object",
         [](Fixture& f) {
             f.sprite.transform().SetLocalPosition({1, 0, 0});
         }},
        {"a tint",
         [](Fixture& f) {
             f.sprite.SetColor({1, 0, 0, 1});
         }},
        {"a hidden object", [](Fixture& f) { f.sprite.gameObject().SetActive(false); }},
        {"a new object",
         [](Fixture& f) {
             f.engine.CreateGameObject("more").AddComponent<SpriteRenderer>(
                 Sprite::Whole(static_cast<TextureId>(8), 10, 10, 100.0f));
         }},
        {"the camera", [](Fixture& f) { f.render.MainCamera().SetHalfHeight(7); }},
        {"the clear colour", [](Fixture& f) { f.render.SetClearColor(Color::White()); }},
        {"a resize",
         [](Fixture& f) {
             f.render.SetDrawableSize({600, 900});
         }},
        {"an expose", [](Fixture& f) { f.render.RequestRedraw(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.engine.StepFrames(2, kFrame);
        ASSERT_EQ(f.renderer->FrameCount(), 1);
        c.change(f);
        f.engine.Step(kFrame);
        EXPECT_TRUE(f.render.DrewLastFrame());
        EXPECT_EQ(f.renderer->FrameCount(), 2);
        f.engine.Step(kFrame);
        EXPECT_EQ(f.renderer->FrameCount(), 2);
    }
}

}  // namespace
}  // namespace engine
