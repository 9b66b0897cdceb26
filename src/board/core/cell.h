#pragma once
#include "board/core/direction.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/tiled_editor_id.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace board {

class Grid;
class Item;

// One square of the board: its column and row (row 0 at the bottom), whether the board has a
// square here, the item on it, its bubble overlay and what gravity and refill read. A cell that
// does not exist is a hole: no item, skipped by gravity and matching. The grid and the level
// builder set it up once per level.
class Cell final : public engine::Component {
public:
    static constexpr int kBubbleScore = 500;

    // --- set up by the builder
    [[nodiscard]] int X() const { return _x; }
    [[nodiscard]] int Y() const { return _y; }
    void SetCoordinates(int x, int y);
    [[nodiscard]] bool Exists() const { return _exists; }
    void SetExists(bool exists) { _exists = exists; }
    [[nodiscard]] Grid* CurrentGrid() const { return _currentGrid; }
    void SetCurrentGrid(Grid* grid) { _currentGrid = grid; }
    [[nodiscard]] Cell* FirstExistingBottomCell() const { return _firstExistingBottomCell.Get(); }
    void SetFirstExistingBottomCell(Cell* cell) { _firstExistingBottomCell = cell; }
    [[nodiscard]] Cell* JustBelowCell() const { return _justBelowCell.Get(); }
    void SetJustBelowCell(Cell* cell) { _justBelowCell = cell; }
    [[nodiscard]] Cell* JustAboveCell() const { return _justAboveCell.Get(); }
    void SetJustAboveCell(Cell* cell) { _justAboveCell = cell; }
    // Nothing can be below it.
    [[nodiscard]] bool IsFloor() const { return _isFloor; }
    void SetIsFloor(bool isFloor) { _isFloor = isFloor; }
    // New items enter the board here.
    [[nodiscard]] bool IsFilling() const { return _isFilling; }
    void SetIsFilling(bool isFilling) { _isFilling = isFilling; }

    // --- the item; linked both ways with Item::CurrentCell
    [[nodiscard]] Item* CurrentItem() const;
    void SetCurrentItem(Item* item);
    // A removed item may stay linked for the rest of the frame; it does not count.
    [[nodiscard]] bool HasItem() const;

    // --- neighbours, existing cells only
    // Left, up, right, down; with corners clockwise from the left. Computed once per level.
    [[nodiscard]] std::span<const engine::Handle<Cell>> GetCachedNeigbours(bool includeCorners);
    [[nodiscard]] std::vector<engine::Handle<Cell>> CalculateNeigbours(bool includeCorners) const;
    // The direction in which this cell lies as seen from `other`.
    [[nodiscard]] Direction GetDirectionTo(const Cell* other) const;

    // --- gravity
    [[nodiscard]] bool CanItemFallFromThisCell() const;
    // Requests that nothing fall into the cell; every rejection is paired with an acceptance.
    void RejectsFallInside() { ++_canItemsFallInside; }
    void AcceptsFallInside();
    [[nodiscard]] bool CanItemsFallInside() const { return _canItemsFallInside == 0; }

    // --- refill, for refill cells: weighted groups (cumulative weights) and interval groups
    void AddFillGroupId(GroupId id, int ratio);
    void AddIntervalGroupId(GroupId id);
    [[nodiscard]] std::span<const GroupId> RefillGroupIds() const { return _refillGroupIds; }
    [[nodiscard]] std::span<const int> RefillGroupWeights() const { return _refillGroupWeights; }
    [[nodiscard]] std::span<const GroupId> IntervalRefillGroupIds() const {
        return _intervalRefillGroupIds;
    }
    // The next item this refill cell takes from the level: its column's predefined queue first,
    // then a completed interval group, then its weighted groups from a random one on. None when
    // the cell has no weighted group or every group refuses.
    [[nodiscard]] Item* CreateRefillItem();

    // --- position, stored once after the board is centred; placements use it, not the live one
    void FreezePosition();
    [[nodiscard]] engine::Vec3 GetFrozenPosition() const { return _frozenPosition; }

    // Finger-down preview: tints the group that a tap here would blast.
    void ShowHighlight();

    // --- bubble overlay
    void AddBubble(bool isReserved);
    void ShowBubble(bool animated);
    void ApplyReservedBubble();
    void RemoveBubble();
    void ShakeBubble();
    // The bubble bonus, only in the frame its bubble burst.
    [[nodiscard]] int GetBubbleScoreIfPossible() const;
    [[nodiscard]] bool HasBubble() const { return _hasBubble; }
    [[nodiscard]] bool ReservedForBubble() const { return _reservedForBubble; }
    void SetReservedForBubble(bool reserved) { _reservedForBubble = reserved; }
    // Frame of the last bubble burst; -1 before the first.
    [[nodiscard]] std::int64_t LastBubbleRemoved() const { return _lastBubbleRemoved; }
    [[nodiscard]] SpriteSlot* BubbleSpriteRenderer() const { return _bubbleSpriteRenderer.Get(); }
    void SetBubbleSpriteRenderer(SpriteSlot& renderer) { _bubbleSpriteRenderer = renderer; }
    [[nodiscard]] bool IsBubbleAnimating() const { return _seq.IsActive(); }

    [[nodiscard]] std::string ToString() const;

private:
    void KillBubbleSequence();

    int _x = 0;
    int _y = 0;
    bool _exists = false;
    Grid* _currentGrid = nullptr;  // the grid drops this link when it goes
    engine::Handle<Item> _currentItem;
    engine::Handle<Cell> _firstExistingBottomCell;
    engine::Handle<Cell> _justBelowCell;
    engine::Handle<Cell> _justAboveCell;
    bool _isFloor = false;
    bool _isFilling = false;
    int _canItemsFallInside = 0;
    std::vector<GroupId> _refillGroupIds;
    std::vector<int> _refillGroupWeights;
    std::vector<GroupId> _intervalRefillGroupIds;
    std::optional<std::vector<engine::Handle<Cell>>> _cachedNeigboursWithoutCorners;
    std::optional<std::vector<engine::Handle<Cell>>> _cachedNeigboursWithCorners;
    engine::Vec3 _frozenPosition;
    engine::Handle<SpriteSlot> _bubbleSpriteRenderer;
    bool _hasBubble = false;
    bool _reservedForBubble = false;
    std::int64_t _lastBubbleRemoved = -1;
    engine::Sequence _seq;
};

}  // namespace board
