#pragma once
#include "board/core/match_group.h"
#include "board/core/sorting.h"
#include "board/kinds/match_type.h"
#include "engine/core/object.h"

#include <span>

namespace engine {
class GameObject;
}

namespace board {

class Item;

// Optional abilities of an item kind. The board finds them with one cast where it needs one.

class ICanShowMatchHint {
public:
    virtual ~ICanShowMatchHint() = default;
    virtual void ShowMatchHint() = 0;
};

class ICanShowCurrentlyUnderTap {
public:
    virtual ~ICanShowCurrentlyUnderTap() = default;
    virtual void ShowCurrentlyUnderTap() = 0;
    virtual void HideCurrentlyUnderTap() = 0;
};

class ICanBePaint {
public:
    virtual ~ICanBePaint() = default;
    virtual void Paint(MatchType color) = 0;
};

class IComboItem {
public:
    virtual ~IComboItem() = default;
    virtual void AddScore(int score) = 0;
    // The combo item keeps its group while its effect runs; the group goes back with it.
    virtual void SetComboGroup(MatchGroup::Pooled mgroup) = 0;
};

class IExplodeAware {
public:
    virtual ~IExplodeAware() = default;
    virtual void ExplosionOccured(int moveCount) = 0;
};

// A kind whose items stand in columns draws each one just over the one directly above it. Set
// once the board is built, walking each column top-down, so the result does not hang on the
// order the items were made in.
class IStackedInColumn {
public:
    virtual ~IStackedInColumn() = default;
    virtual void StackUnder(const Item& above) = 0;
};

class ICanExplodeAtLeast2 {
public:
    virtual ~ICanExplodeAtLeast2() = default;
    virtual void CheckIfExtraExplodeNeeded() = 0;
    virtual void MarkShouldExplodeAtLeast2() = 0;
};

// An item that shakes the board's panels (the double bomb); the builder hands them over.
class ICanShakePanels {
public:
    virtual ~ICanShakePanels() = default;
    virtual void AddShakeReferences(std::span<const engine::Handle<engine::GameObject>> panels) = 0;
};

// The shadow an item casts on the cell below; it draws one order under the item.
class IShadowCaster {
public:
    virtual ~IShadowCaster() = default;
    virtual void SetShadowSorting(Sorting sorting) = 0;
    // After a landing: on the item below when it takes a shadow, else hidden.
    virtual void CastShadow() {}
    virtual void HideShadow() {}
};

}  // namespace board
