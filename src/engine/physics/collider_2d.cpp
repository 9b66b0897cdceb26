/*
 * Ties a collider's registration to its lifetime and tests world points in local space.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"

namespace engine {
namespace {

std::uint64_t gNextColliderSequence = 1;

}  // namespace

Collider2D::Collider2D() : _sequence(gNextColliderSequence++) {
    Physics2D::Register(*this);
}

Collider2D::~Collider2D() {
    Physics2D::Unregister(*this);
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    const Affine2D matrix = transform().WorldMatrix();
    // A collapsed transform (scale 0) has no area to hit.
    if (matrix.a * matrix.d - matrix.b * matrix.c == 0.0f) return false;
    // The offset comes off after the inverse because it is in local units, so the object's
    // rotation and scale carry it along.
    return ContainsLocal(matrix.Inverse().Apply(world) - _offset);
}

}  // namespace engine
