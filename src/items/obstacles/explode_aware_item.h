#pragma once
#include "board/core/item_capabilities.h"
#include "board/core/sprite_based_item.h"

namespace items {

// A one-sprite kind that hears every explosion of its level, from its creation until it is
// removed, by whatever path.
class ExplodeAwareItem : public board::SpriteBasedItem, public board::IExplodeAware {
public:
    void OnItemCreated(board::Level& level) override;
    void OnBeforeRemove() override;

protected:
    [[nodiscard]] bool IsDestroyed() const { return _isDestroyed; }
    // Its breaking hit: it hears nothing more.
    void SetDestroyed();

private:
    bool _isDestroyed = false;
};

}  // namespace items
