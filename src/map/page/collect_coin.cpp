/*
 * Restarts a coin's look each time its object is enabled, which lets one coin be used for many
 * flights. The spin and the colour are set up separately, so a coin without an animator still
 * brightens.
 */
#include "map/page/collect_coin.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/random.h"

namespace map {

void CollectCoin::OnEnable() {
    if (engine::Animator* animator = CoinAnimator.Get()) {
        animator->Play(kCollectState);
        const float fraction = engine::LooksRandom().Range(0.0f, kMaxStartFraction);
        // The offset scales with the clip: a 2 second clip starts at most 0.2 seconds in.
        animator->Advance(fraction * animator->ClipLength(kCollectState));
    }
    engine::SpriteRenderer* sprite = CoinSpriteRenderer.Get();
    if (sprite == nullptr) return;
    // A brightening still running from an earlier enable would fight the new one over the colour.
    _brighten.Kill();
    sprite->SetColor(kStartColor);
    const engine::Handle<engine::SpriteRenderer> handle(*sprite);
    _brighten =
        engine::ColorTween([handle] { return handle ? handle->GetColor() : engine::Color{}; },
                           [handle](engine::Color color) {
                               if (engine::SpriteRenderer* target = handle.Get())
                                   target->SetColor(color);
                           },
                           engine::Color::White(), kBrightenSeconds)
            .BindTo(gameObject());
}

}  // namespace map
