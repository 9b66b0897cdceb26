#pragma once
#include "engine/util/math.h"

#include <optional>
#include <string_view>

namespace engine {

class Collider2D;

// Point queries against the live colliders of active, enabled components. When several overlap,
// one answers: the topmost as drawn, by sorting layer (its draw index), then sorting order (from
// the renderer on the collider's object, or else the nearest one below it in the hierarchy;
// Default layer and order 0 without any), then the latest created.
class Physics2D final {
public:
    // The topmost collider under the world point, only among those whose object carries `tag`
    // when one is given; none when nothing overlaps.
    [[nodiscard]] static Collider2D* OverlapPoint(Vec2 world,
                                                  std::optional<std::string_view> tag = {});

    // Colliders list themselves while they live; both are O(1).
    static void Register(Collider2D& collider);
    static void Unregister(const Collider2D& collider);
};

}  // namespace engine
