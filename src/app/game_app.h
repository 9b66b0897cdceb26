#pragma once
#include "app/command_line.h"

namespace app {

// Sets up the engine for the run the options ask for, registers the scenes and runs the frame
// loop until the player quits. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
