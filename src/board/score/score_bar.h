#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <array>
#include <span>
#include <vector>

namespace engine {
class GameObject;
}

namespace shell {
class BezierCurve;
}

namespace board {

class ScoreBarStar;

// The star bar of the top panel: a fill that grows with the score toward the highest star
// threshold, and a star per threshold that lights as the score passes it. The panel owns it and
// sets its parts; the score manager drives it. Without a fill layer it does nothing.
class ScoreBar final : public engine::Component {
public:
    static constexpr int kStarCount = 3;
    // Local x of the fill layer, empty to full.
    static constexpr float _fillStartX = -4.911f;
    static constexpr float _fillEndX = -0.304f;
    // Where the stars' frame stands from the fill's, along x.
    static constexpr float kStarOffsetX = 2.4f + 0.16f;
    static constexpr float kFillSeconds = 0.4f;
    // Smaller changes of the fill fraction leave the fill where it is.
    static constexpr float kPercentEpsilon = 0.001f;

    void OnDestroy() override;

    // At level start: the fill empty, nothing lit, and a star laid out along the bar for each of
    // the first three thresholds. Fewer thresholds lay out fewer stars (the others are hidden);
    // the highest one given stands at the bar's end.
    void InitStars(std::span<const int> thresholds);
    // Animates the bar from the score it shows to `score`, lighting stars on the way.
    void UpdateScoreBar(int score);

    // Set on the scene.
    engine::Handle<engine::GameObject> StarFillLayer;
    std::array<engine::Handle<ScoreBarStar>, kStarCount> Stars;
    // Guides the stars' heights along the bar; none keeps them where they stand.
    engine::Handle<shell::BezierCurve> StarsCurve;

    // Fill fraction shown, 0 to 1.
    [[nodiscard]] float CurrentPercent() const { return _currentPercent; }
    // The score the bar shows (it trails the real one while the fill tween runs).
    [[nodiscard]] float CurrentStarScore() const { return _currentStarScore; }
    // Stars lit so far.
    [[nodiscard]] int CurrentStarIndex() const { return _currentStarIndex; }
    [[nodiscard]] int MaxStarScore() const { return _maxStarScore; }
    [[nodiscard]] int StarsLaidOut() const { return static_cast<int>(_starScores.size()); }

private:
    void Step(float value);
    void LightDueStar(float value);
    [[nodiscard]] float FractionOf(float value) const;

    float _fillDistance = _fillEndX - _fillStartX;
    std::vector<int> _starScores;  // the thresholds laid out, at most kStarCount
    int _maxStarScore = 0;
    int _currentStarIndex = 0;
    float _currentStarScore = 0.0f;
    float _currentPercent = 0.0f;
    engine::Tween _starFillSequence;
};

}  // namespace board
