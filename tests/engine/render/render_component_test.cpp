/*
 * Follows scene objects on their way to draw commands: renderers sit on game objects, a collecting
 * pass turns them into DrawCommand values, and the tests read back position, size, colour, texture
 * coordinates and sorting keys. Stencil modes and text layout are also asked of the components
 * directly. Fonts work over a NullRenderer, so no graphics context is needed. Materials live in
 * one registry shared by the whole process, so the tests that create some reset it before and
 * after.
 */
#include "engine/render/render_component.h"

#include "engine/core/engine.h"
#include "engine/render/fonts.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engine {
namespace {

// At 100 pixels per world unit, a 50 pixel square is 0.5 units wide. The texture id is a bare
// number with no pixels behind it.
Sprite Square(float pixels) {
    return Sprite::Whole(static_cast<TextureId>(7), static_cast<int>(pixels),
                         static_cast<int>(pixels), 100.0f);
}

TEST(CollectDrawCommands, TakesEnabledRenderersOnActiveObjectsAtTheirWorldTransform) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("board");
    parent.transform().SetLocalPosition({10, 0, 0});
    GameObject& child = engine.CreateGameObject("cube", &parent);
    child.transform().SetLocalPosition({1, 2, 0});
    auto& cube = child.AddComponent<SpriteRenderer>(Square(50));
    cube.SetSortingLayerId(1);
    cube.SetSortingOrder(300);
    cube.SetColor({1, 0, 0, 0.5f});
    cube.SetFlipX(true);
    // This object and the next two each miss one condition (active object, enabled component, a
    // sprite), so the single command expected below rules out all three.
    GameObject& hidden = engine.CreateGameObject("hidden");
    hidden.AddComponent<SpriteRenderer>(Square(10));
    hidden.SetActive(false);
    GameObject& off = engine.CreateGameObject("off");
    off.AddComponent<SpriteRenderer>(Square(10)).SetEnabled(false);
    engine.CreateGameObject("empty").AddComponent<SpriteRenderer>();  // no sprite: nothing

    NullRenderer renderer;
    Fonts fonts(renderer);
    DrawContext context{fonts};
    std::vector<DrawCommand> commands;
    CollectDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& command = commands[0];
    EXPECT_EQ(command.texture, static_cast<TextureId>(7));
    EXPECT_EQ(command.size, (Vec2{0.5f, 0.5f}));
    // The child's origin lands at the parent's 10 plus its own 1 in x, and at 0 plus 2 in y.
    EXPECT_EQ(command.transform.Apply({0, 0}), (Vec2{11, 2}));
    EXPECT_EQ(command.sortingLayer, 1);
    EXPECT_EQ(command.sortingOrder, 300);
    EXPECT_EQ(command.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(command.flipX);
    EXPECT_EQ(command.sequence, cube.Sequence());
}

// The sequence is the last key in SortForDrawing, so this is what makes the renderer created first
// draw first when queue, layer and order are equal.
TEST(CollectDrawCommands, LaterRenderersGetLaterSequences) {
    Engine engine;
    auto& first = engine.CreateGameObject("a").AddComponent<SpriteRenderer>(Square(10));
    auto& second = engine.CreateGameObject("b").AddComponent<SpriteRenderer>(Square(10));
    EXPECT_LT(first.Sequence(), second.Sequence());
}

TEST(RenderComponent, StencilComesFromTheMaterialUnlessSetExplicitly) {
    Materials::Reset();
    const MaterialId masked = Materials::Instance().Create("masked", "SpriteMask/Default");
    Materials::Instance().Get(masked)->SetInt("_Stencil", 128);
    // A comparison of 3 is read as Equal; the next test uses 8, which is read as Always.
    Materials::Instance().Get(masked)->SetInt("_StencilComp", 3);
    Engine engine;
    auto& sprite = engine.CreateGameObject("s").AddComponent<SpriteRenderer>(Square(10));
    EXPECT_TRUE(sprite.Stencil().IsOff());
    sprite.SetSharedMaterial(masked);
    EXPECT_EQ(sprite.Stencil().compare, StencilCompare::Equal);
    EXPECT_EQ(sprite.Stencil().reference, 128);
    EXPECT_FALSE(sprite.Stencil().write);
    // Differs from the material in comparison, reference and writing, so the check below cannot
    // pass by reading the material.
    StencilMode writer{StencilCompare::Always, 64, 0xFF, true, false};
    sprite.SetStencil(writer);
    EXPECT_EQ(sprite.Stencil(), writer);
    // Destroyed while the sprite still holds its id and before the explicit mode is dropped, so
    // that the fallback meets a dead id.
    Materials::Instance().Destroy(masked);
    sprite.SetStencil(std::nullopt);
    EXPECT_TRUE(sprite.Stencil().IsOff());  // a destroyed material reads as none
    Materials::Reset();
}

TEST(RenderComponent, MaskShadersWriteOrClearTheStencil) {
    struct Case {
        const char* shader;
        float colorMask;
        StencilMode expected;
    };
    // The fourth value of a mode says whether the stencil is written, the fifth whether colour is.
    // Mask writes the stencil and lets _ColorMask decide on colour, 0 for none. Default tests
    // without writing. ClearStencil writes and puts out no colour, even with a _ColorMask of 15.
    const Case cases[] = {
        {"SpriteMask/Mask", 0, {StencilCompare::Always, 128, 0xFF, true, false}},
        {"SpriteMask/Mask", 15, {StencilCompare::Always, 128, 0xFF, true, true}},
        {"SpriteMask/Default", 15, {StencilCompare::Always, 128, 0xFF, false, true}},
        {"SpriteMask/ClearStencil", 15, {StencilCompare::Always, 128, 0xFF, true, false}},
    };
    Materials::Reset();
    Engine engine;
    auto& sprite = engine.CreateGameObject("s").AddComponent<SpriteRenderer>(Square(10));
    // One sprite serves all cases. It has no explicit stencil, so its mode is worked out from the
    // material assigned last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        const MaterialId id = Materials::Instance().Create(c.shader, c.shader);
        Materials::Instance().Get(id)->SetInt("_Stencil", 128);
        Materials::Instance().Get(id)->SetInt("_StencilComp", 8);
        Materials::Instance().Get(id)->SetFloat("_ColorMask", c.colorMask);
        sprite.SetSharedMaterial(id);
        EXPECT_EQ(sprite.Stencil(), c.expected);
    }
    Materials::Reset();
}

