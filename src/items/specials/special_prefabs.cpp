/*
 * Builds the templates of the rockets, the bomb and the disco ball, and spawns items from them.
 * Each template function keeps one static prefab whose builder starts from BuildSpecialBase, adds
 * the kind's own parts and ends with AfterPoolInit, which needs the looks and parts already in
 * place. The Make functions choose a template, and SpawnInto takes a copy through the object pool
 * and puts it under the given container. The settings functions only fill in particle or animation
 * data for the builders. Parts shown only in use are built inactive, and the item keeps handles to
 * the ones it drives later.
 */
#include "items/specials/special_prefabs.h"

#include "board/core/defined_sorting.h"
#include "board/core/item_description.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "items/specials/bomb_item.h"
#include "items/specials/disco_ball_item.h"
#include "items/specials/horizontal_rocket_item.h"
#include "items/specials/special_prefab_parts.h"
#include "items/specials/vertical_rocket_item.h"
#include "shell/effects/zorel_fx_color_change.h"
#include "shell/masking/skip_masking.h"
#include "shell/pools/object_pool_extensions.h"

#include <array>
#include <string>

namespace items {
namespace {

constexpr std::string_view kTrailSprite = "sprites/particles/glow.svg";
// The flight's timing rests on this too. The rocket multiplies Head2's coordinate by ExplodeTime
// to time its first step, whose length is 1 - Offset = 0.2, so the heads keep one speed only while
// this value equals that length.
constexpr float kHeadOffset = 0.2f;  // each head's start, either side of the rocket's centre
// Sorting orders used for the disco ball, from back to front: use glow 1640, speed effect 1990,
// start particles 1995, spinning ball 2000.
constexpr int kExplodeOrder = 2000;

engine::ParticleSettings Trail(engine::Color color) {
    engine::ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.rateOverTime = 70.0f;
    s.startLifetime = {0.18f, 0.3f};
    s.startSpeed = {0.0f, 0.3f};
    s.startSize = {0.32f, 0.45f};
    s.sizeOverLifetime = {1.0f, 0.2f};
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeStartColor = engine::Color::White();
    s.lifetimeEndColor = {1.0f, 0.5f, 0.1f, 0.0f};
    // In world space the particles stay where they were emitted, so a moving head draws a streak
    // instead of carrying its glow along.
    s.space = engine::ParticleSpace::World;
    // Enough for the steady state: 70 a second living at most 0.3 seconds is about 21 at once. A
    // higher rate or a longer life needs a higher cap.
    s.maxParticles = 32;
    s.sprite = engine::LoadSprite(kTrailSprite);
    return s;
}

// Where the bomb's fuse burns, in its sprite's space.
constexpr engine::Vec3 kFusePosition{0.37f, 0.36f, 0.0f};

// The fuse's three idle sparks: a glow that flickers, embers that spit, a few bright stars.
std::array<engine::ParticleSettings, 3> FuseSparks() {
    engine::ParticleSettings glow;
    glow.looping = true;
    glow.rateOverTime = 14.0f;
    glow.startLifetime = {0.15f, 0.3f};
    glow.startSpeed = {0.0f, 0.05f};
    glow.startSize = {0.16f, 0.24f};
    glow.startColor = {1.0f, 0.8f, 0.3f, 0.8f};
    glow.colorOverLifetime = true;
    glow.lifetimeEndColor = {1.0f, 0.5f, 0.1f, 0.0f};
    // The caps here leave room as well: glow reaches about 14 * 0.3 = 4 at once, embers 18 * 0.4 =
    // 7 and stars 4 * 0.35 = 1 or 2.
    glow.maxParticles = 8;
    glow.sprite = engine::LoadSprite(kTrailSprite);
    // Embers and stars start as copies of the glow, so what they don't set themselves, such as
    // looping, the sprite and the fade to a clear orange, follows any change to the glow above.
    engine::ParticleSettings embers = glow;
    embers.rateOverTime = 18.0f;
    embers.startLifetime = {0.2f, 0.4f};
    embers.startSpeed = {0.4f, 0.9f};
    embers.startSize = {0.04f, 0.07f};
    embers.gravity = 1.5f;
    // The arc runs from 20 to 20 + 140 = 160 degrees, which centres the spray on 90.
    embers.arcStart = 20.0f;
    embers.arcDegrees = 140.0f;
    embers.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
    embers.maxParticles = 12;
    engine::ParticleSettings stars = glow;
    stars.rateOverTime = 4.0f;
    stars.startLifetime = {0.25f, 0.35f};
    stars.startSize = {0.1f, 0.14f};
    stars.sizeOverLifetime = {1.0f, 0.2f};
    stars.startColor = engine::Color::White();
    stars.maxParticles = 4;
    return {glow, embers, stars};
}

// The fuse hangs from the relative container, so it moves and hides with the bomb's idle look, and
// kFusePosition is measured in that space.
void BuildFuseSparks(BombItem& bomb) {
    engine::GameObject& fuse = engine::CreateGameObject("Fuse", &bomb.RelativeContainer());
    fuse.transform().SetLocalPosition(kFusePosition);
    // Pointers to the bomb's handles, so the loop can fill them by index. Their order has to match
    // the one FuseSparks returns: glow, embers, stars.
    std::array<engine::Handle<engine::ParticleSystem>*, 3> slots{&bomb.Particle1, &bomb.Particle2,
                                                                 &bomb.Particle3};
    const std::array<engine::ParticleSettings, 3> sparks = FuseSparks();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject& object =
            engine::CreateGameObject("Particle" + std::to_string(i + 1), &fuse);
        *slots[i] = object.AddComponent<engine::ParticleSystem>(sparks[i]);
    }
}

// Shared by both rockets; Kind has to offer SetLooks and SetParts. The looks must not be empty,
// because the first one becomes the starting sprite.
template <class Kind>
void BuildRocket(engine::GameObject& object, std::span<const std::string_view> looks,
                 bool horizontal) {
    Kind& rocket = BuildSpecialBase<Kind>(object, looks.front());
    rocket.SetLooks(looks);
    // Placed under the object and not under the relative container, because SwitchToUseMode hides
    // the container at the moment it shows this part.
    engine::GameObject& animation = engine::CreateGameObject("ExplodeAnimation", &object);
    // The heads fly off the board: the board's mask must not clip them.
    animation.AddComponent<shell::SkipMasking>();
    // Head1 flies towards lower coordinates, Head2 towards higher ones.
    const engine::Vec3 offset =
        horizontal ? engine::Vec3{kHeadOffset, 0.0f, 0.0f} : engine::Vec3{0.0f, kHeadOffset, 0.0f};
    // The unturned look serves the head flying to higher x. The horizontal pair is turned 180 and
    // 0 degrees, the vertical pair 270 and 90.
    const float turn = horizontal ? 0.0f : 90.0f;
    engine::GameObject& head1 = BuildHead(animation, "Head1", offset * -1.0f, 180.0f + turn);
    engine::GameObject& head2 = BuildHead(animation, "Head2", offset, turn);
    animation.SetActive(false);
    // SetParts has to come before AfterPoolInit, which records the heads' positions as the start
    // of later flights. Swapped, it would find no heads and record nothing.
    rocket.SetParts(animation, head1, head2);
    rocket.AfterPoolInit();
}

constexpr int kSpeedEffectOrder = 1990;
constexpr int kUseGlowOrder = 1640;  // under the ball, over the rows
constexpr int kStartParticlesOrder = 1995;
constexpr std::string_view kSparkleSprite = "sprites/particles/sparkle.svg";

// The spinning look's sparkles: a soft glow behind it and twinkles over it.
std::array<engine::ParticleSettings, 2> DiscoSparkles() {
    engine::ParticleSettings glow;
    glow.looping = true;
    glow.rateOverTime = 10.0f;
    glow.startLifetime = {0.3f, 0.5f};
    glow.startSpeed = {0.0f, 0.1f};
    glow.startSize = {1.0f, 1.3f};
    glow.startColor = {1.0f, 1.0f, 1.0f, 0.35f};
    glow.colorOverLifetime = true;
    glow.lifetimeEndColor = {1.0f, 1.0f, 1.0f, 0.0f};
    glow.maxParticles = 8;
    glow.sprite = engine::LoadSprite(kTrailSprite);
    // The twinkles inherit looping and the fade to clear white from the glow, and replace its
    // sprite, rate, sizes and cap.
    engine::ParticleSettings twinkles = glow;
    twinkles.rateOverTime = 16.0f;
    twinkles.startLifetime = {0.2f, 0.4f};
    twinkles.startSpeed = {0.2f, 0.6f};
    twinkles.startSize = {0.1f, 0.2f};
    twinkles.startRotation = {0.0f, 90.0f};
    twinkles.shapeRadius = 0.35f;
    twinkles.startColor = engine::Color::White();
    twinkles.maxParticles = 12;
    twinkles.sprite = engine::LoadSprite(kSparkleSprite);
    return {glow, twinkles};
}

// A halo under the ball while its rays fly.
engine::ParticleSettings DiscoUseGlow() {
    engine::ParticleSettings s;
    s.duration = 1.5f;
    s.rateOverTime = 6.0f;
    s.startLifetime = {0.6f, 0.8f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {1.4f, 1.6f};
    s.sizeOverLifetime = {0.8f, 1.2f};
    s.startColor = {1.0f, 0.95f, 0.8f, 0.4f};
    s.colorOverLifetime = true;
    s.lifetimeEndColor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.maxParticles = 8;
    s.sprite = engine::LoadSprite(kTrailSprite);
    return s;
}

// Sparkles thrown out as the ball starts.
engine::ParticleSettings DiscoStartBurst() {
    engine::ParticleSettings s;
    s.duration = 0.5f;
    // The burst throws at most 14 sparkles, the same number as maxParticles below, so none is cut
    // off. Raise both together.
    s.bursts = {{.time = 0.0f, .minCount = 10, .maxCount = 14}};
    s.startLifetime = {0.3f, 0.5f};
    s.startSpeed = {1.5f, 2.5f};
    s.startSize = {0.12f, 0.2f};
    s.drag = 3.0f;
    s.startColor = engine::Color::White();
    s.colorOverLifetime = true;
    s.lifetimeEndColor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.maxParticles = 14;
    s.sprite = engine::LoadSprite(kSparkleSprite);
    return s;
}

// Glows drawn in towards the ball while its blast builds up.
engine::ParticleSettings DiscoBuildUp() {
    engine::ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 30.0f;
    s.startLifetime = {0.3f, 0.3f};
    // Negative speed draws the particles inwards. One born at the full radius of 0.8 covers 2 *
    // 0.3 = 0.6 in its life and fades out 0.2 short of the centre; a longer life or a higher speed
    // could carry it past.
    s.startSpeed = {-2.0f, -2.0f};
    s.startSize = {0.1f, 0.18f};
    s.shapeRadius = 0.8f;
    s.startColor = {1.0f, 1.0f, 0.9f, 0.9f};
    s.colorOverLifetime = true;
    s.lifetimeEndColor = {1.0f, 1.0f, 1.0f, 0.2f};
    s.maxParticles = 16;
    s.sprite = engine::LoadSprite(kTrailSprite);
    return s;
}

// A two-state machine driven by the bool "explode": true starts the spin, false returns to idle.
// Without exit times the switch doesn't wait for the running clip to finish, which matters because
// the spin loops.
engine::AnimatorController DiscoExplodeController() {
    const engine::AnimationClip idle;  // ends at once
    engine::AnimationClip spin;
    spin.length = 0.6f;
    spin.loop = true;
    // The loop closes without a jump: the scale ends at the 1.0 it began with, and -360 degrees
    // looks the same as 0.
    spin.scale = {{0.0f, 1.0f}, {0.3f, 1.18f}, {0.6f, 1.0f}};
    spin.rotation = {{0.0f, 0.0f}, {0.6f, -360.0f}};
    engine::AnimatorController controller;
    controller.states = {{"Idle", idle}, {"Explode", spin}};
    controller.parameters = {{"explode", engine::AnimatorParameterKind::Bool}};
    controller.transitions = {
        {.from = "Idle", .to = "Explode", .conditions = {{"explode", true}}, .hasExitTime = false},
        {.from = "Explode",
         .to = "Idle",
         .conditions = {{"explode", false}},
         .hasExitTime = false}};
    return controller;
}

// Looks the item up by its SpecialItem base, so one function serves all the templates here. The
// result is null if the copy carries no such component, and MakeDiscoBallItem checks for that.
board::Item* SpawnInto(const engine::Prefab& prefab, engine::GameObject& container) {
    engine::GameObject& object = shell::ObjectPoolExtensions::Spawn(prefab);
    if (object.Parent() != &container) object.SetParent(&container, false);
    return object.GetComponent<board::SpecialItem>();
}

}  // namespace

engine::GameObject& BuildHead(engine::GameObject& parent, std::string_view name,
                              engine::Vec3 position, float rotation) {
    engine::GameObject& head = engine::CreateGameObject(std::string(name), &parent);
    head.transform().SetLocalPosition(position);
    // The look is a child so that only the sprite is turned. The head itself keeps its parent's
    // axes, which the flight's local x and y moves depend on.
    engine::GameObject& look = engine::CreateGameObject("Look", &head);
    look.transform().SetLocalRotation(rotation);
    auto& sprite = look.AddComponent<board::SpriteSlot>();
    sprite.SetSpritePath(kRocketHeadSprite);
    sprite.SetSorting({board::DefinedSortingsExtensions::MechanicsLayerId(), kHeadOrder});
    // The trail has to sit on the head itself, because SetParts looks for the particle system
    // there and not on the look.
    auto& trail = head.AddComponent<engine::ParticleSystem>(Trail({1.0f, 0.85f, 0.4f, 1.0f}));
    trail.SetSortingLayerId(board::DefinedSortingsExtensions::MechanicsLayerId());
    // One order below the head's sprite, so the trail is drawn behind it.
    trail.SetSortingOrder(kHeadOrder - 1);
    return head;
}

// Builds the spinning part with its speed effect and sparkles, then the halo and the two start
// effects, and hands each to the ball. It leaves AfterPoolInit to the caller.
void BuildDiscoBallParts(DiscoBallItem& ball, engine::GameObject& object) {
    ball.SetLooks(kDiscoBallLooks);
    const int layer = board::DefinedSortingsExtensions::MechanicsLayerId();
    engine::GameObject& explode = engine::CreateGameObject("ExplodeAnimation", &object);
    explode.AddComponent<shell::SkipMasking>();  // an effect, drawn over the frame too
    auto& sprite = explode.AddComponent<board::SpriteSlot>();
    sprite.SetSorting({layer, kExplodeOrder});
    sprite.SetSpritePath(kDiscoBallSpinLook);
    auto& colour = explode.AddComponent<shell::ZorelFxColorChange>();
    colour.CurrentSpriteRenderer = explode.GetComponentOrAdd<engine::SpriteRenderer>();
    // Called after the renderer is assigned, so the update has a sprite to work on.
    colour.CallUpdate();
    ball.AnimationSpriteColor = colour;
    auto& animator = explode.AddComponent<engine::Animator>();
    animator.SetController(DiscoExplodeController());
    ball.ExplodeAnimator = animator;
    ball.ExplodeSpriteRenderer = sprite;

    engine::GameObject& speed = engine::CreateGameObject("SpeedEffect", &explode);
    auto& speedSprite = speed.AddComponent<board::SpriteSlot>();
    speedSprite.SetSorting({layer, kSpeedEffectOrder});
    speedSprite.SetSpritePath(kDiscoBallSpeedLook);
    auto& speedColour = speed.AddComponent<shell::ZorelFxColorChange>();
    speedColour.CurrentSpriteRenderer = speed.GetComponentOrAdd<engine::SpriteRenderer>();
    speedColour.CallUpdate();
    ball.SpeedEffectColor = speedColour;

    // Sparkles are children of the spinning part, so they show and hide with it. Only their layer
    // is set here; the ball gets the systems in the order glow, twinkles.
    const std::array<engine::ParticleSettings, 2> sparkles = DiscoSparkles();
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        engine::GameObject& part =
            engine::CreateGameObject("ExplodeParticle" + std::to_string(i + 1), &explode);
        auto& system = part.AddComponent<engine::ParticleSystem>(sparkles[i]);
        system.SetSortingLayerId(layer);
        ball.ExplodeParticleRenderers.emplace_back(system);
    }
    explode.SetActive(false);

