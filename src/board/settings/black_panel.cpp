/*
 * Fades a dim sprite in and out and switches a touch collider along with it. ShowPanel and
 * HidePanel set _shown and start their fade through FadeTo, which holds one tween at a time. While
 * _shown is set, LateUpdate refits the sprite and collider to the view.
 */
#include "board/settings/black_panel.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "shell/dialogs/dialog_library.h"

namespace board {

void BlackPanel::Awake() {
    BecomeInstance();
    // Sprite and collider both start off, so nothing is dimmed or touched until ShowPanel.
    if (engine::SpriteRenderer* dim = CurrentBlackwindow.Get()) dim->SetEnabled(false);
    if (engine::BoxCollider2D* collider = CurrentCollider.Get()) collider->SetEnabled(false);
}

void BlackPanel::OnDestroy() {
    _backgroundFadeTween.Kill();
    LeaveInstance();
}

void BlackPanel::LateUpdate() {
    if (_shown) Fit();
}

void BlackPanel::Fit() {
    engine::SpriteRenderer* dim = CurrentBlackwindow.Get();
    if (dim == nullptr) return;
    shell::CoverView(*dim);
    // Read after CoverView, so the collider takes the size the sprite has just been given.
    if (engine::BoxCollider2D* collider = CurrentCollider.Get()) collider->SetSize(dim->Size());
}

engine::Tween BlackPanel::FadeTo(engine::SpriteRenderer& dim, float alpha) {
    // Two fades running together would both write the same sprite's colour.
    _backgroundFadeTween.Kill();
    const engine::Handle<engine::SpriteRenderer> handle(dim);
    _backgroundFadeTween = engine::AlphaTween(
        [handle] { return handle.Get() != nullptr ? handle->GetColor() : engine::Color{}; },
        [handle](engine::Color color) {
            if (engine::SpriteRenderer* sprite = handle.Get()) sprite->SetColor(color);
        },
        alpha, kFadeSeconds);
    return _backgroundFadeTween;
}

void BlackPanel::ShowPanel() {
    engine::SpriteRenderer* dim = CurrentBlackwindow.Get();
    if (dim == nullptr) return;
    _shown = true;
    if (engine::BoxCollider2D* collider = CurrentCollider.Get()) collider->SetEnabled(true);
    // A fade under way goes on from the alpha it reached.
    if (!_backgroundFadeTween.IsActive()) dim->SetColor({1, 1, 1, 0});
    dim->SetEnabled(true);
    // Fitted at once rather than left to the next LateUpdate, so the dim covers the view from the
    // moment it is enabled.
    Fit();
    (void)FadeTo(*dim, kShownAlpha);
}

void BlackPanel::HidePanel() {
    _shown = false;
    // The collider goes off at once, while the sprite takes another 0.35 s to fade.
    if (engine::BoxCollider2D* collider = CurrentCollider.Get()) collider->SetEnabled(false);
    engine::SpriteRenderer* dim = CurrentBlackwindow.Get();
    if (dim == nullptr) return;
    // The renderer stays enabled until the fade ends; switching it off here would cut the fade out
    // of sight.
    FadeTo(*dim, 0.0f).OnComplete([handle = engine::Handle<engine::SpriteRenderer>(dim)] {
        if (engine::SpriteRenderer* sprite = handle.Get()) sprite->SetEnabled(false);
    });
}

}  // namespace board
