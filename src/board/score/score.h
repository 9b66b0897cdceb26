#pragma once
#include "board/score/score_digits.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween.h"

#include <array>
#include <span>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace board {

// A floating score pop-up: the digits of one amount rise from where the points were earned and
// fade out, then the pop-up goes back to its pool. Pooled, so Show lays out every slot afresh
// and a pop-up recycled mid-flight stops its motion.
class Score final : public engine::Component {
public:
    static constexpr float kRiseUnits = 1.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    // The template of the manager's pool: the pop-up, its container and a digit renderer per slot.
    [[nodiscard]] static const engine::Prefab& Template();

    void OnDisable() override;

    // Shows the slots SplitScore filled (`shown` of them, right-aligned) and starts the motion.
    void Show(std::span<const int, kMaxScoreDigits> slots, int shown);

    // The digit each slot shows, left to right; kHiddenDigit where it shows none.
    [[nodiscard]] std::span<const int, kMaxScoreDigits> ShownDigits() const { return _shown; }

    // Set by the template. Left to right; the last kScoreDigitPositions are the ordinary ones.
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxScoreDigits> Digits;
    engine::Handle<engine::GameObject> SpritesContainer;

private:
    void StopMotion();

    ScoreDigitSlots _shown{};
    engine::Tween _rise;
    std::array<engine::Tween, kMaxScoreDigits> _fades;
};

}  // namespace board