    // Kept beside the spinning part and not under it, so each can be switched on without the
    // other.
    engine::GameObject& use = engine::CreateGameObject("UseParticle", &object);
    use.AddComponent<shell::SkipMasking>();
    auto& useGlow = use.AddComponent<engine::ParticleSystem>(DiscoUseGlow());
    useGlow.SetSortingLayerId(layer);
    useGlow.SetSortingOrder(kUseGlowOrder);
    use.SetActive(false);
    ball.UseParticle = use;

    // The returned reference stays good after the lambda ends because the new object owns the
    // system, and the ball's handles are set from it.
    const auto addBurst =
        [&object, layer ](std::string_view name, engine::ParticleSettings settings) -> auto& {
        engine::GameObject& part = engine::CreateGameObject(std::string(name), &object);
        part.AddComponent<shell::SkipMasking>();
        auto& system = part.AddComponent<engine::ParticleSystem>(std::move(settings));
        system.SetSortingLayerId(layer);
        system.SetSortingOrder(kStartParticlesOrder);
        return system;
    };
    ball.StartAnimationParticle = addBurst("StartAnimationParticle", DiscoStartBurst());
    ball.StartExplodeParticle = addBurst("StartExplodeParticle", DiscoBuildUp());
}

// The static prefab is created on the first call and lives until the program ends, so callers may
// keep the reference. The other template functions work the same way.
const engine::Prefab& HorizantalRockItemTemplate() {
    static const engine::Prefab prefab("HorizontalRocketItem", [](engine::GameObject& object) {
        BuildRocket<HorizontalRocketItem>(object, kHorizontalRocketLooks, true);
    });
    return prefab;
}

