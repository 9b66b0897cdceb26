#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A circle in the object's local space (radius 0.5 unless set); a non-uniform scale stretches
// it into an ellipse.
class CircleCollider2D final : public Collider2D {
public:
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    [[nodiscard]] bool ContainsLocal(Vec2 local) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
