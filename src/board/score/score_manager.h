#pragma once
#include "board/kinds/match_type.h"
#include "board/score/score_digits.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

namespace engine {
class Prefab;
}

namespace board {

class Level;
class ScoreBar;

// The running score of the level being played, one per gameplay scene: it shows a pop-up where
// points are earned and drives the top panel's star bar. The static operations work on the live
// manager and do nothing without one. The level builder sets it up at every level start.
class ScoreManager final : public engine::Component, public engine::LiveInstance<ScoreManager> {
public:
    static constexpr int kScorePoolSize = 50;

    // The current score; -1 when no manager exists (outside the gameplay scene).
    [[nodiscard]] static int Score();
    // Adds `score` points and shows them rising from a world position. Nothing happens without a
    // level (the manager's, else the one being played), once the level is cancelled, or for a
    // score of 0 or less: the score only grows. The colour changes nothing.
    static void RaiseScore(int score, engine::Vec3 position, MatchType color);
    [[nodiscard]] static const engine::Prefab& ScoreTemplate();

    void Awake() override;
    void OnDestroy() override;

    // At level start: remembers the level and the score goes back to 0 (the bar is reset by its
    // own InitStars).
    void SceneReloadedSetups(Level& level);

    [[nodiscard]] int CurrentScore() const { return _currentScore; }
    // Also moves the star bar toward the new score.
    void SetCurrentScore(int score);
    // The top panel's star bar; none headless and until the panel sets it.
    [[nodiscard]] ScoreBar* CurrentTopPanel() const;
    void SetCurrentTopPanel(ScoreBar& bar);
    [[nodiscard]] Level* CurrentLevel() const { return _currentLevel; }

private:
    // The digits of the pop-up being raised. Each pop-up takes its digits at once, so the slots
    // are free again before the next one, and they hold every digit an int can have.
    static ScoreDigitSlots SharedArray;

    int _currentScore = 0;
    engine::Handle<ScoreBar> _currentTopPanel;
    Level* _currentLevel = nullptr;  // owned by the builder; set again at every build
};

}  // namespace board
