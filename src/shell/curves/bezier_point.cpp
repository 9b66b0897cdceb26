/*
 * Reports an anchor's changes to its curve through the dirty flag: Update notices moves, and both
 * handle setters go through SetHandle. The world-space setters convert to the local frame first
 * and then take the same path.
 */
#include "shell/curves/bezier_point.h"

#include "engine/core/game_object.h"
#include "shell/curves/bezier_curve.h"

namespace shell {
namespace {

float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void BezierPoint::Update() {
    BezierCurve* owner = _curve.Get();
    // While the curve is already dirty lastPosition stays old, so a move made then can mark the
    // curve again after the next measuring.
    if (owner == nullptr || owner->dirty()) return;
    const engine::Vec3 now = position();
    // lastPosition is kept here, so a slow drift adds up until it counts as a move.
    if (SquaredDistance(now, lastPosition) < kSameSquaredDistance) return;
    owner->SetDirty();
    lastPosition = now;
}

// Leaves the old curve before joining, so setting the same curve again moves the anchor to its
// end; null only leaves.
void BezierPoint::SetCurve(BezierCurve* curve) {
    if (BezierCurve* old = _curve.Get()) old->RemovePoint(*this);
    _curve = curve != nullptr ? engine::Handle<BezierCurve>(*curve) : engine::Handle<BezierCurve>();
    if (curve != nullptr) curve->AddPoint(*this);
}

engine::Vec3 BezierPoint::position() const {
    return transform().Position();
}

void BezierPoint::SetPosition(engine::Vec3 world) {
    transform().SetPosition(world);
}

engine::Vec3 BezierPoint::localPosition() const {
    return transform().LocalPosition();
}

void BezierPoint::SetLocalPosition(engine::Vec3 local) {
    transform().SetLocalPosition(local);
}

void BezierPoint::SetHandle1(engine::Vec3 handle) {
    SetHandle(_handle1, _handle2, handle);
}

void BezierPoint::SetHandle2(engine::Vec3 handle) {
    SetHandle(_handle2, _handle1, handle);
}

// When Connected, setting (1, 2, 0) makes the other handle (-1, -2, 0). With None, the first real
// change switches the style to Broken and leaves the other handle alone.
void BezierPoint::SetHandle(engine::Vec3& own, engine::Vec3& other, engine::Vec3 handle) {
    if (SquaredDistance(own, handle) < kSameSquaredDistance) return;
    own = handle;
    if (handleStyle == HandleStyle::Connected) {
        other = handle * -1.0f;
    } else if (handleStyle == HandleStyle::None) {
        handleStyle = HandleStyle::Broken;
    }
    if (BezierCurve* owner = _curve.Get()) owner->SetDirty();
}

engine::Vec3 BezierPoint::globalHandle1() const {
    return ToGlobal(_handle1);
}

void BezierPoint::SetGlobalHandle1(engine::Vec3 world) {
    SetHandle1(ToLocal(world));
}

engine::Vec3 BezierPoint::globalHandle2() const {
    return ToGlobal(_handle2);
}

void BezierPoint::SetGlobalHandle2(engine::Vec3 world) {
    SetHandle2(ToLocal(world));
}

// Only x and y go through the transform; z is a plain offset from the anchor's z, and ToLocal
// undoes it the same way.
engine::Vec3 BezierPoint::ToGlobal(engine::Vec3 handle) const {
    const engine::Vec2 world = transform().TransformPoint(handle.XY());
    return {world.x, world.y, position().z + handle.z};
}

engine::Vec3 BezierPoint::ToLocal(engine::Vec3 world) const {
    const engine::Vec2 local = transform().InverseTransformPoint(world.XY());
    return {local.x, local.y, world.z - position().z};
}

}  // namespace shell
