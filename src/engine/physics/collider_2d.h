#pragma once
#include "engine/core/component.h"
#include "engine/util/math.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// Base of the 2D shapes that point queries hit. A collider answers for its object's tag and takes
// its place in the stacking from the renderer on its own object, or else the nearest one among
// its descendants (a cell keeps its sprite on a child); Default layer, order 0 without any. Live
// colliders are listed from construction to destruction.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // Centre of the shape in the object's local space.
    [[nodiscard]] Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    // Creation order; a later collider wins a tie in layer and order.
    [[nodiscard]] std::uint64_t Sequence() const { return _sequence; }

    // True when the world point lies inside the shape (edges included). The shape follows the
    // object's world position, rotation and scale.
    [[nodiscard]] bool OverlapPoint(Vec2 world) const;

protected:
    // `local` is relative to the shape's centre, in the object's local space.
    [[nodiscard]] virtual bool ContainsLocal(Vec2 local) const = 0;

private:
    friend class Physics2D;

    Vec2 _offset;
    std::uint64_t _sequence;
    std::size_t _registryIndex = 0;  // where Physics2D lists this collider
};

}  // namespace engine
