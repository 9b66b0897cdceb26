#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "engine/util/log.h"
#include "shell/util/statistics.h"

namespace board {

Item* Cell::CreateRefillItem() {
    // Without a drop group covering the column a refill cell takes nothing, not even its queue.
    if (_refillGroupIds.empty()) return nullptr;
    Level* level = _currentGrid != nullptr ? _currentGrid->CurrentLevel() : nullptr;
    if (level == nullptr) return nullptr;

    if (level->IsPredefinedLevel) {
        const auto queue = level->PreDefinedFills.find(_x);
        if (queue != level->PreDefinedFills.end() && !queue->second.empty()) {
            const ItemDescription description = queue->second.front();
            queue->second.pop_front();
            ItemFactory* factory =
                level->CurrentLevelBuilder.IsAlive() ? level->CurrentItemFactory : nullptr;
            return factory != nullptr ? factory->CreateItem(description) : nullptr;
        }
    }

    if (!_intervalRefillGroupIds.empty()) {
        const GroupId id = level->GetIntervalCompletedGroups(_intervalRefillGroupIds);
        // A fired interval is used up even when its group gives nothing.
        if (id != GroupId::None) return level->GetItemByGroupId(id);
    }

    // All weights 0 draw no index: the cyclic walk then starts at the first group.
    int start = shell::Statistics::GetRandomWeightedIndex(_refillGroupWeights);
    if (start < 0) start = 0;
    const auto count = static_cast<int>(_refillGroupIds.size());
    for (int i = 0; i < count; ++i) {
        const GroupId id = _refillGroupIds[static_cast<std::size_t>((start + i) % count)];
        if (Item* item = level->GetItemByGroupId(id)) return item;
    }
    return nullptr;
}

}  // namespace board
