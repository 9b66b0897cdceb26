/*
 * Evaluates a path over its anchors and caches the path's length. Edits to the anchors raise the
 * dirty flag, and length() measures again only while it is raised. GetPointAt turns a share of
 * that length into a segment and a parameter within it, then GetPoint picks the formula from the
 * two inner handles. Anchors that are gone keep their entry in points, so indexes count them while
 * measuring and evaluating skip them.
 */
#include "shell/curves/bezier_curve.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "shell/curves/bezier_point.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shell {
namespace {

// Shorter handles count as none.
constexpr float kNoHandleSquaredLength = 1e-10f;

// Works on the squared length, so the limit of 1e-10 means handles shorter than 0.00001 units.
bool HasHandle(engine::Vec3 handle) {
    return handle.x * handle.x + handle.y * handle.y + handle.z * handle.z >=
           kNoHandleSquaredLength;
}

}  // namespace

void BezierCurve::SetClose(bool close) {
    if (_close == close) return;
    _close = close;
    SetDirty();
}

void BezierCurve::AddPoint(BezierPoint& point) {
    // Does one side of the link only and doesn't look for duplicates; BezierPoint::SetCurve sets
    // the anchor's own handle and then calls this.
    points.emplace_back(point);
    SetDirty();
}

void BezierCurve::RemovePoint(BezierPoint& point) {
    std::erase_if(points,
                  [&point](const engine::Handle<BezierPoint>& h) { return h.Get() == &point; });
    // The cached length included the removed anchor: measure again on the next ask.
    _dirty = true;
}

BezierPoint& BezierCurve::AddPointAt(engine::Vec3 position) {
    engine::GameObject& object =
        engine::CreateGameObject("Point " + std::to_string(pointCount()), &gameObject());
    object.transform().SetPosition(position);
    auto& point = object.AddComponent<BezierPoint>();
    // Without this the anchor's Update could take its placement for a move and have the length
    // measured once more.
    point.lastPosition = position;
    point.SetCurve(this);
    return point;
}

BezierPoint* BezierCurve::operator[](int index) const {
    // Null therefore means either an index out of range or an anchor that is gone.
    if (index < 0 || index >= pointCount()) return nullptr;
    return points[static_cast<std::size_t>(index)].Get();
}

int BezierCurve::GetPointIndex(const BezierPoint& point) const {
    for (int i = 0; i < pointCount(); ++i) {
        if (points[static_cast<std::size_t>(i)].Get() == &point) return i;
    }
    return -1;
}

std::vector<BezierPoint*> BezierCurve::LivePoints() const {
    std::vector<BezierPoint*> live;
    live.reserve(points.size());
    for (const auto& handle : points) {
        if (BezierPoint* point = handle.Get()) live.push_back(point);
    }
    return live;
}

float BezierCurve::length() {
    if (!_dirty) return _length;
    const std::vector<BezierPoint*> live = LivePoints();
    _length = 0.0f;
    for (std::size_t i = 0; i + 1 < live.size(); ++i)
        _length += ApproximateLength(*live[i], *live[i + 1], resolution);
    // With two anchors a closed curve counts the way back too; a single anchor has no closing
    // segment.
    if (_close && live.size() > 1)
        _length += ApproximateLength(*live.back(), *live.front(), resolution);
    _dirty = false;
    return _length;
}

// Walks the segments, adding up their shares of the length, until one reaches past t. With shares
// 0.25 and 0.75 and t = 0.4, the first ends at 0.25, so the second is evaluated at (0.4 - 0.25) /
// 0.75 = 0.2.
engine::Vec3 BezierCurve::GetPointAt(float t) {
    const std::vector<BezierPoint*> live = LivePoints();
    if (live.empty()) return {};
    if (t <= 0.0f) return live.front()->position();
    if (t >= 1.0f) return live.back()->position();
    const float total = length();
    // A lone anchor, or anchors all in one place, would otherwise make the shares divide by zero.
    if (total <= 0.0f) return live.front()->position();
    float start = 0.0f;
    for (std::size_t i = 0; i + 1 < live.size(); ++i) {
        const float share = ApproximateLength(*live[i], *live[i + 1], kShareResolution) / total;
        // The strict comparison also passes over zero-length segments, so share is never zero in
        // this division.
        if (start + share > t) return GetPoint(*live[i], *live[i + 1], (t - start) / share);
        start += share;
    }
    if (_close && live.size() > 1) {
        const float share =
            ApproximateLength(*live.back(), *live.front(), kShareResolution) / total;
        if (share > 0.0f) return GetPoint(*live.back(), *live.front(), (t - start) / share);
    }
    // Rounding left t past the last share.
    return live.back()->position();
}

