#pragma once

namespace board {

// Block requests of the scene's board tap listener and of its booster tap listener; nothing
// while the listener does not exist. Callers pair each increase with a decrease.
void IncreaseTapBlock();
void DecreaseTapBlock();
void IncreaseBoosterTapBlock();
void DecreaseBoosterTapBlock();

}  // namespace board
