/*
 * Answers whether a masked object's mask is active and passes stencil updates on to that mask;
 * without an owner the answer is false and updates do nothing.
 */
#include "shell/masking/sprite_masking_component.h"

#include "shell/masking/sprite_mask.h"

namespace shell {

bool SpriteMaskingComponent::isEnabled() const {
    const SpriteMask* mask = owner();
    return mask != nullptr && mask->isEnabled();
}

void SpriteMaskingComponent::doUpdateSprite(engine::Transform& transform,
                                            engine::StencilCompare comparison, int stencil) {
    if (SpriteMask* mask = owner()) mask->doUpdateSprite(transform, comparison, stencil);
}

}  // namespace shell
