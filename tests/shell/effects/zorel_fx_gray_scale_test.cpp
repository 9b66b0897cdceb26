/*
 * Checks that the grey effect copies its GrayScaleMaterial once, puts the copy on the sprite, and
 * writes alpha and effect amount into the copy alone. The values are applied at Start and again at
 * each enable, so the tests step once for Start and then switch the component off and on. With no
 * material to copy, the sprite must keep the one it has.
 */
#include "shell/effects/zorel_fx_gray_scale.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/color_effect.h"
#include "engine/render/materials.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

class GrayScaleTest : public ::testing::Test {
protected:
    GrayScaleTest() { engine::Materials::Reset(); }
    ~GrayScaleTest() override { engine::Materials::Reset(); }

    void Step() { engine.Step(1.0f / 60.0f); }

    engine::Engine engine;
};

TEST_F(GrayScaleTest, CopiesItsMaterialOnceAndAppliesOnStartAndEveryEnable) {
    engine::Materials& materials = engine::Materials::Instance();
    const engine::MaterialId source = materials.Create("Grey", engine::kGrayScaleShader);
    engine::GameObject& object = engine.CreateGameObject("locked");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& grey = object.AddComponent<ZorelFxGrayScale>();
    grey.GrayScaleMaterial = source;
    grey.CurrentSpriteRenderer = renderer;
    // Set before Start has run, so the amount has to be kept and written once the copy exists.
    grey.SetEffectAmount(0.5f);
    Step();  // Start

    ASSERT_TRUE(grey.TempMaterial().has_value());
    const engine::MaterialId copy = *grey.TempMaterial();
    EXPECT_NE(copy, source);
    EXPECT_EQ(renderer.SharedMaterial(), copy);
    const engine::Material& material = *materials.Get(copy);
    EXPECT_EQ(material.Shader(), engine::kGrayScaleShader);
    // Alpha was left alone, and an opaque sprite is written as 0 because the property holds 1 -
    // alpha.
    EXPECT_EQ(material.GetFloat(engine::kAlphaProperty), 0.0f);
    EXPECT_EQ(material.GetFloat(engine::kEffectAmountProperty), 0.5f);
    // The source must not even gain the property, as other objects may copy from it.
    EXPECT_FALSE(materials.Get(source)->HasProperty(engine::kEffectAmountProperty));

    grey.SetEnabled(false);
    grey.SetAlpha(0.4f);
    grey.SetEffectAmount(1.0f);
    // Enabling writes the values set while the component was off, into the same copy: alpha 0.4
    // becomes 1 - 0.4 = 0.6.
    grey.SetEnabled(true);
    EXPECT_EQ(grey.TempMaterial(), copy);
    EXPECT_FLOAT_EQ(*material.GetFloat(engine::kAlphaProperty), 0.6f);
    EXPECT_EQ(material.GetFloat(engine::kEffectAmountProperty), 1.0f);
}

TEST_F(GrayScaleTest, WithoutAMaterialToCopyTheSpriteKeepsItsOwnAndThatIsSaidOnce) {
    engine::LogCapture log;
    const engine::MaterialId own = engine::Materials::Instance().Create("own", "Sprites/Default");
    engine::GameObject& object = engine.CreateGameObject("plain");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSharedMaterial(own);
    auto& grey = object.AddComponent<ZorelFxGrayScale>();
    grey.CurrentSpriteRenderer = renderer;
    Step();
    grey.SetEnabled(false);
    grey.SetEnabled(true);
    EXPECT_FALSE(grey.TempMaterial().has_value());
    EXPECT_EQ(renderer.SharedMaterial(), own);
    // Start and the second enable both find no material, yet the warning comes only once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no GrayScaleMaterial"));
}

}  // namespace
}  // namespace shell
