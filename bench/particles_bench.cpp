#include "board/kinds/item_type.h"
#include "engine/core/engine.h"
#include "engine/render/draw_command.h"
#include "engine/render/render_component.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_batcher.h"
#include "engine/storage/paths.h"
#include "items/effects/particle_player.h"
#include "items/effects/particle_pool.h"
#include "items/effects/particle_templates.h"
#include "shell/pools/object_pool.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kBoardSide = 9;
// Frames from one whole-board blast to the next: the heaviest part of a blast, spawn included.
constexpr int kFramesPerBlast = 12;

// Every cube of a full 9×9 board blasting at once, each a cube explosion in its colour.
void BlastFullBoard(items::ParticlePool& pool) {
    for (int y = 0; y < kBoardSide; ++y) {
        for (int x = 0; x < kBoardSide; ++x) {
            const board::ParticleRequest request{
                .name = "SolidColorExplosion",
                .position = {static_cast<float>(x) - 4.0f, static_cast<float>(y) - 4.0f},
                .colorType = static_cast<board::ItemType>(
                    static_cast<int>(board::ItemType::SolidColor1) + (x + y) % 6),
                .smoke = true,
                .burstCount = 0};
            pool.Play(request);
        }
    }
}

// One frame of 81 cube blasts: the particle step (the engine's update) plus collecting, sorting
// and batching every particle quad. Drawing itself is the GPU's share and is not included.
void BM_FullBoardBlastFrame(benchmark::State& state) {
    engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
    engine::Engine engine;
    auto& render = engine.GetService<engine::RenderService>();
    items::ParticlePool& pool = items::CreateParticlePool();
    engine.Step(kFrameSeconds);

    const engine::Prefab& blast =
        items::ParticlePrefab(items::ParticleTemplate::SolidColorExplosion);
    std::vector<engine::DrawCommand> commands;
    engine::SpriteBatcher batcher;
    engine::DrawContext context{render.GetFonts()};
    const engine::SortingLayers& layers = engine::SortingLayers::Instance();
    int frame = 0;
    std::size_t peakQuads = 0;
    for (auto _ : state) {
        if (frame % kFramesPerBlast == 0) {
            // The last blast goes first, so one board's worth is alive at a time.
            state.PauseTiming();
            for (auto* player :
                 shell::ObjectPool::Instance().GetSpawned<items::ParticlePlayer>(blast)) {
                player->HardStop();
            }
            state.ResumeTiming();
            BlastFullBoard(pool);
        }
        ++frame;
        engine.Step(kFrameSeconds);
        commands.clear();
        engine::CollectDrawCommands(commands, context);
        engine::SortForDrawing(commands, layers);
        batcher.Build(commands);
        peakQuads = std::max(peakQuads, batcher.QuadCount());
        benchmark::DoNotOptimize(batcher.Vertices().data());
    }
    state.counters["peak_quads"] = static_cast<double>(peakQuads);
    state.counters["batches"] = static_cast<double>(batcher.Batches().size());
}
BENCHMARK(BM_FullBoardBlastFrame)->Unit(benchmark::kMicrosecond);

// The gameplay scene's particle pool waking: every template's spare copies made in advance.
void BM_ParticlePoolPrewarm(benchmark::State& state) {
    engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        (void)engine->GetService<engine::RenderService>().LoadSprite("sprites/particles/glow.svg");
        state.ResumeTiming();
        items::CreateParticlePool();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ParticlePoolPrewarm)->Unit(benchmark::kMillisecond);

}  // namespace
