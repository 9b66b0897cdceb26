/*
 * Sets up a ClearStencilBufferComponent in a live engine and checks the renderer, material and
 * quad it prepares, then how a second one and the end of the engine affect the single instance.
 */
#include "shell/masking/clear_stencil_buffer_component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(ClearStencilBufferComponent, DrawsLastAndOnlyResetsTheStencil) {
    engine::Materials::Reset();
    {
        engine::Engine engine;
        engine::GameObject& object = engine.CreateGameObject("clear");
        auto& clear = object.AddComponent<ClearStencilBufferComponent>();
        EXPECT_EQ(object.Name(), "CLEAR_STENCIL_BUFFER");
        EXPECT_EQ(ClearStencilBufferComponent::Instance(), &clear);
        const auto* renderer = object.GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->SortingOrder(), 10000);
        EXPECT_EQ(engine::Materials::Instance().GetOrDefault(renderer->SharedMaterial()).Shader(),
                  "SpriteMask/ClearStencil");
        // With compare Always no pixel is rejected, whatever id a mask left there, and with colour
        // writes off the quad leaves the picture as it was.
        const engine::StencilMode stencil = renderer->Stencil();
        EXPECT_TRUE(stencil.write);
        EXPECT_EQ(stencil.reference, 0);
        EXPECT_EQ(stencil.compare, engine::StencilCompare::Always);
        EXPECT_FALSE(stencil.colorWrite);

        clear.SetSize({4, 2});
        clear.SetPivot({0, 1});
        // The pivot (0, 1) is a fraction of the size (4, 2), so the quad starts at x = -0 * 4 = 0
        // and y = -1 * 2 = -2.
        const auto& quads = object.GetComponent<engine::MeshFilter>()->GetMesh().quads;
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].position, (engine::Rect{0, -2, 4, 2}));

        engine::LogCapture log;
        engine.CreateGameObject("second").AddComponent<ClearStencilBufferComponent>();
        EXPECT_TRUE(log.Contains("ClearStencilBufferComponent is already in the scene!"));
    }
    // Read only after the inner scope has destroyed the engine, so a pointer left to the dead
    // component would show here.
    EXPECT_EQ(ClearStencilBufferComponent::Instance(), nullptr);
    engine::Materials::Reset();
}

}  // namespace
}  // namespace shell
