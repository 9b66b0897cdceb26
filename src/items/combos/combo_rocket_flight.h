#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace items {

// One run of a combo's rocket along a row or column, in the flying object's parent space, where
// cells lie one unit apart. Step c moves the look to `start` + c (less the rocket's head offset
// for c > 0) along the direction and then hits cell (x + c dx, y + c dy); the first step takes
// firstStepSeconds, the others the rocket's ExplodeTime. Then the look leaves for `exit`.
struct RocketRun {
    engine::Handle<engine::GameObject> look;
    bool horizontal = true;
    int x = 0;
    int y = 0;
    int direction = 1;  // -1 or +1
    int firstStep = 0;
    int lastStep = 0;
    float start = 0.0f;  // coordinate along the line where step 0 ends
    float exit = 0.0f;
    float firstStepSeconds = 0.0f;
};

// Flies the run; `hit` gets each cell reached (on the board or not: the caller checks) and
// `lastHit` is called once the last step's hit is done, before the exit.
engine::Routine FlyRocketRun(RocketRun run, std::function<void(int x, int y)> hit,
                             std::function<void()> lastHit);

}  // namespace items