const engine::Prefab& VerticalRockItemTemplate() {
    static const engine::Prefab prefab("VerticalRocketItem", [](engine::GameObject& object) {
        BuildRocket<VerticalRocketItem>(object, kVerticalRocketLooks, false);
    });
    return prefab;
}

// The looks are set before AfterPoolInit, in the same order of calls as for the rockets.
const engine::Prefab& BombItemTemplate() {
    static const engine::Prefab prefab("BombItem", [](engine::GameObject& object) {
        BombItem& bomb = BuildSpecialBase<BombItem>(object, kBombLooks.front());
        bomb.SetLooks(kBombLooks);
        BuildFuseSparks(bomb);
        bomb.AfterPoolInit();
    });
    return prefab;
}

// BuildDiscoBallParts also sets the looks, so it has to run before AfterPoolInit.
const engine::Prefab& DiscoBallItemTemplate() {
    static const engine::Prefab prefab("DiscoBallItem", [](engine::GameObject& object) {
        DiscoBallItem& ball = BuildSpecialBase<DiscoBallItem>(object, kDiscoBallLooks.front());
        BuildDiscoBallParts(ball, object);
        ball.AfterPoolInit();
    });
    return prefab;
}

// The editor id decides the direction. An id that names neither rocket gives null and spawns
// nothing, so callers must be ready for it.
board::Item* MakeRocketItem(const board::ItemDescription& description,
                            engine::GameObject& container) {
    if (description.TiledEditorId == board::TiledEditorId::RocketHorizantal) {
        return SpawnInto(HorizantalRockItemTemplate(), container);
    }
    if (description.TiledEditorId == board::TiledEditorId::RocketVertical) {
        return SpawnInto(VerticalRockItemTemplate(), container);
    }
    return nullptr;
}

// The description changes nothing here: bombs all come from the same template.
board::Item* MakeBombItem(const board::ItemDescription& /*description*/,
                          engine::GameObject& container) {
    return SpawnInto(BombItemTemplate(), container);
}

board::Item* MakeDiscoBallItem(const board::ItemDescription& description,
                               engine::GameObject& container) {
    // SpawnInto returns the base type, but the tint needs the concrete ball. The cast also turns a
    // null result into null, which the next line passes on.
    auto* ball = dynamic_cast<DiscoBallItem*>(SpawnInto(DiscoBallItemTemplate(), container));
    if (ball == nullptr) return nullptr;
    // The distance from the first disco ball id is used directly as the MatchType, so both enums
    // must list the colours in the same order without gaps. An id two after DiscoBallColor1 gives
    // index 2 and the MatchType of value 2; an index below 0 or from kCubeColorCount up falls back
    // to Yellow.
    const int index = static_cast<int>(description.TiledEditorId) -
                      static_cast<int>(board::TiledEditorId::DiscoBallColor1);
    ball->SetTintColor(index >= 0 && index < board::kCubeColorCount
                           ? static_cast<board::MatchType>(index)
                           : board::MatchType::Yellow);
    return ball;
}

}  // namespace items
