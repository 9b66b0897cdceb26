#pragma once
#include "board/kinds/item_type.h"
#include "engine/util/math.h"

namespace board {

class CollectAnimation;

// How a collect piece flies and lands. One shared instance per style; they keep no state.
class ICollectStrategy {
public:
    virtual ~ICollectStrategy() = default;
    virtual void StartAnimation(CollectAnimation& piece) = 0;
    virtual void MoveCompleted(CollectAnimation& piece) = 0;

    // Ducks and giant ducks, carrots, and every other kind.
    [[nodiscard]] static ICollectStrategy& For(ItemType goalType);
};

// A quarter of the way from the start's column toward the target's, and at least
// kMinSideUnits, so a piece right under its slot still swings out.
[[nodiscard]] float CollectSideOffset(float startX, float targetX);

inline constexpr float kCollectSideShare = 0.25f;
inline constexpr float kMinSideUnits = 0.6f;

}  // namespace board
