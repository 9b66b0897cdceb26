#pragma once
#include "board/core/sorting.h"
#include "engine/core/object.h"

#include <vector>

namespace engine {
class GameObject;
class RenderComponent;
}  // namespace engine

namespace board {
class Item;
class SpriteSlot;
}  // namespace board

namespace tutorials {

// What a tutorial lifted above its dim, each with the sorting it had, so that everything goes
// back to its own place (an item that moved to another cell since included). Lifting the same
// thing twice keeps the first sorting; things gone since are skipped.
class SortingLifts final {
public:
    void LiftItem(board::Item& item, board::Sorting to);
    // Every renderer under `root` (itself included) to the layer, at its order + `orderOffset`.
    void LiftRenderers(engine::GameObject& root, int layerId, int orderOffset);
    void LiftSlot(board::SpriteSlot& slot, board::Sorting to);
    void RestoreAll();
    [[nodiscard]] bool IsEmpty() const {
        return _items.empty() && _renderers.empty() && _slots.empty();
    }
    [[nodiscard]] bool HasItem(const board::Item& item) const;

private:
    struct ItemLift {
        engine::Handle<board::Item> item;
        board::Sorting sorting;
    };
    struct RendererLift {
        engine::Handle<engine::RenderComponent> renderer;
        board::Sorting sorting;
    };
    struct SlotLift {
        engine::Handle<board::SpriteSlot> slot;
        board::Sorting sorting;
    };
    std::vector<ItemLift> _items;
    std::vector<RendererLift> _renderers;
    std::vector<SlotLift> _slots;
};

}  // namespace tutorials
