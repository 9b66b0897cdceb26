/*
 * Puts two sprites on one shared material and checks that each modifier gives its sprite a
 * material of its own, then writes AlphaValue into that material's colour on each frame. The
 * shared material must keep its colour throughout, or fading one object would fade the others.
 */
#include "shell/effects/alpha_material_modifier.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(AlphaMaterialModifier, EachObjectFadesItsOwnMaterialFromTheValue) {
    engine::Materials::Reset();
    engine::Engine engine;
    engine::Materials& materials = engine::Materials::Instance();
    const engine::MaterialId shared = materials.Create("Glow", engine::kDefaultSpriteShader);
    materials.Get(shared)->SetColor(AlphaMaterialModifier::kColorProperty, {1, 0.5f, 0, 0.3f});
    std::array<AlphaMaterialModifier*, 2> modifiers{};
    std::array<engine::SpriteRenderer*, 2> sprites{};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject& object = engine.CreateGameObject("Glow");
        sprites[i] = &object.AddComponent<engine::SpriteRenderer>();
        sprites[i]->SetSharedMaterial(shared);
        modifiers[i] = &object.AddComponent<AlphaMaterialModifier>();
    }
    // Already true before a frame has run: adding the component is enough to swap the material.
    ASSERT_NE(sprites[0]->SharedMaterial(), shared);
    ASSERT_NE(sprites[0]->SharedMaterial(), sprites[1]->SharedMaterial());
    const auto colorOf = [&materials](const engine::SpriteRenderer& sprite) {
        return *materials.Get(sprite.SharedMaterial())
                    ->GetColor(AlphaMaterialModifier::kColorProperty);
    };
    // Red, green and blue come from the shared material, but its alpha of 0.3 is replaced by the
    // starting value 1.
    EXPECT_EQ(colorOf(*sprites[0]), (engine::Color{1, 0.5f, 0, 1})) << "starts opaque";
    modifiers[0]->AlphaValue = 0.25f;
    // The new value reaches the material with the next frame.
    engine.StepFrames(1, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(colorOf(*sprites[0]).a, 0.25f);
    EXPECT_FLOAT_EQ(colorOf(*sprites[1]).a, 1.0f);
    EXPECT_FLOAT_EQ(materials.Get(shared)->GetColor(AlphaMaterialModifier::kColorProperty)->a,
                    0.3f);
    engine::Materials::Reset();
}

}  // namespace
}  // namespace shell
