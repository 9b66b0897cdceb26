/*
 * Builds the player's panels in a fixed order: top panel, settings, booster bar, and last the
 * tutorials, which point at things built before them.
 */
#include "tutorials/game_play_panels.h"

#include "board/panel/top_panel_prefab.h"
#include "board/scene/game_play_scene.h"
#include "board/settings/settings_panel.h"
#include "items/boosters/booster_bar.h"
#include "tutorials/tutorials_upward.h"

namespace tutorials {

void BuildGamePlayPanels(engine::GameObject& topPanel) {
    board::ShowLevelsOnTopPanel(board::CreateVelmoraTopPanel(topPanel));
    board::CreateSettingsPanel();
    (void)items::CreateBoosterBar(topPanel);
    InstallTutorials();
}

}  // namespace tutorials
