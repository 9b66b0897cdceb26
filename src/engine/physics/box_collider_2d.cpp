/*
 * Tests a point against half the size on each axis.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    return std::abs(local.x) <= _size.x / 2.0f && std::abs(local.y) <= _size.y / 2.0f;
}

}  // namespace engine
