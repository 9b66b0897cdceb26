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

namespace items {
namespace {

constexpr std::string_view kTrailSprite = "sprites/particles/glow.svg";
constexpr float kHeadOffset = 0.2f;  // each head's start, either side of the rocket's centre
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
    s.space = engine::ParticleSpace::World;
    s.maxParticles = 32;
    s.sprite = engine::LoadSprite(kTrailSprite);
    return s;
}

template <class Kind>
void BuildRocket(engine::GameObject& object, std::span<const std::string_view> looks,
                 bool horizontal) {
    Kind& rocket = BuildSpecialBase<Kind>(object, looks.front());
    rocket.SetLooks(looks);
    engine::GameObject& animation = engine::CreateGameObject("ExplodeAnimation", &object);
    // The heads fly off the board: the board's mask must not clip them.
    animation.AddComponent<shell::SkipMasking>();
    // Head1 flies towards lower coordinates, Head2 towards higher ones.
    const engine::Vec3 offset =
        horizontal ? engine::Vec3{kHeadOffset, 0.0f, 0.0f} : engine::Vec3{0.0f, kHeadOffset, 0.0f};
    const float turn = horizontal ? 0.0f : 90.0f;
    engine::GameObject& head1 = BuildHead(animation, "Head1", offset * -1.0f, 180.0f + turn);
    engine::GameObject& head2 = BuildHead(animation, "Head2", offset, turn);
    animation.SetActive(false);
    rocket.SetParts(animation, head1, head2);
    rocket.AfterPoolInit();
}

engine::AnimatorController DiscoExplodeController() {
    const engine::AnimationClip idle;  // ends at once
    engine::AnimationClip spin;
    spin.length = 0.6f;
    spin.loop = true;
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
    engine::GameObject& look = engine::CreateGameObject("Look", &head);
    look.transform().SetLocalRotation(rotation);
    auto& sprite = look.AddComponent<board::SpriteSlot>();
    sprite.SetSpritePath(kRocketHeadSprite);
    sprite.SetSorting({board::DefinedSortingsExtensions::MechanicsLayerId(), kHeadOrder});
    auto& trail = head.AddComponent<engine::ParticleSystem>(Trail({1.0f, 0.85f, 0.4f, 1.0f}));
    trail.SetSortingLayerId(board::DefinedSortingsExtensions::MechanicsLayerId());
    trail.SetSortingOrder(kHeadOrder - 1);
    return head;
}

void BuildDiscoBallParts(DiscoBallItem& ball, engine::GameObject& object) {
    ball.SetLooks(kDiscoBallLooks);
    engine::GameObject& explode = engine::CreateGameObject("ExplodeAnimation", &object);
    explode.AddComponent<shell::SkipMasking>();  // an effect, drawn over the frame too
    auto& sprite = explode.AddComponent<board::SpriteSlot>();
    sprite.SetSorting({board::DefinedSortingsExtensions::MechanicsLayerId(), kExplodeOrder});
    sprite.SetSpritePath(kDiscoBallSpinLook);
    auto& colour = explode.AddComponent<shell::ZorelFxColorChange>();
    colour.CurrentSpriteRenderer = explode.GetComponentOrAdd<engine::SpriteRenderer>();
    colour.CallUpdate();
    ball.AnimationSpriteColor = colour;
    auto& animator = explode.AddComponent<engine::Animator>();
    animator.SetController(DiscoExplodeController());
    explode.SetActive(false);
    ball.SetExplodeParts(explode, animator, sprite);
}

const engine::Prefab& HorizontalRocketTemplate() {
    static const engine::Prefab prefab("HorizontalRocketItem", [](engine::GameObject& object) {
        BuildRocket<HorizontalRocketItem>(object, kHorizontalRocketLooks, true);
    });
    return prefab;
}

const engine::Prefab& VerticalRocketTemplate() {
    static const engine::Prefab prefab("VerticalRocketItem", [](engine::GameObject& object) {
        BuildRocket<VerticalRocketItem>(object, kVerticalRocketLooks, false);
    });
    return prefab;
}

const engine::Prefab& BombTemplate() {
    static const engine::Prefab prefab("BombItem", [](engine::GameObject& object) {
        BombItem& bomb = BuildSpecialBase<BombItem>(object, kBombLooks.front());
        bomb.SetLooks(kBombLooks);
        bomb.AfterPoolInit();
    });
    return prefab;
}

const engine::Prefab& DiscoBallTemplate() {
    static const engine::Prefab prefab("DiscoBallItem", [](engine::GameObject& object) {
        DiscoBallItem& ball = BuildSpecialBase<DiscoBallItem>(object, kDiscoBallLooks.front());
        BuildDiscoBallParts(ball, object);
        ball.AfterPoolInit();
    });
    return prefab;
}

board::Item* MakeRocketItem(const board::ItemDescription& description,
                            engine::GameObject& container) {
    if (description.TiledEditorId == board::TiledEditorId::RocketHorizantal) {
        return SpawnInto(HorizontalRocketTemplate(), container);
    }
    if (description.TiledEditorId == board::TiledEditorId::RocketVertical) {
        return SpawnInto(VerticalRocketTemplate(), container);
    }
    return nullptr;
}

board::Item* MakeBombItem(const board::ItemDescription& /*description*/,
                          engine::GameObject& container) {
    return SpawnInto(BombTemplate(), container);
}

board::Item* MakeDiscoBallItem(const board::ItemDescription& description,
                               engine::GameObject& container) {
    auto* ball = dynamic_cast<DiscoBallItem*>(SpawnInto(DiscoBallTemplate(), container));
    if (ball == nullptr) return nullptr;
    const int index = static_cast<int>(description.TiledEditorId) -
                      static_cast<int>(board::TiledEditorId::DiscoBallColor1);
    ball->SetTintColor(index >= 0 && index < board::kCubeColorCount
                           ? static_cast<board::MatchType>(index)
                           : board::MatchType::Yellow);
    return ball;
}

}  // namespace items
