#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/draw_command.h"

namespace engine {
class Transform;
}

namespace shell {

class SpriteMask;

// Marks an object as masked by `owner`. A SpriteMask is one (its own owner); a mask also adds one
// to each object of its `maskedObjects`, which may sit anywhere in the scene.
class SpriteMaskingComponent : public engine::Component {
public:
    [[nodiscard]] SpriteMask* owner() const { return _owner.Get(); }
    void SetOwner(SpriteMask* mask) { _owner = mask; }

    // The owner exists and is enabled.
    [[nodiscard]] virtual bool isEnabled() const;
    // Gives the subtree at `transform` the stencil test (comparison against `stencil`); forwards
    // to the owner.
    virtual void doUpdateSprite(engine::Transform& transform, engine::StencilCompare comparison,
                                int stencil);

protected:
    engine::Handle<SpriteMask> _owner;
};

}  // namespace shell
