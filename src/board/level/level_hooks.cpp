/*
 * Holds one hook set built on first use; Reset overwrites it in place, so earlier references stay
 * valid.
 */
#include "board/level/level_hooks.h"

namespace board {
namespace {

LevelHooks& Slots() {
    static LevelHooks hooks;
    return hooks;
}

}  // namespace

LevelHooks& LevelHooks::Instance() {
    return Slots();
}

void LevelHooks::Reset() {
    Slots() = LevelHooks{};
}

}  // namespace board
