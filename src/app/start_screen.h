#pragma once

namespace app {

// The first screen until the start-up flow and the map exist: the title, a small board of the six
// cube colours and a hint; a tap starts level 1, the back key quits.
void BuildStartScreen();

}  // namespace app