TEST(SpriteRenderer, ASpriteThatWouldChangeNoPixelIsNotDrawn) {
    struct Case {
        const char* what;
        // Copied to Sprite::clear by hand, since the made-up texture has no pixels from which
        // transparency could be found.
        bool clearSprite;
        float alpha;
        const char* shader;  // none: the plain sprite material
        bool drawn;
    };
    // Alpha counts in steps of 1/255: one step is drawn, 0.4 of a step is not. A transparent
    // sprite still matters under the Mask shader because it writes the stencil, while Default only
    // tests it. Under the colour effect, a tint alpha of 0 does not settle that nothing shows, so
    // the sprite is kept.
    const Case cases[] = {
        {"a solid sprite", false, 1.0f, nullptr, true},
        {"a faint one", false, 1.0f / 255.0f, nullptr, true},
        {"every pixel transparent", true, 1.0f, nullptr, false},
        {"at no alpha", false, 0.0f, nullptr, false},
        {"at an alpha below the first step", false, 0.4f / 255.0f, nullptr, false},
        {"transparent, inside a mask", true, 1.0f, "SpriteMask/Default", false},
        {"transparent, the mask's own shape", true, 1.0f, "SpriteMask/Mask", true},
        {"at no alpha, through a colour effect", false, 0.0f, "Sprites/ColorChange", true},
    };
    NullRenderer renderer;
    Fonts fonts(renderer);
    DrawContext context{fonts};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Materials::Reset();
        // The collecting call takes no engine, so a new one for each case keeps the previous
        // case's sprite out of the count.
        Engine engine;
        Sprite sprite = Square(10);
        sprite.clear = c.clearSprite;
        auto& drawn = engine.CreateGameObject("s").AddComponent<SpriteRenderer>(sprite);
        drawn.SetColor({1, 1, 1, c.alpha});
        if (c.shader != nullptr) {
            const MaterialId id = Materials::Instance().Create(c.shader, c.shader);
            Materials::Instance().Get(id)->SetInt("_Stencil", 1);
            Materials::Instance().Get(id)->SetInt("_StencilComp", 8);
            drawn.SetSharedMaterial(id);
        }
        std::vector<DrawCommand> commands;
        CollectDrawCommands(commands, context);
        EXPECT_EQ(commands.size(), c.drawn ? 1u : 0u);
    }
    Materials::Reset();
}

