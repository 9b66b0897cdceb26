/*
 * Compares frame numbers between updates to detect a lasting standstill, then calls LostLevel on
 * the level given at setup.
 */
#include "board/level/interim_loss_detector.h"

#include "board/fall/fall_manager.h"
#include "board/level/level.h"
#include "engine/time/time.h"

namespace board {

void InterimLossDetector::SceneReloadedSetups(Level& level) {
    _currentLevel = &level;
    _enabled = true;
    _lastLostCheck = -2;
}

void InterimLossDetector::Update() {
    Level* level = _currentLevel;
    if (!_enabled || level == nullptr || level->LevelWon || level->Cancelled) return;
    if (FallManager::AreThereActiveAnimations() || FallManager::AreFallsBlocked()) return;
    if (level->MovesLeft() > 0) return;
    const std::int64_t frame = engine::Time::FrameCount();
    // Quiet frames 10 and 11 lose the level; if 11 is busy, frame 12 finds 10 stored and starts
    // over.
    if (_lastLostCheck == frame - 1) {
        _enabled = false;
        level->LostLevel();
        return;
    }
    _lastLostCheck = frame;
}

}  // namespace board
