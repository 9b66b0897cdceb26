#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <cstdint>

namespace shell {

class BezierCurve;

enum class HandleStyle : std::int32_t { Connected = 0, Broken = 1, None = 2 };

// One anchor of a BezierCurve: its object's position, with an incoming (handle1) and an outgoing
// (handle2) tangent handle in the anchor's local frame. It tells its curve when it moved or a
// handle changed, so the curve's cached length is measured again.
class BezierPoint final : public engine::Component {
public:
    // Smaller squared changes of a handle or the position count as none.
    static constexpr float kSameSquaredDistance = 1e-10f;

    void Update() override;

    [[nodiscard]] BezierCurve* curve() const { return _curve.Get(); }
    // Leaves the old curve (if any) and joins the end of the new one.
    void SetCurve(BezierCurve* curve);

    [[nodiscard]] engine::Vec3 position() const;
    void SetPosition(engine::Vec3 world);
    [[nodiscard]] engine::Vec3 localPosition() const;
    void SetLocalPosition(engine::Vec3 local);

    [[nodiscard]] engine::Vec3 handle1() const { return _handle1; }
    void SetHandle1(engine::Vec3 handle);
    [[nodiscard]] engine::Vec3 handle2() const { return _handle2; }
    void SetHandle2(engine::Vec3 handle);
    // The handles as world points, through the anchor's transform.
    [[nodiscard]] engine::Vec3 globalHandle1() const;
    void SetGlobalHandle1(engine::Vec3 world);
    [[nodiscard]] engine::Vec3 globalHandle2() const;
    void SetGlobalHandle2(engine::Vec3 world);

    HandleStyle handleStyle = HandleStyle::Connected;
    engine::Vec3 lastPosition;

private:
    // Stores `handle` in `own`, mirrored into `other` when Connected.
    void SetHandle(engine::Vec3& own, engine::Vec3& other, engine::Vec3 handle);
    [[nodiscard]] engine::Vec3 ToGlobal(engine::Vec3 handle) const;
    [[nodiscard]] engine::Vec3 ToLocal(engine::Vec3 world) const;

    engine::Handle<BezierCurve> _curve;
    engine::Vec3 _handle1;
    engine::Vec3 _handle2;
};

}  // namespace shell
