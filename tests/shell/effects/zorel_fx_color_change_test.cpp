/*
 * Checks that a colour change makes one material for its sprite renderer, keeps writing its values
 * into that same material, and takes it along when it is destroyed. Nothing can be made until
 * CurrentSpriteRenderer is set, so the tests set the renderer and the fields first and then call
 * CallUpdate. The last test combines the effect with a SpriteMask, which needs its stencil values
 * on the very material the effect has put on the sprite.
 */
#include "shell/effects/zorel_fx_color_change.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/color_effect.h"
#include "engine/render/materials.h"
#include "engine/render/sprite_renderer.h"
#include "shell/masking/sprite_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

class ColorChangeTest : public ::testing::Test {
protected:
    // Materials and stencil ids are shared by the whole process and not owned by the engine
    // member, so each test has to start them afresh.
    ColorChangeTest() {
        engine::Materials::Reset();
        SpriteMask::ResetStencilIds();
    }
    ~ColorChangeTest() override { engine::Materials::Reset(); }

    // A sprite with a colour change pointed at its renderer (already applied once).
    ZorelFxColorChange& AddRecoloured(const std::string& name,
                                      engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine.CreateGameObject(name, parent);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        auto& change = object.AddComponent<ZorelFxColorChange>();
        change.CurrentSpriteRenderer = renderer;
        // The update that Awake made inside AddComponent found no renderer and did nothing; this
        // call is the one that makes the material.
        change.CallUpdate();
        return change;
    }
    static const engine::Material& MaterialOf(const ZorelFxColorChange& change) {
        // Needs a change that already has its material, since neither the optional nor the
        // looked-up pointer is checked.
        return *engine::Materials::Instance().Get(*change.TempMaterial());
    }
    static engine::MaterialId RendererMaterial(const ZorelFxColorChange& change) {
        return change.CurrentSpriteRenderer.Get()->SharedMaterial();
    }
    void Step() { engine.Step(1.0f / 60.0f); }

    engine::Engine engine;
};

TEST_F(ColorChangeTest, MakesOneMaterialOnFirstUseAndWritesTheValues) {
    ZorelFxColorChange& change = AddRecoloured("ball");
    ASSERT_TRUE(change.TempMaterial().has_value());
    const engine::MaterialId first = *change.TempMaterial();
    EXPECT_EQ(RendererMaterial(change), first);
    EXPECT_EQ(MaterialOf(change).Shader(), engine::kColorChangeShader);
    struct Expected {
        std::string_view property;
        float value;
    };
    // Alpha 1, the default, writes 0: the shader reads it as transparency.
    const Expected defaults[] = {{engine::kAlphaProperty, 0},
                                 {engine::kToleranceProperty, 1},
                                 {engine::kHueShiftProperty, 360},
                                 {engine::kSaturationProperty, 1},
                                 {engine::kValueProperty, 1}};
    // These are the values from the first CallUpdate, with no field touched. A hue shift of 360 is
    // a full turn and so leaves the hue as it is.
    for (const Expected& e : defaults)
        EXPECT_EQ(MaterialOf(change).GetFloat(e.property), e.value) << e.property;

    // Alpha is written inverted: 1 - 0.25 = 0.75. The other four values go through unchanged.
    change.Alpha = 0.25f;
    change.HueShift = 149;
    change.Saturation = 1.02f;
    change.ValueBrightness = 1.45f;
    change.Tolerance = 0.5f;
    change.CallUpdate();
    // The second update writes into the material made by the first. A new one per call would leave
    // the renderer's material changing with each update.
    EXPECT_EQ(change.TempMaterial(), first);
    const Expected changed[] = {{engine::kAlphaProperty, 0.75f},
                                {engine::kToleranceProperty, 0.5f},
                                {engine::kHueShiftProperty, 149},
                                {engine::kSaturationProperty, 1.02f},
                                {engine::kValueProperty, 1.45f}};
    for (const Expected& e : changed)
        EXPECT_EQ(MaterialOf(change).GetFloat(e.property), e.value) << e.property;
}

