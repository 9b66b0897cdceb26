#include "items/effects/disco_ray_rotate.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "items/effects/disco_ray_particle_player.h"
#include "items/effects/particle_templates.h"

#include <gtest/gtest.h>

namespace items {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// It turns its object by speed × 5 degrees a second of game time, so a slowed game turns it less.
TEST(DiscoRayRotate, TurnsBySpeedTimesFiveDegreesASecondOfGameTime) {
    struct Case {
        float speed;
        float timeScale;
        int frames;
    };
    for (const Case c : {Case{12.0f, 1.0f, 60}, Case{36.0f, 1.0f, 30}, Case{12.0f, 0.5f, 60}}) {
        SCOPED_TRACE(c.speed);
        engine::Engine engine;
        engine::Time::SetTimeScale(c.timeScale);
        auto& spin = engine::CreateGameObject("Ray").AddComponent<DiscoRayRotate>();
        spin.speed = c.speed;
        engine.StepFrames(c.frames, kFrameSeconds);
        EXPECT_NEAR(spin.transform().LocalRotation(),
                    c.speed * 5.0f * c.timeScale * kFrameSeconds * static_cast<float>(c.frames),
                    c.speed * 5.0f * kFrameSeconds);
        engine::Time::SetTimeScale(1.0f);
    }
}

// The ray's glow carries one, on an object of its own: the ray's spinning part turns once.
TEST(DiscoRayRotate, TheRaysGlowTurnsOnItsOwnObject) {
    engine::Engine engine;
    engine::GameObject& ray = ParticlePrefab(ParticleTemplate::DiscoRayParticle).Instantiate();
    const DiscoRayRotate* spinner = ray.GetComponentInChildren<DiscoRayRotate>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_NE(&spinner->gameObject(), &ray);
    EXPECT_GT(spinner->speed, 0.0f);
    const auto* player = ray.GetComponent<DiscoRayParticlePlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->RotateTransform.Get(), &spinner->gameObject());
}

}  // namespace
}  // namespace items
