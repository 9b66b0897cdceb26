#pragma once
#include "board/core/item_description.h"
#include "board/core/match_group.h"
#include "board/kinds/match_type.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {
class Prefab;
}  // namespace engine

namespace board {

class Cell;
class Item;
class Level;

// A frame's hold on the item inside it.
class IFrameItem {
public:
    virtual ~IFrameItem() = default;
    virtual void SetInnerItem(Item& inner) = 0;
};

// A special item bound to a colour (the disco ball and its combos): the colour it acts on and
// is tinted with.
class IColoredSpecialItem {
public:
    virtual ~IColoredSpecialItem() = default;
    virtual void SetEffectiveColor(MatchType color) = 0;
    [[nodiscard]] virtual MatchType EffectiveColor() const = 0;
};

// Makes one item of a kind under the item container, set up from the description's tile; none
// when that tile makes nothing. Pooled kinds spawn from their pools.
using ItemKindMaker =
    std::function<Item*(const ItemDescription& description, engine::GameObject& itemContainer)>;

// A template a kind draws from a pool, with the pool's size at scene creation.
struct PooledTemplate {
    const engine::Prefab* Template = nullptr;
    int Size = 0;
};

struct ItemKind {
    ItemKindMaker Make;
    // The builder makes these pools with the scene and moves their copies to each new board.
    std::vector<PooledTemplate> Pools;
};

// Pool sizes of the pooled kinds.
inline constexpr int kCubePoolSize = 165;
inline constexpr int kVerticalRocketPoolSize = 10;
inline constexpr int kHorizontalRocketPoolSize = 10;
inline constexpr int kDiscoBallPoolSize = 2;
inline constexpr int kBubbleAnimationPoolSize = 5;
inline constexpr int kJellyAnimatorPoolSize = 4;
inline constexpr int kBombPoolSize = 10;

// The board's item factory: every item of a level is made here, from a tile, for a refill, for a
// merge into a special item or combo, and for the boosters placed at level start. Cubes are built
// in; every other kind comes from one registration per kind. A kind not registered yet logs once
// and makes nothing.
class ItemFactory final {
public:
    static void RegisterKind(ItemType type, ItemKind kind);
    static void UnregisterKind(ItemType type);
    // Back to cubes only (tests).
    static void ResetKinds();
    [[nodiscard]] static bool IsKindRegistered(ItemType type);
    // Every pool a registered kind needs, the cube pool first.
    [[nodiscard]] static std::vector<PooledTemplate> RegisteredPools();
    // The pooled cube template.
    [[nodiscard]] static const engine::Prefab& SolidColorItemTemplate();

    void SetItemContainer(engine::GameObject& container) { _itemContainer = container; }
    [[nodiscard]] engine::GameObject* ItemContainer() const { return _itemContainer.Get(); }
    // Items made are counted on this level; none between levels.
    void SetCurrentLevel(Level* level) { _currentLevel = level; }
    // The panels a combo that shakes them is given.
    void SetShakePanels(std::vector<engine::Handle<engine::GameObject>> panels) {
        _shakePanels = std::move(panels);
    }

    // The item, counted on the level; with the "Frame" property, a frame around it.
    Item* CreateItem(const ItemDescription& description);
    Item* CreateItemFromMetaData(CellData cellData, std::span<const MapFieldEntry> properties);
    Item* CreateHorizantalRocket(engine::Vec3 position);
    Item* CreateVerticallRocket(engine::Vec3 position);
    // Even odds of either direction.
    Item* CreateRandomRocket(engine::Vec3 position);
    // The special item a merge of `type` leaves on `cell`, with the level 2 and level 11 rocket
    // rules; none for a type that is not a rocket, bomb or disco ball.
    Item* CreateSpecialItem(ItemType type, MatchType color, engine::Vec3 position,
                            const Cell& cell);
    // The combo of a group of touching special items; it keeps the group while it acts.
    Item* CreateComboItem(MatchGroup::Pooled group, engine::Vec3 position);

private:
    Item* CreateItemInternal(const ItemDescription& description);
    void Count(Item& item);
    // Gives a new item the test of the mask it now sits under (none: left as it is).
    Item* Masked(Item& item);
    [[nodiscard]] bool LevelTwoRocketIsVertical(const Cell& cell, bool& decided) const;

    engine::Handle<engine::GameObject> _itemContainer;
    std::vector<engine::Handle<engine::GameObject>> _shakePanels;
    Level* _currentLevel = nullptr;  // owned by the builder, which keeps this in step
};

}  // namespace board