TEST_F(ColorChangeTest, WithoutARendererNothingIsMade) {
    engine::GameObject& object = engine.CreateGameObject("bare");
    auto& change = object.AddComponent<ZorelFxColorChange>();  // Awake calls CallUpdate
    change.CallUpdate();
    EXPECT_FALSE(change.TempMaterial().has_value());
}

TEST_F(ColorChangeTest, TwoObjectsNeverShareAMaterial) {
    ZorelFxColorChange& a = AddRecoloured("a");
    ZorelFxColorChange& b = AddRecoloured("b");
    EXPECT_NE(a.TempMaterial(), b.TempMaterial());
    a.HueShift = 120;
    a.CallUpdate();
    // B still has the default, so A's 120 went to A's material alone.
    EXPECT_EQ(MaterialOf(b).GetFloat(engine::kHueShiftProperty), 360.0f);
}

TEST_F(ColorChangeTest, UsesTheShaderOfItsDefaultMaterial) {
    engine::GameObject& object = engine.CreateGameObject("greyish");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& change = object.AddComponent<ZorelFxColorChange>();
    // Set before the first CallUpdate that has a renderer, because that call makes the material
    // and picks its shader.
    change.DefaultMaterial =
        engine::Materials::Instance().Create("template", engine::kGrayScaleShader);
    change.CurrentSpriteRenderer = renderer;
    change.CallUpdate();
    EXPECT_EQ(MaterialOf(change).Shader(), engine::kGrayScaleShader);
    // The template only lends its shader; the sprite gets a separate material.
    EXPECT_NE(change.TempMaterial(), change.DefaultMaterial);
}

TEST_F(ColorChangeTest, TheMaterialGoesWithTheComponent) {
    ZorelFxColorChange& change = AddRecoloured("short-lived");
    // The id is copied out because the component can't be asked for it after the destruction.
    const engine::MaterialId id = *change.TempMaterial();
    engine::Destroy(change.gameObject());
    // The destruction is carried out during the step, and the lookup by id must then find nothing.
    Step();
    EXPECT_EQ(engine::Materials::Instance().Get(id), nullptr);
}

// The mask may reach the sprite before or after the colour change does; either way the sprite
// ends up with the colour material carrying the mask's stencil test.
TEST_F(ColorChangeTest, AMaskedSpriteKeepsBothItsMaskAndItsColour) {
    for (const bool maskFirst : {true, false}) {
        SCOPED_TRACE(maskFirst ? "mask first" : "colour first");
        engine::GameObject& maskObject = engine.CreateGameObject("mask");
        SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
        engine::GameObject& sprite = engine.CreateGameObject("sprite", &maskObject);
        auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
        // In the first round this step lets the mask reach the sprite before the colour change
        // exists. In the second round the mask gets there only in the step after CallUpdate.
        if (maskFirst) Step();
        auto& change = sprite.AddComponent<ZorelFxColorChange>();
        change.CurrentSpriteRenderer = renderer;
        change.HueShift = 240;
        change.CallUpdate();
        Step();
        // Whichever came first, the renderer must hold the effect's own material. A separate one
        // made for the mask would cut the sprite off from later CallUpdate writes.
        EXPECT_EQ(renderer.SharedMaterial(), change.TempMaterial());
        const engine::Material& material = MaterialOf(change);
        EXPECT_EQ(material.GetInt(SpriteMask::STR_STENCIL), mask.stencilId());
        EXPECT_EQ(material.GetInt(SpriteMask::STR_STENCIL_COMPARISON),
                  static_cast<int>(engine::StencilCompare::Equal));
        EXPECT_EQ(material.GetFloat(engine::kHueShiftProperty), 240.0f);
        // The stencil test has to be on the renderer as well as in the material's properties.
        EXPECT_EQ(renderer.Stencil().compare, engine::StencilCompare::Equal);
        engine::Destroy(maskObject);
        // Carries out the destruction before the ids start over, so that the second round's mask
        // does not share an id with one still alive.
        Step();
        SpriteMask::ResetStencilIds();
    }
}

}  // namespace
}  // namespace shell
