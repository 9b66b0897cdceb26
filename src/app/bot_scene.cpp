/*
 * Prepares the stored progress and the scene objects for a bot's level. NewPlayerBotScene itself
 * changes nothing: it returns a callback, and the work happens when that callback runs with the
 * scene's top panel.
 */
#include "app/bot_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "map/animations/booster_unlock_animation.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/sprite_button_listener.h"
#include "tutorials/game_play_panels.h"

namespace app {
namespace {

// Only the highest level won gates anything on the board (the booster locks, the tutorials).
void ComeAsFarAs(int levelNo) {
    // Level 1 has no level before it, so nothing is stored for it.
    if (levelNo > 1) {
        (void)persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo - 1, 0, 1, 0);
    }
    // For level 3 this grants for 0, 1 and 2, not for 3 itself.
    for (int won = 0; won < levelNo; ++won)
        (void)map::BoosterUnlockAnimation::GrantFor(won);
}

}  // namespace

std::function<void(engine::GameObject&)> NewPlayerBotScene(int levelNo) {
    return [levelNo](engine::GameObject& topPanel) {
        ComeAsFarAs(levelNo);
        engine::CreateGameObject("SpriteButtonListener")
            .AddComponent<shell::SpriteButtonListener>();
        tutorials::BuildGamePlayPanels(topPanel);
    };
}

}  // namespace app
