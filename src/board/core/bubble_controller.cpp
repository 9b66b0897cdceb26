/*
 * Chooses the cells that bubbles fly to and tracks the items that throw them. GetRandomCell
 * shuffles the eligible cells once per frame and grid, then deals them from the back of that list.
 * Cells and generators are held as handles, so objects destroyed in the meantime are skipped.
 */
#include "board/core/bubble_controller.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/kinds/item_type.h"
#include "engine/time/time.h"
#include "engine/util/lazy_instance.h"
#include "shell/util/list_extensions.h"

#include <algorithm>
#include <array>

namespace board {
namespace {

// Kinds a bubble never lands on: the big items and their parts, the hat, the frame and the fish.
constexpr std::array kNoBubbleTypes{ItemType::GiantDuck,   ItemType::GiantDuckFake,
                                    ItemType::MagicHat,    ItemType::CanToss,
                                    ItemType::CanTossFake, ItemType::Frame,
                                    ItemType::GiantPinata, ItemType::GiantFakePinata,
                                    ItemType::Soda,        ItemType::Fish};

// An empty cell qualifies too; the list of kinds matters only when an item is present.
bool CanTakeBubble(const Cell& cell) {
    if (!cell.Exists() || cell.HasBubble() || cell.ReservedForBubble()) return false;
    const Item* item = cell.CurrentItem();
    return item == nullptr ||
           std::ranges::find(kNoBubbleTypes, item->GetItemType()) == kNoBubbleTypes.end();
}

}  // namespace

BubbleController& BubbleController::Instance() {
    return engine::LazyInstance<BubbleController>::Get();
}

void BubbleController::Reset() {
    engine::LazyInstance<BubbleController>::Reset();
}

void BubbleController::AddBubbleGeneratorItem(Item& fish) {
    // Dead handles are pruned on each addition, which keeps the list from growing as items go; an
    // item already listed is not added twice.
    std::erase_if(_bubbleGenerators, [](const engine::Handle<Item>& h) { return !h.IsAlive(); });
    if (std::ranges::any_of(_bubbleGenerators,
                            [&fish](const engine::Handle<Item>& h) { return h.Get() == &fish; })) {
        return;
    }
    _bubbleGenerators.emplace_back(fish);
}

void BubbleController::TrySleepGenerators() {
    // Walks a copy, so a Sleep that adds or clears generators cannot invalidate the loop.
    const std::vector<engine::Handle<Item>> generators = _bubbleGenerators;
    for (const engine::Handle<Item>& handle : generators) {
        if (auto* generator = dynamic_cast<BubbleGenerator*>(handle.Get())) generator->Sleep();
    }
}

std::size_t BubbleController::GeneratorCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        _bubbleGenerators, [](const engine::Handle<Item>& h) { return h.IsAlive(); }));
}

Cell* BubbleController::GetRandomCell(const Grid& grid) {
    const std::int64_t frame = engine::Time::FrameCount();
    // The grid is compared as well, so another grid asked for in the same frame does not receive
    // the previous one's cells.
    if (frame != _latestFrame || _grid != &grid) {
        _latestFrame = frame;
        _grid = &grid;
        _availableCellList.clear();
        for (Cell* cell : grid.WalkOnExistings()) {
            if (cell != nullptr && CanTakeBubble(*cell)) _availableCellList.emplace_back(*cell);
        }
        shell::ListExtensions::Shuffle(_availableCellList);
    }
    while (!_availableCellList.empty()) {
        const engine::Handle<Cell> last = _availableCellList.back();
        _availableCellList.pop_back();
        // Checked again because a cell may have been reserved, filled or destroyed since the list
        // was built. Rejected cells are dropped, and an emptied list stays empty until the frame
        // or grid changes.
        if (Cell* cell = last.Get(); cell != nullptr && CanTakeBubble(*cell)) return cell;
    }
    return nullptr;
}

}  // namespace board
