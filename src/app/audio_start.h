#pragma once

namespace app {

// Makes the run's persistent audio manager. Switches the player never stored are turned on
// first (a first start, or one cut short before it stored them); the settings and the life-fill
// sound then reach the manager, and it learns the current scene from the scene manager. Call once,
// after the database is open.
void StartAudio();

}  // namespace app
