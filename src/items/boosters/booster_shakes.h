#pragma once
#include "board/core/shake_animation.h"
#include "engine/core/object.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace board {
class LevelBuilder;
}

namespace items {

// The board panels a booster shakes as it lands (the level builder's), and the shakes it started
// last.
class BoosterShakes final {
public:
    // Shakes the builder's panel `index`, or every panel when none is given; forgets the shakes
    // started before.
    void Shake(const board::LevelBuilder* builder, std::optional<std::size_t> index, float duration,
               float min, float max, board::ShakeAnimation::Direction direction);
    [[nodiscard]] bool Completed() const;

private:
    std::vector<engine::Handle<board::ShakeAnimation>> _shakes;
};

}  // namespace items