engine::Vec3 BezierCurve::GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t) {
    const bool out = HasHandle(p1.handle2());
    const bool in = HasHandle(p2.handle1());
    if (out && in) {
        return GetCubicCurvePoint(p1.position(), p1.globalHandle2(), p2.globalHandle1(),
                                  p2.position(), t);
    }
    // A single handle becomes the only control point, whichever end it belongs to.
    if (out) return GetQuadraticCurvePoint(p1.position(), p1.globalHandle2(), p2.position(), t);
    if (in) return GetQuadraticCurvePoint(p1.position(), p2.globalHandle1(), p2.position(), t);
    return GetLinearPoint(p1.position(), p2.position(), t);
}

// Adds up straight chords between samples, so a bend measures slightly short and more steps bring
// it closer. The sample at i = 0 is the start itself and adds nothing; a resolution of 0 takes
// only that sample and gives 0.
float BezierCurve::ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution) {
    if (resolution + 1 <= 0) return 0.0f;
    const float steps = static_cast<float>(resolution);
    float total = 0.0f;
    engine::Vec3 last = p1.position();
    for (int i = 0; i <= resolution; ++i) {
        const engine::Vec3 now =
            GetPoint(p1, p2, resolution == 0 ? 0.0f : static_cast<float>(i) / steps);
        total += (now - last).Length();
        last = now;
    }
    return total;
}

engine::Vec3 BezierCurve::GetCubicCurvePoint(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                             engine::Vec3 p4, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p1 * (u * u * u) + p2 * (3 * t * u * u) + p3 * (3 * t * t * u) + p4 * (t * t * t);
}

engine::Vec3 BezierCurve::GetQuadraticCurvePoint(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                                 float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p1 * (u * u) + p2 * (2 * t * u) + p3 * (t * t);
}

// Not clamped, unlike the curved forms: t outside 0 to 1 continues along the line.
engine::Vec3 BezierCurve::GetLinearPoint(engine::Vec3 p1, engine::Vec3 p2, float t) {
    return p1 + (p2 - p1) * t;
}

engine::Vec3 BezierCurve::GetPoint(std::span<const engine::Vec3> points, float t) {
    if (points.empty()) return {};
    t = std::clamp(t, 0.0f, 1.0f);
    const int n = static_cast<int>(points.size()) - 1;
    engine::Vec3 sum;
    for (int j = 0; j <= n; ++j) {
        // The degree n is one less than the number of points: three points at t = 0.5 weigh 0.25,
        // 0.5 and 0.25. pow(0, 0) is 1, so t = 0 and t = 1 give exactly the end points.
        const double weight = BinomialCoefficient(j, n) * std::pow(t, j) * std::pow(1.0 - t, n - j);
        sum += points[static_cast<std::size_t>(j)] * static_cast<float>(weight);
    }
    return sum;
}

// Expects 0 <= i <= n; for i = 2 and n = 4 it is 24 / (2 * 2) = 6.
double BezierCurve::BinomialCoefficient(int i, int n) {
    return Factoral(n) / (Factoral(i) * Factoral(n - i));
}

// Gives 1 for anything below 2. A double leaves int's range behind without overflowing, but turns
// infinite from 171 on.
double BezierCurve::Factoral(int i) {
    double result = 1.0;
    for (int k = 2; k <= i; ++k)
        result *= k;
    return result;
}

}  // namespace shell
