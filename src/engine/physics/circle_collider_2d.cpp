/*
 * Compares squared distances, so the test needs no square root.
 */
#include "engine/physics/circle_collider_2d.h"

namespace engine {

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
    return local.x * local.x + local.y * local.y <= _radius * _radius;
}

}  // namespace engine
