/*
 * Checks the highest level won against the component's range each time it is enabled, deactivating
 * its object outside it.
 */
#include "map/page/show_skeleton_animation.h"

#include "engine/core/game_object.h"
#include "persistence/player/level_helper.h"

namespace map {

void ShowSkeletonAnimation::OnEnable() {
    const int won = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
    if (!Shows(ShowLv, HiddenLv, won)) gameObject().SetActive(false);
}

}  // namespace map
