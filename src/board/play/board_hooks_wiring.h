#pragma once

namespace board {

// Points the level's hooks at the board's own parts: the block requests of both tap listeners
// and the fall manager's busy state. Run once the gameplay scene's listeners exist (or before:
// every slot looks the listeners up when called).
void ConnectBoardToLevelHooks();

}  // namespace board
