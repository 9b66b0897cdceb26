#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_batcher.h"

namespace {

// 500 board-like sprites: a few textures, three layers, orders by row, shuffled creation order.
std::vector<engine::DrawCommand> BoardSprites(int count) {
    std::vector<engine::DrawCommand> commands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::DrawCommand& c = commands[static_cast<std::size_t>(i)];
        c.texture = static_cast<engine::TextureId>(1 + i % 4);
        c.sortingLayer = i % 3;
        c.sortingOrder = 300 + 100 * ((i * 7) % 9);
        c.sequence = static_cast<std::uint64_t>((i * 131) % count);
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

}  // namespace
