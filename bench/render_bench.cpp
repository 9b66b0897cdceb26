/*
 * Measures the CPU side of drawing, plus the making and destroying of colliders. Synthetic draw
 * commands go through the sort and then the batcher, once with both steps timed and once with the
 * batcher alone, so the difference between the two shows the cost of sorting. The text benchmark
 * builds its glyph atlas anew in each iteration, and the collider benchmark runs at two sizes to
 * show how teardown grows with the number of objects.
 */
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/draw_command.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_batcher.h"
#include "engine/render/text_layout.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// 500 board-like sprites: a few textures, three layers, orders by row, shuffled creation order.
std::vector<engine::DrawCommand> BoardSprites(int count) {
    std::vector<engine::DrawCommand> commands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::DrawCommand& c = commands[static_cast<std::size_t>(i)];
        c.texture = static_cast<engine::TextureId>(1 + i % 4);
        c.sortingLayer = i % 3;
        // Multiplying by 7 scatters the orders over nine steps from 300 to 1100: i = 4 gives 28 %
        // 9 = 1, so 400.
        c.sortingOrder = 300 + 100 * ((i * 7) % 9);
        // For a count of 500 each sequence number occurs once, because 131 and 500 share no
        // factor; i = 4 gives 524 % 500 = 24. A count divisible by 131 would produce duplicates.
        c.sequence = static_cast<std::uint64_t>((i * 131) % count);
        // Nine sprites to a row: i = 22 lands in column 4, row 2, turned by 30 degrees.
        c.transform =
            engine::Affine2D::FromTRS({static_cast<float>(i % 9), static_cast<float>(i / 9)},
                                      static_cast<float>(i % 4) * 15.0f, {1, 1});
        c.size = {0.9f, 0.9f};
    }
    return commands;
}

void BM_SortAndBatch500Sprites(benchmark::State& state) {
    const engine::SortingLayers layers;
    const std::vector<engine::DrawCommand> source = BoardSprites(500);
    std::vector<engine::DrawCommand> frame;
    frame.reserve(source.size());
    engine::SpriteBatcher batcher;
    for (auto _ : state) {
        // The sort works in place, so each iteration starts again from the shuffled source;
        // otherwise later passes would sort input already in order. The copy is part of the
        // measured time.
        frame.assign(source.begin(), source.end());
        engine::SortForDrawing(frame, layers);
        batcher.Build(frame);
        benchmark::DoNotOptimize(batcher.Vertices().data());
    }
    state.counters["batches"] = static_cast<double>(batcher.Batches().size());
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_SortAndBatch500Sprites);

void BM_Batch500SortedSprites(benchmark::State& state) {
    const engine::SortingLayers layers;
    std::vector<engine::DrawCommand> frame = BoardSprites(500);
    engine::SortForDrawing(frame, layers);
    engine::SpriteBatcher batcher;
    for (auto _ : state) {
        batcher.Build(frame);
        benchmark::DoNotOptimize(batcher.Vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Batch500SortedSprites);

// What the start screen's title costs from nothing: opening the font at 64 px, rasterising and
// packing the glyphs of one word, and sending them (to the null backend: CPU work only).
void BM_TitleFontFromNothing(benchmark::State& state) {
    const std::string font = std::string(VELMORA_BUILD_ASSETS_DIR) + "/fonts/DejaVuSans-Bold.ttf";
    engine::NullRenderer renderer;
    std::vector<engine::DrawCommand> out;
    for (auto _ : state) {
        // Constructed inside the loop so that no glyph survives from the previous iteration.
        engine::GlyphAtlas atlas(renderer, font, 64);
        out.clear();
        benchmark::DoNotOptimize(engine::LayoutText(atlas, "Velmora", engine::TextStyle{}, out));
    }
}
BENCHMARK(BM_TitleFontFromNothing)->Unit(benchmark::kMillisecond);

// A board's worth of colliders made, then all destroyed in creation order: the teardown of a
// level.
void BM_CreateAndDestroyColliders(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    for (auto _ : state) {
        // The pointers left from the last iteration belong to objects already handed to Destroy,
        // so they are dropped before new ones are collected.
        objects.clear();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = engine.CreateGameObject("cell");
            object.AddComponent<engine::BoxCollider2D>();
            objects.push_back(&object);
        }
        for (engine::GameObject* object : objects)
            engine.Destroy(*object);
        // Kept inside the timed loop so that work the engine does in the frame after the destroys
        // is counted too.
        engine.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateAndDestroyColliders)->Arg(100)->Arg(2000);

}  // namespace
