#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace board {

// Dims the board behind the in-game settings; while shown its collider takes the touches that
// land on it.
class BlackPanel final : public engine::Component, public engine::LiveInstance<BlackPanel> {
public:
    static constexpr float kShownAlpha = 0.8f;
    static constexpr float kFadeSeconds = 0.35f;

    void Awake() override;
    void OnDestroy() override;
    // Keeps the dim over the whole view.
    void LateUpdate() override;

    void ShowPanel();
    void HidePanel();
    [[nodiscard]] bool IsShown() const { return _shown; }

    engine::Handle<engine::SpriteRenderer> CurrentBlackwindow;
    engine::Handle<engine::BoxCollider2D> CurrentCollider;

private:
    void Fit();
    // Replaces any fade under way.
    engine::Tween FadeTo(engine::SpriteRenderer& dim, float alpha);

    engine::Tween _backgroundFadeTween;
    bool _shown = false;
};

}  // namespace board
