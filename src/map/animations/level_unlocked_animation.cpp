/*
 * Starts the level button's unlock after a win has moved the player on, and holds the flow for a
 * fixed time rather than until the button says it has finished.
 */
#include "map/animations/level_unlocked_animation.h"

#include "board/builder/level_builder.h"
#include "engine/core/game_object.h"
#include "map/animations/flow_dialogs.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/level_button.h"
#include "persistence/player/chest_helper.h"

namespace map {

void LevelUnlockedAnimation::Process(bool /*status*/) {
    NewMapAnimationController* controller = _controller.Get();
    // The controller clears this flag when a flow ends, so a later entry without a new win passes
    // straight through.
    if (!board::LevelBuilder::MovedToNextLevel() || controller == nullptr) {
        Report(false);
        return;
    }
    LevelButton* button = _button.Get();
    // A missing or inactive button skips only the animation; the wait and the true report stay the
    // same.
    if (button != nullptr && button->gameObject().ActiveInHierarchy())
        button->PlayButtonAnimation();
    const float wait = persistence::ChestHelper::Instance().UserHasPlimChest() ? kWithChestSeconds
                                                                               : kUnlockSeconds;
    RunAfter(*controller, wait, [this] { Report(true); });
}

}  // namespace map
