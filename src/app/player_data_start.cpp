#include "app/player_data_start.h"

#include "app/audio_start.h"
#include "persistence/db/database_manager.h"
#include "persistence/player_state.h"

namespace app {

void StartPlayerData() {
    persistence::DatabaseManager::Instance().Init();
    persistence::ApplyPendingGrantsAndInitialValues();
    StartAudio();
}

bool FirstFrameNeedsPlayerData(const Options& options) {
    // Headless runs and screenshots step on at once (and a bot or a script taps from the first
    // frame); a level reads lives and boosters as it builds.
    return options.headless || options.autoplay || options.screenshot.has_value() ||
           options.level.has_value() || !options.taps.empty();
}

}  // namespace app
