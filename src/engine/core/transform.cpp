/*
 * Builds 2D affine maps from position, rotation and scale, and works out a transform's world
 * values from its stored local ones. Nothing is cached: a world query walks up the parent chain
 * again, so a change to a parent shows at once and the cost grows with depth. The setters go the
 * other way, taking the parent's world value out before they store a local one.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::Then(const Affine2D& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

// A map with zero determinant (a scale of 0 on x or y) has no inverse; the identity comes back,
// its origin included.
Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales, then rotates, then translates: 90 degrees with scale (2, 1) sends local (1, 0) to (0, 2)
// plus t.
Affine2D Affine2D::FromTRS(Vec2 t, float rotationDegrees, Vec2 s) {
    const float radians = rotationDegrees * kDegreesToRadians;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::FromTRS(_localPosition.XY(), _localRotation, _localScale.XY());
}

Affine2D Transform::WorldMatrix() const {
    const GameObject* parent = _owner.Parent();
    if (parent == nullptr) return LocalMatrix();
    return LocalMatrix().Then(parent->transform().WorldMatrix());
}

Vec3 Transform::Position() const {
    const GameObject* parent = _owner.Parent();
    if (parent == nullptr) return _localPosition;
    const Transform& p = parent->transform();
    const Vec2 xy = p.WorldMatrix().Apply(_localPosition.XY());
    // z is outside the 2D matrix: depths simply add up, untouched by the parent's scale or
    // rotation.
    return {xy.x, xy.y, p.Position().z + _localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = _owner.Parent();
    if (parent == nullptr) {
        _localPosition = world;
        return;
    }
    const Transform& p = parent->transform();
    const Vec2 xy = p.WorldMatrix().Inverse().Apply(world.XY());
    _localPosition = {xy.x, xy.y, world.z - p.Position().z};
}

// A plain sum of angles, not wrapped: 350 under a parent at 20 gives 370.
float Transform::Rotation() const {
    const GameObject* parent = _owner.Parent();
    return parent == nullptr ? _localRotation : parent->transform().Rotation() + _localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const GameObject* parent = _owner.Parent();
    _localRotation =
        parent == nullptr ? worldDegrees : worldDegrees - parent->transform().Rotation();
}

Vec3 Transform::LossyScale() const {
    const GameObject* parent = _owner.Parent();
    if (parent == nullptr) return _localScale;
    const Vec3 p = parent->transform().LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

}  // namespace engine
