/*
 * A score pop-up that shows a number as digit sprites, rises, fades and goes back to its pool. The
 * prefab makes the digit slots once, switched off; Show then fills them for one number and starts
 * the tweens, and the end of the rise recycles the object. Since a pooled pop-up can be shown
 * again, Show first stops whatever the last showing left running.
 */
#include "board/score/score.h"

#include "board/core/defined_sorting.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "shell/pools/object_pool_extensions.h"
#include "shell/text_effects/tween_extensions.h"

#include <string>

namespace board {
namespace {

// The digits are drawn a little wider than their spacing so that their outlines touch, and the
// whole pop-up is scaled up to stay readable on a phone over a large board.
constexpr float kPopupScale = 1.3f;

void BuildScore(engine::GameObject& root) {
    root.transform().SetLocalScale(kPopupScale);
    auto& score = root.AddComponent<Score>();
    engine::GameObject& container = engine::CreateGameObject("SpritesContainer", &root);
    score.SpritesContainer = container;
    const Sorting sorting = DefinedSortingsExtensions::GetSorting(DefinedSorting::Scores);
    for (int slot = 0; slot < kMaxScoreDigits; ++slot) {
        engine::GameObject& digit = engine::CreateGameObject("Digit", &container);
        digit.transform().SetLocalPosition({ScoreDigitSlotX(slot), 0.0f});
        auto& renderer = digit.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayerId(sorting.LayerId);
        // Later slots draw over earlier ones where the outlines overlap.
        renderer.SetSortingOrder(sorting.Order + slot);
        renderer.SetEnabled(false);
        score.Digits[static_cast<std::size_t>(slot)] = renderer;
    }
}

}  // namespace

const engine::Prefab& Score::Template() {
    static const engine::Prefab prefab("Score", BuildScore);
    return prefab;
}

// A pop-up that is switched off must not go on moving, or a tween from its last showing could
// recycle it during the next.
void Score::OnDisable() {
    StopMotion();
}

void Score::StopMotion() {
    _rise.Kill();
    for (engine::Tween& fade : _fades)
        fade.Kill();
}

void Score::Show(std::span<const int, kMaxScoreDigits> slots, int shown) {
    StopMotion();
    if (engine::GameObject* container = SpritesContainer.Get()) {
        container->transform().SetLocalPosition({ScoreContainerX(shown), 0.0f});
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const int digit = slots[slot];
        _shown[slot] = digit;
        engine::SpriteRenderer* renderer = Digits[slot].Get();
        if (renderer == nullptr) continue;
        // A value outside 0 to 9 marks an empty slot: with -1, 4, 2 the first slot is hidden and
        // gets no fade, the others show 4 and 2.
        const bool visible = digit >= 0 && digit <= 9;
        renderer->SetEnabled(visible);
        if (!visible) continue;
        renderer->SetSprite(
            engine::LoadSprite(kScoreDigitSprites[static_cast<std::size_t>(digit)]));
        // The last fade may have left the sprite transparent, so full white comes back before the
        // new fade is set up.
        renderer->SetColor(engine::Color::White());
        _fades[slot] = shell::TweenExtensions::FadeImage(*renderer, 0.0f, kFadeSeconds)
                           .SetDelay(kFadeDelaySeconds);
    }
    // The rise starts from where the pop-up stands now, so it must be placed before Show is
    // called.
    const engine::Vec3 from = transform().LocalPosition();
    const engine::Handle<Score> self(*this);
    _rise =
        engine::LocalMoveTween(gameObject(), from + engine::Vec3{0.0f, kRiseUnits}, kRiseSeconds)
            .OnComplete([self] {
                if (Score* score = self.Get()) shell::ObjectPoolExtensions::Recycle(score);
            });
}

}  // namespace board
