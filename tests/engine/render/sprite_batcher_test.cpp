/*
 * Feeds short lists of draw commands to the batcher and checks how consecutive quads merge, then
 * where one quad's corners, texture coordinates and colours end up. A test calls Build and then
 * reads Batches or Vertices, which describe that Build. The two merging tests run a whole table
 * through one batcher, so a case also fails if the case before left something behind. Materials
 * live in one shared instance, which the test that creates them resets at both ends.
 */
#include "engine/render/sprite_batcher.h"

#include "engine/render/materials.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Fields other than these three keep their defaults, so two quads made here can differ in texture,
// material or stencil and in nothing else.
DrawCommand Quad(std::uint32_t texture, MaterialId material = MaterialId::Default,
                 StencilMode stencil = {}) {
    DrawCommand command;
    command.texture = static_cast<TextureId>(texture);
    command.material = material;
    command.stencil = stencil;
    return command;
}

TEST(SpriteBatcher, MergesOnlyConsecutiveQuadsOfOneState) {
    StencilMode masked;
    masked.compare = StencilCompare::Equal;
    masked.reference = 128;
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        std::vector<std::uint32_t> quadsPerBatch;
    };
    const Case cases[] = {
        {"one texture, one batch", {Quad(1), Quad(1), Quad(1)}, {3}},
        {"a texture change splits", {Quad(1), Quad(2), Quad(2)}, {1, 2}},
        {"interleaving is not reordered", {Quad(1), Quad(2), Quad(1)}, {1, 1, 1}},
        {"a material change splits",
         {Quad(1), Quad(1, static_cast<MaterialId>(3)), Quad(1, static_cast<MaterialId>(3))},
         {1, 2}},
        {"a stencil change splits",
         {Quad(1), Quad(1, MaterialId::Default, masked), Quad(1)},
         {1, 1, 1}},
        {"nothing to draw", {}, {}},
    };
    SpriteBatcher batcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batcher.Build(c.commands);
        std::vector<std::uint32_t> sizes;
        // Batches must cover the quads in order without gaps: for sizes {1, 2} the first starts at
        // quad 0 and the second at quad 1.
        std::uint32_t expectedFirst = 0;
        for (const SpriteBatch& batch : batcher.Batches()) {
            EXPECT_EQ(batch.firstQuad, expectedFirst);
            expectedFirst += batch.quadCount;
            sizes.push_back(batch.quadCount);
        }
        EXPECT_EQ(sizes, c.quadsPerBatch);
        EXPECT_EQ(batcher.Vertices().size(), c.commands.size() * 4);
    }
}

// Each recoloured object owns its material; equal values must still go out in one call.
TEST(SpriteBatcher, MergesQuadsOfDistinctMaterialsThatDrawAlike) {
    Materials::Reset();
    Materials& materials = Materials::Instance();
    const auto hueMaterial = [&](float hue) {
        const MaterialId id = materials.Create("hue", "Sprites/ColorChange");
        materials.Get(id)->SetFloat("_HueShift", hue);
        return id;
    };
    const MaterialId green = hueMaterial(240);
    const MaterialId greenToo = hueMaterial(240);
    const MaterialId blue = hueMaterial(120);
    // Destroyed before greenAgain is made, so the id kept in gone is stale when the batches are
    // built. It must not match green, although both were given hue 240.
    materials.Destroy(greenToo);
    const MaterialId gone = greenToo;
    const MaterialId greenAgain = hueMaterial(240);
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        std::vector<std::uint32_t> quadsPerBatch;
    };
    const Case cases[] = {
        {"equal values share a batch", {Quad(1, green), Quad(1, greenAgain)}, {2}},
        {"other values split", {Quad(1, green), Quad(1, blue), Quad(1, greenAgain)}, {1, 1, 1}},
        {"a destroyed material is not alike", {Quad(1, green), Quad(1, gone)}, {1, 1}},
        {"alike but another texture splits", {Quad(1, green), Quad(2, greenAgain)}, {1, 1}},
    };
    SpriteBatcher batcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batcher.Build(c.commands);
        std::vector<std::uint32_t> sizes;
        for (const SpriteBatch& batch : batcher.Batches())
            sizes.push_back(batch.quadCount);
        EXPECT_EQ(sizes, c.quadsPerBatch);
    }
    Materials::Reset();
}

TEST(SpriteBatcher, PlacesCornersAroundThePivotThroughTheTransform) {
    DrawCommand command;
    command.size = {2, 1};
    // With size 2 by 1 and the pivot halfway up the left edge, the local corners span x 0 to 2 and
    // y -0.5 to 0.5.
    command.pivot = {0, 0.5f};
    command.transform = Affine2D::FromTRS({10, 20}, 90, {1, 1});
    SpriteBatcher batcher;
    batcher.Build(std::span(&command, 1));
    const auto v = batcher.Vertices();
    // Local bottom-left (0, -0.5) turned 90° counter-clockwise is (0.5, 0).
    EXPECT_NEAR(v[0].x, 10.5f, 1e-4f);
    EXPECT_NEAR(v[0].y, 20.0f, 1e-4f);
    // Local top-right (2, 0.5) becomes (-0.5, 2).
    EXPECT_NEAR(v[2].x, 9.5f, 1e-4f);
    EXPECT_NEAR(v[2].y, 22.0f, 1e-4f);
}

TEST(SpriteBatcher, FlipsSwapTextureCoordinatesAndColoursArePremultiplied) {
    DrawCommand command;
    // Left, bottom, width and height: u runs from 0.25 to 0.75 and v from 0.5 to 0.75. The flip
    // swaps the ends of u and leaves v alone.
    command.uv = {0.25f, 0.5f, 0.5f, 0.25f};
    command.flipX = true;
    command.color = {1.0f, 0.5f, 0.0f, 0.5f};
    SpriteBatcher batcher;
    batcher.Build(std::span(&command, 1));
    const auto v = batcher.Vertices();
    EXPECT_FLOAT_EQ(v[0].u, 0.75f);  // bottom-left now samples the right edge
    EXPECT_FLOAT_EQ(v[1].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[3].v, 0.75f);
    // Red is 1.0 * 0.5 * 255 = 127.5, stored as 128; green is 0.5 * 0.5 * 255 = 63.75, stored as
    // 64. Alpha is not multiplied by itself.
    EXPECT_EQ(v[0].r, 128);
    EXPECT_EQ(v[0].g, 64);
    EXPECT_EQ(v[0].b, 0);
    EXPECT_EQ(v[0].a, 128);
}

}  // namespace
}  // namespace engine
