/*
 * Pulses a white overlay over a hinted cube by tweening a single power value up and down. Play
 * finds or adds the component and starts the tween; Awake creates the overlay as a child object
 * and registers with the hint manager, and OnDestroy undoes both. Changes of power go through
 * ApplyPower, which turns the value into the overlay's opacity, and _stopped makes a stop final.
 */
#include "board/core/shared_shiny_hint_animation.h"

#include "board/core/hint_manager.h"
#include "board/core/hint_marker_sprites.h"
#include "board/core/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"

namespace board {
namespace {

// How opaque the overlay is at full power: the cube stays readable under it.
constexpr float kOverlayAlphaAtFullPower = 0.65f;
// One rise or fall takes 0.3 / 1.2 = 0.25 seconds, so the ten bounds of a shine last 2.5 seconds.
constexpr float kBoundSeconds =
    SharedShinyHintAnimation::kMaxShinePower / SharedShinyHintAnimation::kShinePowerPerSecond;

}  // namespace

void SharedShinyHintAnimation::Play(engine::GameObject& spriteObject) {
    spriteObject.GetComponentOrAdd<SharedShinyHintAnimation>().StartAnimation();
}

void SharedShinyHintAnimation::Awake() {
    _theSpriteRenderer = gameObject().GetComponent<SpriteSlot>();
    engine::GameObject& overlayObject = engine::CreateGameObject("HintShine", &gameObject());
    auto& overlay = overlayObject.AddComponent<SpriteSlot>();
    overlay.SetSpritePath(kHintShineSprite);
    overlay.SetColor(engine::Color::Clear());
    _overlay = overlay;
    if (HintManager* hints = HintManager::Instance()) hints->AddActiveHint(*this);
}

void SharedShinyHintAnimation::OnDestroy() {
    if (_tween.IsActive()) _tween.Kill();
    // The overlay is an object of its own, so destroying only this component would leave it on the
    // cube.
    if (SpriteSlot* overlay = _overlay.Get()) engine::Destroy(overlay->gameObject());
    if (HintManager* hints = HintManager::Instance()) hints->RemoveActiveHint(*this);
}

void SharedShinyHintAnimation::StartAnimation() {
    if (_stopped) return;
    if (_tween.IsActive()) _tween.Kill();
    ApplyPower(0.0f);
    const engine::Handle<SharedShinyHintAnimation> self(*this);
    _tween = engine::ValueTween(0.0f, kMaxShinePower, kBoundSeconds,
                                [self](float power) {
                                    if (SharedShinyHintAnimation* shine = self.Get())
                                        shine->ApplyPower(power);
                                })
                 .SetEase(engine::AutoEaseType::Linear)
                 .SetLoops(kBoundsPerShine, engine::LoopType::Yoyo)
                 .BindTo(gameObject())
                 .OnComplete([self] {
                     if (SharedShinyHintAnimation* shine = self.Get()) shine->StopAnimation();
                 });
}

void SharedShinyHintAnimation::StopAnimation() {
    if (_stopped) return;
    // Set before the teardown, so a further stop returns early and StartAnimation cannot revive a
    // component that is due to go.
    _stopped = true;
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
    ApplyPower(0.0f);
    engine::Destroy(*this);
}

void SharedShinyHintAnimation::ApplyPower(float power) {
    _shinePower = power;
    SpriteSlot* overlay = _overlay.Get();
    if (overlay == nullptr) return;
    if (const SpriteSlot* sprite = _theSpriteRenderer.Get()) {
        // The cube's sorting is read on each step because it can change during the shine; order
        // 100 puts the overlay at 101.
        const Sorting below = sprite->GetSorting();
        overlay->SetSorting({below.LayerId, below.Order + 1});
    }
    // Power 0.15 is half of the maximum, which gives an alpha of 0.5 * 0.65 = 0.325.
    const float alpha = power / kMaxShinePower * kOverlayAlphaAtFullPower;
    overlay->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace board
