#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// An axis-aligned rectangle in the object's local space (1 x 1 unless set).
class BoxCollider2D final : public Collider2D {
public:
    [[nodiscard]] Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

protected:
    [[nodiscard]] bool ContainsLocal(Vec2 local) const override;

private:
    Vec2 _size{1.0f, 1.0f};
};

}  // namespace engine