TEST(MeshRenderer, DrawsEachQuadWhereTheMeshPutsItWithTheMainTexture) {
    Materials::Reset();
    Engine engine;
    GameObject& object = engine.CreateGameObject("mask");
    object.transform().SetLocalPosition({10, 20, 0});
    // A quad is x, y, width and height in the object's space, optionally followed by its part of
    // the texture. The second quad has height 0, so it covers no area.
    object.AddComponent<MeshFilter>().SetMesh(
        {"columns", {{{-1, -2, 1, 3}}, {{0, -2, 2, 0}}, {{0, -2, 1, 4}, {0, 0, 0.5f, 1}}}});
    auto& renderer = object.AddComponent<MeshRenderer>();
    const MaterialId material = Materials::Instance().Create("m", "SpriteMask/Mask");
    Materials::Instance().Get(material)->SetMainTexture(static_cast<TextureId>(5));
    Materials::Instance().Get(material)->SetRenderQueue(3100);
    renderer.SetSharedMaterial(material);

    NullRenderer null;
    Fonts fonts(null);
    DrawContext context{fonts};
    std::vector<DrawCommand> commands;
    CollectDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 2u);  // the flat quad draws nothing
    std::array<Vec2, 4> corners;
    commands[0].Corners(corners);
    // Corners 0 and 2 are opposite. The object stands at (10, 20), so the quad at (-1, -2) sized 1
    // by 3 runs from (9, 18) to (10, 21).
    EXPECT_EQ(corners[0], (Vec2{9, 18}));
    EXPECT_EQ(corners[2], (Vec2{10, 21}));
    // With the flat quad skipped, command 1 is the third quad: (0, -2) sized 1 by 4 runs from (10,
    // 18) to (11, 22).
    commands[1].Corners(corners);
    EXPECT_EQ(corners[0], (Vec2{10, 18}));
    EXPECT_EQ(corners[2], (Vec2{11, 22}));
    EXPECT_EQ(commands[1].uv, (Rect{0, 0, 0.5f, 1}));
    for (const DrawCommand& command : commands) {
        EXPECT_EQ(command.texture, static_cast<TextureId>(5));
        EXPECT_EQ(command.renderQueue, 3100);
    }
    Materials::Reset();
}

TEST(TextLabel, EmitsGlyphsAtItsObjectAndFollowsIt) {
    Engine engine;
    GameObject& object = engine.CreateGameObject("score");
    auto& label = object.AddComponent<TextLabel>("120");
    // The path is absolute, so the test counts on DejaVu Sans being installed there.
    label.SetFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
    label.SetCharacterSize(1.0f);
    label.SetSortingOrder(50);
    NullRenderer renderer;
    Fonts fonts(renderer);
    DrawContext context{fonts};

    std::vector<DrawCommand> commands;
    CollectDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_GT(label.Size().x, 0.0f);
    // The first glyph has an offset of its own inside the label, so its place is measured before
    // the move and only the difference of 5 is checked.
    const float firstX = commands[0].transform.tx;
    EXPECT_EQ(commands[0].sortingOrder, 50);

    object.transform().SetLocalPosition({5, 0, 0});
    commands.clear();
    CollectDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_NEAR(commands[0].transform.tx, firstX + 5, 1e-4f);
}

TEST(TextLabel, LaysOutHeadlessWithoutAFrameBeingDrawn) {
    Engine engine;
    auto& label = engine.CreateGameObject("moves").AddComponent<TextLabel>("Moves 20");
    label.SetFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
    label.SetCharacterSize(1.0f);
    // Nothing has been collected or drawn yet, so asking for the size must itself bring about the
    // layout. With a character size of 1 the single line is 1 unit high.
    EXPECT_GT(label.Size().x, 2.0f);
    EXPECT_FLOAT_EQ(label.Size().y, 1.0f);
    EXPECT_EQ(label.GlyphQuads().size(), 7u);  // the space has no quad
    // The new text has to discard the old layout: "Moves 9" has 7 characters, one of them a space,
    // which leaves 6 quads.
    label.SetText("Moves 9");
    EXPECT_EQ(label.GlyphQuads().size(), 6u);
}

// Texture coordinates of every glyph quad drawn name the glyph's place in the atlas as it is
// when drawn, also for labels laid out before another label made the atlas grow.
TEST(TextLabel, QuadsFollowAnAtlasThatGrewUnderThem) {
    Engine engine;
    auto& render = engine.GetService<RenderService>();
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    auto& early = engine.CreateGameObject("early").AddComponent<TextLabel>("A");
    early.SetFont(font, 48);
    // These 61 further glyphs share font and size with the "A", and so its atlas.
    auto& late = engine.CreateGameObject("late").AddComponent<TextLabel>(
        "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    late.SetFont(font, 48);
    render.RenderFrame();
    // The test installs no renderer, so it relies on the service starting with the null one; a
    // cast of a reference throws if it is another type.
    const auto& renderer = dynamic_cast<const NullRenderer&>(render.GetRenderer());
    GlyphAtlas& atlas = render.GetFonts().Get(font, 48);
    const auto a = atlas.GlyphFor(U'A');
    ASSERT_TRUE(a.has_value());
    ASSERT_FALSE(renderer.LastFrame().empty());
    const DrawCommand& first = renderer.LastFrame().front();  // "early" was created first
    // Texture coordinates are fractions of the atlas height, so they change when it grows even if
    // the glyph's pixels stay put. A glyph at row 32 of 256 has 0.125; kept after growth to 512,
    // that would point at row 64.
    EXPECT_NEAR(first.uv.y * static_cast<float>(atlas.AtlasHeight()), a->pixels.y, 1e-3f);
    EXPECT_NEAR(first.uv.height * static_cast<float>(atlas.AtlasHeight()), a->pixels.height, 1e-3f);
}

}  // namespace
}  // namespace engine
