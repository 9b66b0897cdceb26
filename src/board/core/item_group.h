#pragma once
#include "board/core/group_condition.h"
#include "board/core/item_description.h"
#include "board/levelfile/level_meta_data.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace board {

class Level;

// One item generation group of a level: a weighted list of members with a per-turn cap,
// conditions on the board, a drop interval and the columns it drops into. It fills group tiles
// while the board is built and feeds refill cells during play once bound to the level.
class ItemGroup final {
public:
    explicit ItemGroup(const GroupMetaData& data);

    int Ratio = 0;
    bool UseForDrop = false;
    std::vector<int> DropPosList;  // empty: every refill column
    int DropInterval = 0;
    int GeneratePerTurn = 0;  // 0: no limit

    [[nodiscard]] bool HasAvailableItemTypes() const { return !_itemDescriptions.empty(); }
    [[nodiscard]] bool IsIntervalGroup() const { return DropInterval > 0; }
    void SetCurrentLevel(Level* level) { _currentLevel = level; }

    // Counts the per-turn cap against the level's turn number, so call it only when an item is
    // about to be made.
    [[nodiscard]] bool CanFall();
    // The next refill item, or the empty description. Its tile is None except for ducks and
    // coloured balloons, which draw one of the group's own tiles.
    [[nodiscard]] ItemDescription GetItemDescription();
    [[nodiscard]] ItemDescription GetRandomItemDescription() const;
    [[nodiscard]] ItemType GetRandomItemType() const;
    // For group tiles while the board is built; 0 when the group has no members.
    [[nodiscard]] int GetRandomTiledId() const;
    [[nodiscard]] TiledEditorId GetRandomDuckEditorId() const;
    [[nodiscard]] TiledEditorId GetRandomColoredBalloonEditorId() const;
    // Once per type: the other members keep their order and weights.
    void StopItemGeneration(ItemType type);
    // True, remembering `count`, once more than DropInterval items exploded since the last time.
    [[nodiscard]] bool IsIntervalCompleted(int count);

    [[nodiscard]] std::span<const int> Weights() const { return _weights; }
    [[nodiscard]] std::span<const ItemDescription> ItemDescriptions() const {
        return _itemDescriptions;
    }

private:
    [[nodiscard]] int RandomMemberIndex() const;
    void RebuildWeights();

    std::vector<std::unique_ptr<GroupCondition>> _conditions;
    std::optional<std::vector<TiledEditorId>> _duckEditorIds;
    std::optional<std::vector<TiledEditorId>> _coloredBalloonEditorIds;
    std::vector<int> _weights;  // cumulative
    std::vector<ItemDescription> _itemDescriptions;
    std::vector<int> _ratios;
    Level* _currentLevel = nullptr;  // the level owns its groups
    int _currentTurn = 0;
    int _generatedItemCountThisTurn = 0;
    int _lastSuccessInterval = 0;
    std::vector<int> _itemIds;
    std::set<ItemType> _stoppedItems;
};

}  // namespace board
