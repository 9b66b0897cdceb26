/*
 * Runs the map's opening flow with taps off: a half-second wait, then, if the player has moved to
 * the next level, the button's unlock and 0.85 seconds for it to play, then the clean-up.
 */
#include "map/new_map_animation_controller.h"

#include "board/builder/level_builder.h"
#include "map/level_button.h"
#include "map/map_manager.h"

namespace map {

void NewMapAnimationController::StartAnimationFlow() {
    _inProgress = true;
    MapManager::EnableTaps(false);
    StartRoutine(Flow());
}

engine::Routine NewMapAnimationController::Flow() {
    co_await engine::WaitSeconds{kStartSeconds};
    MapManager::IsFirstTime = false;
    if (board::LevelBuilder::MovedToNextLevel()) {
        if (LevelButton* button = CurrentLevelButton.Get()) button->PlayButtonAnimation();
        co_await engine::WaitSeconds{kUnlockSeconds};
    }
    EndFlow();
}

void NewMapAnimationController::EndFlow() {
    _inProgress = false;
    // Cleared after Flow has read it, so the next map does not replay the unlock.
    board::LevelBuilder::SetMovedToNextLevel(false);
    MapManager::EnableTaps(true);
    if (OnAnimationCompleted) OnAnimationCompleted();
    if (MapManager* manager = CurrentMapManager.Get()) manager->ShowLevelNotReadyNotice();
}

}  // namespace map
