#pragma once
#include "app/command_line.h"

namespace app {

// Opens the player's database (placing it on a first run), applies pending grants and starts the
// audio manager, which reads the sound switches. Call it once per run, before anything reads the
// player's data.
void StartPlayerData();

// True when the run's first scene reads the player's data while it is built or drawn. The start
// screen reads none, so a window run opens the database after that screen is on show: a first
// run's file copy, schema and syncs stay off the way to the first picture.
[[nodiscard]] bool FirstFrameNeedsPlayerData(const Options& options);

}  // namespace app
