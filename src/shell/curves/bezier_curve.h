#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <span>
#include <vector>

namespace shell {

class BezierPoint;

// A path through anchor points (child objects carrying a BezierPoint), evaluated by a parameter
// from 0 (first anchor) to 1 (last). Segments are straight, quadratic or cubic depending on which
// handles are set. The length is cached and measured again only after an anchor changed.
class BezierCurve final : public engine::Component {
public:
    static constexpr int kDefaultResolution = 30;
    // Samples per segment when GetPointAt shares the curve out.
    static constexpr int kShareResolution = 10;

    BezierCurve() { SetDirty(); }

    [[nodiscard]] bool close() const { return _close; }
    void SetClose(bool close);
    [[nodiscard]] bool dirty() const { return _dirty; }
    void SetDirty() { _dirty = true; }

    void AddPoint(BezierPoint& point);
    // Leaves the cached length as it is.
    void RemovePoint(BezierPoint& point);
    // A new child "Point N" at a world position, with an anchor joined to this curve.
    BezierPoint& AddPointAt(engine::Vec3 position);

    [[nodiscard]] int pointCount() const { return static_cast<int>(points.size()); }
    [[nodiscard]] BezierPoint* operator[](int index) const;
    // -1 when the anchor is not on this curve.
    [[nodiscard]] int GetPointIndex(const BezierPoint& point) const;
    [[nodiscard]] std::vector<engine::Handle<BezierPoint>> GetAnchorPoints() const {
        return points;
    }

    // The summed segment lengths (with the closing one when closed), `resolution` samples each.
    [[nodiscard]] float length();
    // The point at a share `t` of the length; t <= 0 gives the first anchor, t >= 1 the last.
    [[nodiscard]] engine::Vec3 GetPointAt(float t);

    // Straight when neither inner handle is set, quadratic with one, cubic with both.
    [[nodiscard]] static engine::Vec3 GetPoint(const BezierPoint& p1, const BezierPoint& p2,
                                               float t);
    [[nodiscard]] static float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2,
                                                 int resolution);
    [[nodiscard]] static engine::Vec3 GetCubicCurvePoint(engine::Vec3 p1, engine::Vec3 p2,
                                                         engine::Vec3 p3, engine::Vec3 p4, float t);
    [[nodiscard]] static engine::Vec3 GetQuadraticCurvePoint(engine::Vec3 p1, engine::Vec3 p2,
                                                             engine::Vec3 p3, float t);
    [[nodiscard]] static engine::Vec3 GetLinearPoint(engine::Vec3 p1, engine::Vec3 p2, float t);
    // The Bezier curve of any degree with these control points.
    [[nodiscard]] static engine::Vec3 GetPoint(std::span<const engine::Vec3> points, float t);
    [[nodiscard]] static double BinomialCoefficient(int i, int n);
    [[nodiscard]] static double Factoral(int i);

    int resolution = kDefaultResolution;
    engine::Color drawColor = engine::Color::White();  // editor drawing only
    std::vector<engine::Handle<BezierPoint>> points;

private:
    // The anchors still alive, in order.
    [[nodiscard]] std::vector<BezierPoint*> LivePoints() const;

    bool _close = false;
    bool _dirty = true;
    float _length = 0.0f;
};

}  // namespace shell
