#pragma once

namespace app {

// The first screen until the start-up flow exists: the title, the six cube colours and a hint;
// a tap answers, the back key quits.
void BuildStartScreen();

}  // namespace app
