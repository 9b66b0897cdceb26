/*
 * Taps cubes on small boards and counts the explosions the effects player spawns, one for each
 * cube of a matched group, tinted like the group. Every case builds its own board and particle
 * pool, and the pool must exist before the tap that draws from it.
 */
#include "items/effects/board_effects_player.h"

#include "board/upward/board_upward.h"
#include "fixtures/board/play_board.h"
#include "items/effects/particle_pool.h"
#include "items/effects/particle_templates.h"
#include "items/effects/solid_color_particle_player.h"
#include "shell/pools/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace items {
namespace {

TEST(BoardEffectsPlayer, BlastedCubesPlayOneExplosionEachInTheirColour) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        int x;
        int y;
        // A lone cube does not blast: it expects 0 explosions, so its empty colour is never
        // compared.
        std::size_t blasts;
        engine::Color color;
    };
    const Case cases[] = {
        {"red pair", {"B Y", "R R"}, 0, 0, 2, Rgb(255, 45, 25)},
        {"blue three", {"B Y G", "B B R"}, 0, 1, 3, Rgb(12, 151, 253)},
        {"lone cube", {"B Y", "R G"}, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board(c.rows, {.refill = ""});
        ParticlePool::ResetSelf();
        ParticlePool& pool = CreateParticlePool();
        board::BoardUpward::Install<board::BoardEffects>(std::make_unique<BoardEffectsPlayer>());
        board.Step();

        board.TapAt(c.x, c.y);
        // Read straight after the tap with no step between, so the explosions must start within
        // the tap itself.
        const auto blasts = shell::ObjectPool::Instance().GetSpawned<SolidColorParticlePlayer>(
            ParticlePrefab(ParticleTemplate::SolidColorExplosion));
        ASSERT_EQ(blasts.size(), c.blasts);
        for (const SolidColorParticlePlayer* blast : blasts) {
            EXPECT_TRUE(blast->Acting);
            EXPECT_EQ(blast->MainParticle->StartColor(), c.color);
            EXPECT_TRUE(blast->SmokeParticle->gameObject().ActiveSelf());
        }
        EXPECT_EQ(ParticlePool::Instance(), &pool);
        // The pool is a global instance; dropping it here keeps one case's copies out of the next.
        ParticlePool::ResetSelf();
    }
}

}  // namespace
}  // namespace items
