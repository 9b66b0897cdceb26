#pragma once
#include "engine/util/math.h"

namespace engine {

class GameObject;

// 2D affine map: world = M * local. Columns (a, b) are the x and y axes, (tx, ty) the origin.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty

    [[nodiscard]] Vec2 Apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] Affine2D Then(const Affine2D& outer) const;  // outer ∘ this
    [[nodiscard]] Affine2D Inverse() const;
    static Affine2D FromTRS(Vec2 translation, float rotationDegrees, Vec2 scale);
    constexpr bool operator==(const Affine2D&) const = default;
};

// Position, z rotation and scale of a game object, relative to its parent. Every game object has
// exactly one; it lives inside the object.
class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return _owner; }

    [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }
    void SetLocalScale(float uniform) { _localScale = {uniform, uniform, uniform}; }
    // Degrees, counter-clockwise.
    [[nodiscard]] float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] float Rotation() const;
    void SetRotation(float worldDegrees);
    // World scale, ignoring any skew a rotated parent may introduce.
    [[nodiscard]] Vec3 LossyScale() const;

    [[nodiscard]] Affine2D LocalMatrix() const;
    [[nodiscard]] Affine2D WorldMatrix() const;
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const {
        return WorldMatrix().Inverse().Apply(world);
    }

private:
    GameObject& _owner;
    Vec3 _localPosition;
    Vec3 _localScale{1, 1, 1};
    float _localRotation = 0.0f;
};

}  // namespace engine
