/*
 * Places the stars along the bar and moves the fill toward the score with one linear tween.
 * InitStars comes first at level start: it stores the thresholds and resets the shown score, the
 * fill fraction and the star index that the other methods share. UpdateScoreBar then tweens from
 * the score now shown; each value goes through Step, which moves the fill and lets LightDueStar
 * light at most one star. The tween's completion lights any stars still due.
 */
#include "board/score/score_bar.h"

#include "board/score/score_bar_star.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "shell/curves/bezier_curve.h"

#include <algorithm>
#include <cmath>

namespace board {

void ScoreBar::OnDestroy() {
    _starFillSequence.Kill();
}

float ScoreBar::FractionOf(float value) const {
    // Thresholds of 0 are reached at once: the bar stands full.
    if (_maxStarScore <= 0) return 1.0f;
    // With a highest threshold of 2000, a value of 500 gives 0.25; anything past 2000 stays at 1,
    // so the fill stops at the bar's end.
    return std::clamp(value / static_cast<float>(_maxStarScore), 0.0f, 1.0f);
}

void ScoreBar::InitStars(std::span<const int> thresholds) {
    // Killed before the reset, since a tween still running would go on calling Step and overwrite
    // the cleared values.
    _starFillSequence.Kill();
    _currentStarIndex = 0;
    _currentStarScore = 0.0f;
    _currentPercent = 0.0f;
    _fillDistance = _fillEndX - _fillStartX;
    const std::size_t count = std::min(thresholds.size(), static_cast<std::size_t>(kStarCount));
    if (thresholds.size() != kStarCount) {
        engine::LogWarning("ScoreBar: the level gives ", thresholds.size(), " star thresholds (",
                           kStarCount, " expected); laying out ", count, " stars");
    }
    _starScores.assign(thresholds.begin(), thresholds.begin() + static_cast<std::ptrdiff_t>(count));
    // The maximum rather than the last entry, so each star stays within the bar even when the
    // thresholds do not ascend. Lighting goes by index all the same: a star waits for those before
    // it.
    _maxStarScore = _starScores.empty() ? 0 : *std::ranges::max_element(_starScores);
    if (engine::GameObject* fill = StarFillLayer.Get()) {
        engine::Vec3 position = fill->transform().LocalPosition();
        position.x = _fillStartX;
        fill->transform().SetLocalPosition(position);
    }
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        ScoreBarStar* star = Stars[i].Get();
        if (star == nullptr) continue;
        star->ResetStar();
        star->gameObject().SetActive(i < count);
        if (i >= count) continue;
        const float a = FractionOf(static_cast<float>(_starScores[i]));
        engine::Transform& place = star->transform();
        // Thresholds of 1000 and 2000 put the first star at a = 0.5, so its x is -4.911 + 2.56 +
        // 0.5 * 4.607, about -0.05.
        engine::Vec3 position{_fillStartX + kStarOffsetX + a * _fillDistance,
                              place.LocalPosition().y, 0.0f};
        if (shell::BezierCurve* curve = StarsCurve.Get();
            curve != nullptr && curve->pointCount() > 0) {
            // Only the height comes from the curve. Its point is turned into the parent's frame
            // because the star is placed by local position.
            const engine::Vec3 guide = curve->GetPointAt(a);
            const engine::GameObject* parent = star->gameObject().Parent();
            position.y = parent != nullptr ? parent->transform().InverseTransformPoint(guide.XY()).y
                                           : guide.y;
        }
        place.SetLocalPosition(position);
    }
}

void ScoreBar::UpdateScoreBar(int score) {
    const engine::GameObject* fill = StarFillLayer.Get();
    // InitStars and Step keep the fill's x between -4.911 and -0.304, so this passes over a fill
    // that stands outside that range at 0 or beyond.
    if (fill == nullptr || fill->transform().LocalPosition().x >= 0.0f) return;
    _starFillSequence.Kill();
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    const float target = static_cast<float>(std::clamp(score, 0, std::max(_maxStarScore, 0)));
    const engine::Handle<ScoreBar> self(*this);
    // Starting from the last value Step stored lets a gain that arrives mid-fill carry on without
    // a jump.
    _starFillSequence = engine::ValueTween(_currentStarScore, target, kFillSeconds,
                                           [self](float value) {
                                               if (ScoreBar* bar = self.Get()) bar->Step(value);
                                           })
                            .SetEase(engine::AutoEaseType::Linear)
                            .BindTo(gameObject())
                            .OnComplete([self] {
                                // A long frame can end the tween in fewer steps than stars are
                                // due; the rest light now, still in order.
                                ScoreBar* bar = self.Get();
                                if (bar == nullptr) return;
                                // One call lights one star at most. With thresholds 100, 200 and
                                // 300 and a single step from 0 to 300, Step lights the first star
                                // and this loop the other two; calls beyond that return at once.
                                for (int star = 0; star < kStarCount; ++star)
                                    bar->LightDueStar(bar->_currentStarScore);
                            });
}

void ScoreBar::Step(float value) {
    _currentStarScore = value;
    const float p = FractionOf(value);
    // Compared with the fraction at the last move, so tiny steps add up until they pass the
    // epsilon instead of being lost.
    if (std::abs(p - _currentPercent) > kPercentEpsilon) {
        _currentPercent = p;
        if (engine::GameObject* fill = StarFillLayer.Get()) {
            engine::Vec3 position = fill->transform().LocalPosition();
            position.x = _fillStartX + p * _fillDistance;
            fill->transform().SetLocalPosition(position);
        }
    }
    LightDueStar(value);
}

void ScoreBar::LightDueStar(float value) {
    if (_currentStarIndex >= StarsLaidOut()) return;
    const auto index = static_cast<std::size_t>(_currentStarIndex);
    if (value < static_cast<float>(_starScores[index])) return;
    if (ScoreBarStar* star = Stars[index].Get()) star->PlayWinAnimation(_currentStarIndex);
    // Advances even when the star object is missing, so the later stars are not held up.
    ++_currentStarIndex;
}

}  // namespace board
