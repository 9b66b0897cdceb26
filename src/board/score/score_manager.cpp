/*
 * Keeps the running score and passes each gain on to a pop-up and the star bar. Awake registers
 * the manager and creates the pop-up pool, and SceneReloadedSetups stores the level that
 * RaiseScore checks. RaiseScore adds the points through SetCurrentScore, which also moves the bar,
 * then splits the gain, not the total, into SharedArray for the pop-up.
 */
#include "board/score/score_manager.h"

#include "board/core/level.h"
#include "board/score/score.h"
#include "board/score/score_bar.h"
#include "engine/core/game_object.h"
#include "shell/pools/object_pool_extensions.h"

namespace board {

ScoreDigitSlots ScoreManager::SharedArray{};

int ScoreManager::Score() {
    const ScoreManager* manager = Instance();
    return manager != nullptr ? manager->_currentScore : -1;
}

const engine::Prefab& ScoreManager::ScoreTemplate() {
    return board::Score::Template();
}

void ScoreManager::Awake() {
    BecomeInstance();
    shell::ObjectPoolExtensions::CreatePool(ScoreTemplate(), kScorePoolSize);
}

void ScoreManager::OnDestroy() {
    LeaveInstance();
}

void ScoreManager::SceneReloadedSetups(Level& level) {
    _currentLevel = &level;
    // Set directly rather than through SetCurrentScore, so no bar tween starts here.
    _currentScore = 0;
}

void ScoreManager::SetCurrentScore(int score) {
    _currentScore = score;
    if (ScoreBar* bar = CurrentTopPanel()) bar->UpdateScoreBar(score);
}

ScoreBar* ScoreManager::CurrentTopPanel() const {
    return _currentTopPanel.Get();
}

void ScoreManager::SetCurrentTopPanel(ScoreBar& bar) {
    _currentTopPanel = bar;
}

void ScoreManager::RaiseScore(int score, engine::Vec3 position, MatchType /*color*/) {
    ScoreManager* manager = Instance();
    if (manager == nullptr) return;
    const Level* level = manager->_currentLevel;
    if (level == nullptr || level->Cancelled || score <= 0) return;
    board::Score* popup =
        shell::ObjectPoolExtensions::Spawn<board::Score>(ScoreTemplate(), position);
    manager->SetCurrentScore(manager->_currentScore + score);
    const int shown = SplitScore(score, SharedArray);
    // The points are already counted by now, so a spawn that gives no pop-up costs only the
    // display.
    if (popup != nullptr) popup->Show(SharedArray, shown);
}

}  // namespace board
