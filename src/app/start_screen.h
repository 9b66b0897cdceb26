#pragma once

namespace app {

// The start scene shown again (the back key from a level, a level that can't be played), until the
// map exists: the title, a small board of the six cube colours and a hint; a tap starts the game
// where the start flow would (StartGame), the back key quits.
void BuildStartScreen();

}  // namespace app
