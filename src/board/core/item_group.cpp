/*
 * Draws the items of one generation group by weight and decides whether the group may deliver one
 * now. The constructor turns the level file's members into descriptions and ratios held at
 * matching positions, and RebuildWeights sums the ratios into the cumulative list that
 * RandomMemberIndex draws from. GetItemDescription is the counted path: it passes CanFall first
 * and then uses up one place of the turn's cap. The GetRandom methods draw without conditions or
 * cap. StopItemGeneration removes members for good, so positions must be taken fresh from the
 * current lists.
 */
#include "board/core/item_group.h"

#include "board/core/level.h"
#include "board/kinds/item_kind_table.h"
#include "board/levelfile/level_checks.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "shell/util/statistics.h"

#include <algorithm>
#include <cstdint>

namespace board {
namespace {

// Relies on the duck ids being consecutive in TiledEditorId; an id added outside the range would
// not be collected as a duck tile.
bool IsDuckTile(int id) {
    return id >= static_cast<int>(TiledEditorId::Duck1) &&
           id <= static_cast<int>(TiledEditorId::Duck5);
}

bool IsColoredBalloonTile(int id) {
    return id >= static_cast<int>(TiledEditorId::ColoredBallon1) &&
           id <= static_cast<int>(TiledEditorId::ColoredBallon6);
}

// Gives each entry the same chance, whatever the member ratios are. The drawn index is used
// directly, so a missing or empty list has to be turned away first; it answers None.
TiledEditorId UniformEntry(const std::optional<std::vector<TiledEditorId>>& list) {
    if (!list || list->empty()) return TiledEditorId::None;
    const int index = engine::Random().Range(0, static_cast<int>(list->size()));
    return (*list)[static_cast<std::size_t>(index)];
}

}  // namespace

ItemGroup::ItemGroup(const GroupMetaData& data)
    : Ratio(data.Ratio),
      UseForDrop(data.UseForDrop == 1),
      DropPosList(data.DropPosList.begin(), data.DropPosList.end()),
      DropInterval(data.DropInterval),
      GeneratePerTurn(data.GeneratePerTurn) {
    for (const TiledObjectMetaData& member : data.Items) {
        _itemIds.push_back(member.Id);
        // Descriptions and ratios grow together here, one of each per member. A drawn index is
        // only meaningful while the two lists and the weights keep the same order and length.
        _itemDescriptions.emplace_back(TiledToItemType::AsItemType(member.Id),
                                       static_cast<TiledEditorId>(member.Id),
                                       ItemProperties::FromEntries(member.Properties));
        // A member ratio of 0 still counts once.
        _ratios.push_back(member.Ratio == 0 ? 1 : member.Ratio);
        if (IsDuckTile(member.Id)) {
            // The list is made with the first duck, so a group without ducks keeps an empty
            // optional and draws None.
            if (!_duckEditorIds) _duckEditorIds.emplace();
            _duckEditorIds->push_back(static_cast<TiledEditorId>(member.Id));
        }
        if (IsColoredBalloonTile(member.Id)) {
            if (!_coloredBalloonEditorIds) _coloredBalloonEditorIds.emplace();
            _coloredBalloonEditorIds->push_back(static_cast<TiledEditorId>(member.Id));
        }
    }
    RebuildWeights();
    for (const MapFieldEntry& entry : data.Conditions) {
        if (auto condition = CreateCondition(entry.key, entry.value)) {
            _conditions.push_back(std::move(condition));
        } else {
            // The load checks refuse such files; a hand-made one loses only this condition.
            engine::LogError("ItemGroup ", data.Name, ": condition \"", entry.key, "\" = \"",
                             entry.value, "\" cannot be read; ignored");
        }
    }
}

void ItemGroup::RebuildWeights() {
    // Summed in 64 bits and held to the load checks' bound, so that a group made without them (a
    // board built in code) cannot overflow its cumulative weights either.
    _weights.clear();
    std::int64_t sum = 0;
    // Ratios 2, 1 and 3 become the cumulative weights 2, 3 and 6.
    for (const int ratio : _ratios) {
        sum = std::clamp<std::int64_t>(sum + ratio, -kMaxGroupWeight, kMaxGroupWeight);
        _weights.push_back(static_cast<int>(sum));
    }
}

// Conditions and the turn number are read only when a level is bound. Without one the conditions
// are skipped and the per-turn count is not reset.
bool ItemGroup::CanFall() {
    if (!HasAvailableItemTypes()) return false;
    // The count starts over lazily, on the first question asked in a new turn, so nobody has to
    // tell the groups that a move was made.
    if (_currentLevel != nullptr && _currentLevel->TurnNo() != _currentTurn) {
        _currentTurn = _currentLevel->TurnNo();
        _generatedItemCountThisTurn = 0;
    }
    if (_currentLevel != nullptr) {
        for (const auto& condition : _conditions) {
            if (!condition->IsMet(*_currentLevel)) return false;
        }
    }
    // With a cap of 2, counts 0 and 1 pass and the third request is refused until the level's turn
    // number changes.
    return GeneratePerTurn <= 0 || _generatedItemCountThisTurn < GeneratePerTurn;
}

// Position of a weighted draw in _itemDescriptions, or -1 when the group is empty or the draw
// lands outside the list. Callers must test for -1 before indexing.
int ItemGroup::RandomMemberIndex() const {
    if (_weights.empty()) return -1;
    const int index = shell::Statistics::GetRandomWeightedIndex(_weights);
    return index >= 0 && index < static_cast<int>(_itemDescriptions.size()) ? index : -1;
}

ItemDescription ItemGroup::GetItemDescription() {
    if (!CanFall()) return {};
    const int index = RandomMemberIndex();
    if (index < 0) return {};
    // Counted only after a member was really drawn, so a failed draw does not use up the turn's
    // cap.
    ++_generatedItemCountThisTurn;
    const ItemDescription& member = _itemDescriptions[static_cast<std::size_t>(index)];
    TiledEditorId tile = TiledEditorId::None;
    if (member.ItemType == ItemType::ColoredBalloon) tile = GetRandomColoredBalloonEditorId();
    if (member.ItemType == ItemType::Duck) tile = GetRandomDuckEditorId();
    return {member.ItemType, tile, member.Properties};
}

ItemDescription ItemGroup::GetRandomItemDescription() const {
    const int index = RandomMemberIndex();
    return index < 0 ? ItemDescription{} : _itemDescriptions[static_cast<std::size_t>(index)];
}

ItemType ItemGroup::GetRandomItemType() const {
    const int index = RandomMemberIndex();
    return index < 0 ? ItemType::None : _itemDescriptions[static_cast<std::size_t>(index)].ItemType;
}

int ItemGroup::GetRandomTiledId() const {
    // By description rather than by _itemIds, which a stopped type would put out of step.
    const int index = RandomMemberIndex();
    if (index < 0) return 0;
    return static_cast<int>(_itemDescriptions[static_cast<std::size_t>(index)].TiledEditorId);
}

TiledEditorId ItemGroup::GetRandomDuckEditorId() const {
    return UniformEntry(_duckEditorIds);
}

TiledEditorId ItemGroup::GetRandomColoredBalloonEditorId() const {
    return UniformEntry(_coloredBalloonEditorIds);
}

// The set remembers the type even when no member has it, which makes repeated calls cheap. Ratios
// 2, 1 and 3 with the middle member stopped leave 2 and 3, hence weights 2 and 5. The duck and
// balloon tile lists stay as they are.
void ItemGroup::StopItemGeneration(ItemType type) {
    if (!_stoppedItems.insert(type).second) return;
    std::vector<ItemDescription> descriptions;
    std::vector<int> ratios;
    for (std::size_t i = 0; i < _itemDescriptions.size(); ++i) {
        if (_itemDescriptions[i].ItemType == type) continue;
        descriptions.push_back(_itemDescriptions[i]);
        ratios.push_back(_ratios[i]);
    }
    _itemDescriptions = std::move(descriptions);
    _ratios = std::move(ratios);
    RebuildWeights();
}

bool ItemGroup::IsIntervalCompleted(int count) {
    // With an interval of 5 and the last success at 0, a count of 5 still fails and 6 succeeds;
    // the next success then needs a count of 12.
    if (DropInterval >= count - _lastSuccessInterval) return false;
    _lastSuccessInterval = count;
    return true;
}

}  // namespace board
