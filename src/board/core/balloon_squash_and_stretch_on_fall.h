#pragma once
#include "board/core/squash_and_strech_on_fall.h"

namespace board {

// A balloon's softer wobble: three squashes without a hop, longer when something lands on it.
class BalloonSquashAndStretchOnFall final : public SquashAndStrechOnFall {
public:
    void DoHitAnimations(engine::GameObject& target, float crashSpeed) override;
};

}  // namespace board
