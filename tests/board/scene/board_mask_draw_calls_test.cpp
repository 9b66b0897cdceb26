#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_component.h"
#include "engine/render/render_service.h"
#include "fixtures/board/shipped_level_scene.h"
#include "shell/masking/sprite_mask.h"

#include <gtest/gtest.h>

#include <memory>

namespace board {
namespace {

// Sets every renderer below `object` that draws with `material` back to the default material.
void Unmask(engine::GameObject& object, engine::MaterialId material) {
    if (auto* renderer = object.GetComponent<engine::RenderComponent>();
        renderer != nullptr && renderer->SharedMaterial() == material) {
        renderer->SetSharedMaterial(engine::MaterialId::Default);
    }
    for (const auto& child : object.Children())
        Unmask(*child, material);
}

// The shipped levels with a step, holes and a plain board: the mask costs its own draw plus the
// two breaks where the stencil test starts and stops around the items' run (the whole frame is
// otherwise one atlas and one material), never a draw per item.
TEST(BoardMaskDrawCalls, ALevelDrawsWithinAFewCallsOfItsCountWithoutTheMask) {
    for (const int levelNo : {1, 7, 10}) {
        SCOPED_TRACE(levelNo);
        test::ShippedLevelScene scene(levelNo, std::make_unique<engine::NullRenderer>(),
                                      {540, 960});
        engine::Engine& game = scene.Engine();
        auto& render = game.GetService<engine::RenderService>();
        render.RenderFrame();
        const int masked = render.GetRenderer().LastDrawCalls();

        const LevelBuilder* builder = game.FindObjectOfType<LevelBuilder>();
        ASSERT_NE(builder, nullptr);
        shell::SpriteMask* mask = game.FindObjectOfType<shell::SpriteMask>();
        ASSERT_NE(mask, nullptr);
        engine::GameObject& items = mask->gameObject();
        Unmask(items, mask->defaultSpriteMaterial());
        items.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
        render.RenderFrame();
        const int unmasked = render.GetRenderer().LastDrawCalls();
        EXPECT_GT(masked, 0);
        EXPECT_LE(masked, unmasked + 3) << "masked " << masked << ", unmasked " << unmasked;
        RecordProperty(
            "draw_calls_level_" + std::to_string(levelNo),
            std::to_string(masked) + " masked, " + std::to_string(unmasked) + " unmasked");
    }
}

}  // namespace
}  // namespace board
