/*
 * Builds the template for the star that flies into the chest: one root carrying the LevelStar
 * component, with child objects for shadow, blur, trail, face and ghost. BuildStar wires the
 * children into the component's handles and copies in the two curves, so whoever runs the flight
 * needs no lookups by name. The prefab is made once, on first request, and is handed out inactive.
 */
#include "map/level_star.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "map/map_art.h"
#include "shell/text_effects/blur_follower.h"

namespace map {
namespace {

// Over the header and the level chest, under a tutorial's dim and the dialogs.
constexpr int kShadowOrder = 300;
// Drawing runs back to front as shadow, ghost, trail, star, so the crisp face stays above its own
// effects.
constexpr int kGhostOrder = 301;
constexpr int kTrailOrder = 302;
constexpr int kStarOrder = 303;
constexpr engine::Vec3 kShadowOffset{0.06f, -0.08f, 0.0f};
constexpr int kGhostDelayFrames = 4;
constexpr engine::Color kGhostTint{1.0f, 0.93f, 0.55f, 0.55f};

// A quick overshooting rise, then a dive that gathers speed into the chest.
const engine::FloatCurve kRise{{{0.0f, 0.0f}, {0.55f, 1.08f}, {0.8f, 0.98f}, {1.0f, 1.0f}}};
// Slow at first: 35% of the time covers 12% of the way, while the last quarter covers the
// remaining 45%.
const engine::FloatCurve kDive{{{0.0f, 0.0f}, {0.35f, 0.12f}, {0.75f, 0.55f}, {1.0f, 1.0f}}};

// At 60 sparks a second living at most 0.45 seconds, about 27 are alive at once, so the cap of 40
// leaves headroom. Raising the rate or the lifetime means checking the cap again.
engine::ParticleSettings TrailSettings() {
    engine::ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 60.0f;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {0.0f, 0.35f};
    s.startSize = {0.18f, 0.34f};
    s.sizeOverLifetime = {1.0f, 0.1f};
    s.colorOverLifetime = true;
    s.lifetimeStartColor = engine::Color::White();
    s.lifetimeEndColor = {1.0f, 0.7f, 0.2f, 0.0f};
    // World space leaves each spark where it was born; in local space the trail would travel along
    // with the star.
    s.space = engine::ParticleSpace::World;
    s.maxParticles = 40;
    s.sprite = engine::LoadSprite(art::kStarTrail);
    return s;
}

void BuildStar(engine::GameObject& object) {
    auto& star = object.AddComponent<LevelStar>();
    star.StartScaleCurve = kRise;
    star.EndMoveCurve = kDive;

    engine::GameObject& shadow = engine::CreateGameObject("Shadow", &object);
    shadow.transform().SetLocalPosition(kShadowOffset);
    star.ShadowSpriteRenderer = AddSprite(shadow, art::kFlyingStarShadow, "UI", kShadowOrder);

    engine::GameObject& blur = engine::CreateGameObject("Blur", &object);
    // Shares the star's order, because the blur stands in for the face during the rise rather than
    // lying beneath it.
    AddSprite(blur, art::kFlyingStarBlur, "UI", kStarOrder);
    star.BlurSprite = blur;

    engine::GameObject& trail = engine::CreateGameObject("Trail", &object);
    auto& particles = trail.AddComponent<engine::ParticleSystem>(TrailSettings());
    particles.SetSortingLayerId(Layer("UI"));
    particles.SetSortingOrder(kTrailOrder);
    star.TrailParticle = particles;

    engine::GameObject& face = engine::CreateGameObject("Star", &object);
    // Made before the ghost, whose follower needs this renderer as its target.
    engine::SpriteRenderer& faceSprite = AddSprite(face, art::kFlyingStar, "UI", kStarOrder);
    star.StarSpriteRenderer = faceSprite;
    star.StarSprite = face;

    // The ghost lives beside the star, not under it, so it can lag behind where the star was.
    engine::GameObject& ghost = engine::CreateGameObject("Ghost", &object);
    // Uses the same sprite as the face, so the tint alone sets the two apart.
    engine::SpriteRenderer& ghostSprite = AddSprite(ghost, art::kFlyingStar, "UI", kGhostOrder);
    ghostSprite.SetColor(kGhostTint);
    auto& follower = ghost.AddComponent<shell::BlurFollower>();
    follower.DelayInFrames = kGhostDelayFrames;
    follower.TargetSpriteRenderer = faceSprite;
    follower.GhostSpriteRenderer = ghostSprite;
}

}  // namespace

const engine::Prefab& LevelStarTemplate() {
    // A function static, so BuildStar is not run during program start-up, and later calls return
    // the same prefab.
    static engine::Prefab prefab("LevelStar", BuildStar);
    prefab.SetActive(false);
    return prefab;
}

}  // namespace map
