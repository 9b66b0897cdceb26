/*
 * Runs the wobble, fizz and draw order of one soda bottle. Setup must come first, as it stores the
 * parts and creates the animator that the other methods reach through handles. Remove sets a flag
 * that turns later shakes into no-ops; destroying the object is left to the crate.
 */
#include "items/multicell/soda_bottle.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/util/random.h"
#include "items/obstacles/item_animation.h"

#include <string>
#include <utility>

namespace items {
namespace {

engine::AnimatorController ShakeController() {
    engine::AnimatorController controller;
    controller.states.push_back({.name = std::string(kIdleState)});
    const float sway[] = {7.0f, -6.0f, 9.0f, -8.0f, 5.0f};
    const float seconds[] = {0.24f, 0.28f, 0.22f, 0.3f, 0.26f};
    // `sway` and `seconds` run in step with kShakes, so a further wobble needs an entry in each.
    // The first leans to 7 at 0.072 s, to -3.5 at 0.156 s and is back at 0 at 0.24 s.
    for (std::size_t i = 0; i < SodaBottle::kShakes.size(); ++i) {
        const float t = seconds[i];
        controller.states.push_back(
            {.name = std::string(SodaBottle::kShakes[i]),
             .clip = {
                 .length = t,
                 .rotation = {
                     {0.0f, 0.0f}, {t * 0.3f, sway[i]}, {t * 0.65f, -sway[i] * 0.5f}, {t, 0.0f}}}});
    }
    return controller;
}

}  // namespace

void SodaBottle::Setup(Parts parts) {
    _parts = std::move(parts);
    auto& animator = gameObject().AddComponent<engine::Animator>();
    animator.SetController(ShakeController());
    _currentAnimator = animator;
}

void SodaBottle::OnDestroy() {
    Remove();
}

void SodaBottle::PlayShakeAnimation() {
    engine::Animator* animator = _currentAnimator.Get();
    if (_isRemoved || animator == nullptr) return;
    // Which wobble only changes the look: drawn from the looks source.
    animator->Play(kShakes[static_cast<std::size_t>(
        engine::LooksRandom().Range(0, static_cast<int>(kShakes.size())))]);
    if (engine::ParticleSystem* fizz = _parts.shakeParticle.Get()) fizz->Play();
}

// Can run twice, from the crate and again from OnDestroy, by when the animator or fizz may be
// gone; hence the handle checks.
void SodaBottle::Remove() {
    _isRemoved = true;
    if (engine::Animator* animator = _currentAnimator.Get()) animator->Play(kIdleState);
    if (engine::ParticleSystem* fizz = _parts.shakeParticle.Get()) fizz->Stop();
}

void SodaBottle::Sort(board::Sorting sorting, int offset) {
    if (board::SpriteSlot* shadow = _parts.shadowSpriteRenderer.Get()) {
        shadow->SetSorting({sorting.LayerId, sorting.Order + 1});
    }
    int i = 0;
    for (const engine::Handle<board::SpriteSlot>& renderer : _parts.bottleSpriteRenderers) {
        if (board::SpriteSlot* sprite = renderer.Get()) {
            sprite->SetSorting({sorting.LayerId, sorting.Order + 1 + offset + i});
        }
        // Counts missing pictures too, so the others keep their order. With order 100 and offset
        // 20 the shadow gets 101, the glass 121, the glint 122 and the fizz 123.
        ++i;
    }
    if (engine::ParticleSystem* fizz = _parts.shakeParticle.Get()) {
        fizz->SetSortingLayerId(sorting.LayerId);
        fizz->SetSortingOrder(sorting.Order + 1 + offset +
                              static_cast<int>(_parts.bottleSpriteRenderers.size()));
    }
}

}  // namespace items
