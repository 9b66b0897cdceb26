/*
 * Makes board items from descriptions. CreateItem is the common route: CreateItemInternal takes a
 * cube from the pool or calls the maker registered for the kind, Count resets the item and adds it
 * to the level, a frame is put around it if asked for, and Masked refreshes its mask test. The
 * rocket, special and combo methods choose a description, go through CreateItem and then place the
 * result. A kind that can't be made gives null, so callers must check. The registry is static and
 * must be filled before the first item of a registered kind is made.
 */
#include "board/core/item_factory.h"

#include "board/core/board_prefabs.h"
#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/level.h"
#include "board/core/solid_color_item.h"
#include "board/kinds/item_kind_table.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "shell/masking/sprite_mask.h"
#include "shell/pools/object_pool_extensions.h"

#include <map>
#include <set>

namespace board {
namespace {

constexpr int kLevelWithPlacedRockets = 2;
constexpr int kLevelWithGiantDuckRockets = 11;
// CreateRandomRocket: a draw in [0, 10) above 4 is vertical.
constexpr int kRocketDrawRange = 10;
// Draws 0 to 4 give a horizontal rocket and 5 to 9 a vertical one, five values each.
constexpr int kRocketVerticalAbove = 4;

// Parts, overlays and thrown goals; a value outside the enum falls through to "no maker".
bool IsNeverMade(ItemType type) {
    // The range is checked first, so a value outside the enum never reaches the KindOf lookup.
    const int value = ToInt(type);
    return value >= 0 && value < kItemTypeCount && !KindOf(type).made;
}

// Built on first use, so a kind can be registered at any point of start-up. The map is ordered,
// which gives RegisteredPools a stable order by item type.
std::map<ItemType, ItemKind>& Kinds() {
    static std::map<ItemType, ItemKind> kinds;
    return kinds;
}

std::set<ItemType>& Warned() {
    static std::set<ItemType> warned;
    return warned;
}

void BuildPooledCube(engine::GameObject& object) {
    SolidColorItem& cube = BuildSolidColorItem(object);
    // A removed cube goes back to its pool rather than being destroyed.
    cube.SetRecycler([](engine::GameObject& copy) { shell::ObjectPoolExtensions::Recycle(&copy); });
}

Item* MakeCube(const ItemDescription& description, engine::GameObject& container) {
    engine::GameObject& object =
        shell::ObjectPoolExtensions::Spawn(ItemFactory::SolidColorItemTemplate());
    // A reused copy may still hang under another parent.
    if (object.Parent() != &container) object.SetParent(&container, false);
    auto* cube = object.GetComponent<SolidColorItem>();
    if (cube == nullptr) return nullptr;
    // One template serves every cube type, so the type has to be set on each spawn.
    cube->SetupItem(description.ItemType);
    return cube;
}

}  // namespace

const engine::Prefab& ItemFactory::SolidColorItemTemplate() {
    static const engine::Prefab prefab("SolidColorItem", BuildPooledCube);
    return prefab;
}

// Cubes are refused because CreateItemInternal makes them without the registry, and never-made
// kinds because it turns them away before the lookup. Registering a type again replaces its maker.
void ItemFactory::RegisterKind(ItemType type, ItemKind kind) {
    if (IsNeverMade(type) || IsCubeItemType(type)) {
        engine::LogError("ItemFactory: item type ", ToInt(type), " cannot be registered");
        return;
    }
    Kinds()[type] = std::move(kind);
    // Forgetting the warning lets the type be reported again if its maker is later removed.
    Warned().erase(type);
}

void ItemFactory::UnregisterKind(ItemType type) {
    Kinds().erase(type);
}

void ItemFactory::ResetKinds() {
    Kinds().clear();
    Warned().clear();
}

bool ItemFactory::IsKindRegistered(ItemType type) {
    return IsCubeItemType(type) || Kinds().contains(type);
}

// The cube pool comes first, then those of the registered kinds. The entries point to the
// templates and don't copy them, so a kind's templates must outlive the list.
std::vector<PooledTemplate> ItemFactory::RegisteredPools() {
    std::vector<PooledTemplate> pools{{&SolidColorItemTemplate(), kCubePoolSize}};
    for (const auto& [type, kind] : Kinds()) {
        for (const PooledTemplate& pool : kind.Pools) {
            if (pool.Template != nullptr) pools.push_back(pool);
        }
    }
    return pools;
}

// The item returned here is neither reset nor counted; CreateItem does that through Count.
Item* ItemFactory::CreateItemInternal(const ItemDescription& description) {
    const ItemType type = description.ItemType;
    if (IsNeverMade(type)) return nullptr;
    engine::GameObject* container = _itemContainer.Get();
    if (container == nullptr) {
        engine::LogError("ItemFactory: no item container; item type ", ToInt(type), " not made");
        return nullptr;
    }
    if (IsCubeItemType(type)) return MakeCube(description, *container);
    // Rockets come only from their two tiles: a refill rocket (tile None) is never made.
    if (type == ItemType::Rocket && description.TiledEditorId != TiledEditorId::RocketHorizantal &&
        description.TiledEditorId != TiledEditorId::RocketVertical) {
        return nullptr;
    }
    const auto it = Kinds().find(type);
    if (it == Kinds().end() || !it->second.Make) {
        // insert reports true only for a type not yet in the set, so a board with twenty such
        // items logs one line.
        if (Warned().insert(type).second) {
            engine::LogWarning("ItemFactory: no maker for item type ", ToInt(type),
                               " yet; such items are left off the board");
        }
        return nullptr;
    }
    return it->second.Make(description, *container);
}

Item* ItemFactory::Masked(Item& item) {
    // The board's mask saw only the items there when it started; a pooled item may also still
    // carry a previous board's test.
    shell::SpriteMask::updateFor(item.transform());
    return &item;
}

void ItemFactory::Count(Item& item) {
    // The reset must come before OnItemCreated, which starts the new life. Without a level the
    // item is reset but not counted, and its removal then lowers no count.
    item.AfterPoolInit();
    if (_currentLevel != nullptr) item.OnItemCreated(*_currentLevel);
}

// For a framed item the caller gets the frame, not the item inside, and both are counted: a framed
// cube adds one cube and one frame to the level.
Item* ItemFactory::CreateItem(const ItemDescription& description) {
    Item* item = CreateItemInternal(description);
    if (item == nullptr) return nullptr;
    Count(*item);
    if (!description.HasFrame()) return Masked(*item);

    Item* frame = CreateItemInternal({ItemType::Frame, TiledEditorId::None});
    auto* holder = dynamic_cast<IFrameItem*>(frame);
    // The cast also gives null when no frame was made, so one check covers both cases.
    if (holder == nullptr) return item;  // without frames the item stands on its own
    // The frame gets its content before Count runs the frame's own creation hooks.
    holder->SetInnerItem(*item);
    Count(*frame);
    // Under the frame's visual root the inner item moves with it, for example in a wrong-move
    // shake. The local position is reset after the parent changes, since it is relative to the new
    // one.
    item->gameObject().SetParent(&frame->RelativeContainer(), false);
    item->transform().SetLocalPosition({});
    return Masked(*frame);
}

Item* ItemFactory::CreateItemFromMetaData(CellData cellData,
                                          std::span<const MapFieldEntry> properties) {
    // The tile id is used twice: mapped to a kind, and kept as it is, because a maker may need the
    // exact tile, as with the horizontal and vertical rocket.
    return CreateItem({TiledToItemType::AsItemType(cellData.TiledObjectId),
                       static_cast<TiledEditorId>(cellData.TiledObjectId),
                       ItemProperties::FromEntries(properties)});
}

Item* ItemFactory::CreateHorizantalRocket(engine::Vec3 position) {
    Item* rocket = CreateItem({ItemType::Rocket, TiledEditorId::RocketHorizantal});
    if (rocket != nullptr) rocket->transform().SetPosition(position);
    return rocket;
}

Item* ItemFactory::CreateVerticallRocket(engine::Vec3 position) {
    Item* rocket = CreateItem({ItemType::Rocket, TiledEditorId::RocketVertical});
    if (rocket != nullptr) rocket->transform().SetPosition(position);
    return rocket;
}

Item* ItemFactory::CreateRandomRocket(engine::Vec3 position) {
    // An even chance: five of the ten draws lie above 4.
    if (engine::Random().Range(0, kRocketDrawRange) > kRocketVerticalAbove) {
        return CreateVerticallRocket(position);
    }
    return CreateHorizantalRocket(position);
}

// Level 2 teaches rockets on a fixed board: where the merge happens picks the direction that
// clears the goal, elsewhere it is left to chance (`decided` false).
bool ItemFactory::LevelTwoRocketIsVertical(const Cell& cell, bool& decided) const {
    const int x = cell.X();
    const int y = cell.Y();
    // A false result alone is ambiguous, so callers must read decided first. It starts true, and
    // only cells that match no rule reach the line that clears it.
    decided = true;
    // Columns 0 and 1 are vertical from row 4 up, columns 2 to 4 are vertical in rows 3 to 6, and
    // columns from 5 on are horizontal in rows 0 to 2. So cell (1, 4) is vertical, (6, 2)
    // horizontal and (1, 3) undecided.
    if (x <= 1) {
        if (y >= 4) return true;
    } else if (x <= 4) {
        if (y >= 3 && y <= 6) return true;
    } else if (y <= 2) {
        return false;
    }
    decided = false;
    return false;
}

Item* ItemFactory::CreateSpecialItem(ItemType type, MatchType color, engine::Vec3 position,
                                     const Cell& cell) {
    // Without a level the number is 0, which matches neither special level, so the code below may
    // use _currentLevel once a level number has matched.
    const int levelNo = _currentLevel != nullptr ? _currentLevel->LevelNo : 0;
    if (type == ItemType::Rocket && levelNo == kLevelWithPlacedRockets) {
        bool decided = false;
        const bool vertical = LevelTwoRocketIsVertical(cell, decided);
        if (decided) {
            return vertical ? CreateVerticallRocket(position) : CreateHorizantalRocket(position);
        }
    }
    if (type == ItemType::Rocket && levelNo == kLevelWithGiantDuckRockets) {
        const Goal* giantDuck = _currentLevel->GetGoalFromItemType(ItemType::GiantDuck);
        // Only while the goal is still open; once its count is 0 the rocket falls through to the
        // random draw.
        if (giantDuck != nullptr && giantDuck->Count() > 0) return CreateVerticallRocket(position);
    }
    if (type == ItemType::Bomb) {
        Item* bomb = CreateItem({ItemType::Bomb, TiledEditorId::None});
        if (bomb != nullptr) bomb->transform().SetPosition(position);
        return bomb;
    }
    if (type == ItemType::DiscoBall) {
        // The colour becomes an offset into the tile ids below, so one outside the cube colours
        // must be replaced first.
        if (!IsCubeColor(color)) color = MatchType::Yellow;
        // Relies on the disco tiles being consecutive and in MatchType order: Blue is 2, so its
        // tile is DiscoBallColor1 + 2.
        const auto tile = static_cast<TiledEditorId>(
            static_cast<int>(TiledEditorId::DiscoBallColor1) + static_cast<int>(color));
        Item* disco = CreateItem({ItemType::DiscoBall, tile});
        if (disco == nullptr) return nullptr;
        if (auto* colored = dynamic_cast<IColoredSpecialItem*>(disco)) {
            colored->SetEffectiveColor(color);
        }
        disco->transform().SetPosition(position);
        return disco;
    }
    if (type == ItemType::Rocket) return CreateRandomRocket(position);
    return nullptr;
}

// Takes the group over, so on an early return it is released with the parameter. Call it while the
// group's cells still hold their items, since the disco ball's colour is read from them.
Item* ItemFactory::CreateComboItem(MatchGroup::Pooled group, engine::Vec3 position) {
    if (!group) return nullptr;
    Item* combo = CreateItem({group->ComboType, TiledEditorId::None});
    if (combo == nullptr) return nullptr;
    // Only these two combos take on a colour. The first disco ball found in the group supplies it
    // and ends the search.
    if (group->ComboType == ItemType::DiscoBallAndBomb ||
        group->ComboType == ItemType::DiscoBallAndRocket) {
        for (const engine::Handle<Cell>& handle : group->AllCells) {
            const Cell* cell = handle.Get();
            Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
            if (item == nullptr || item->GetItemType() != ItemType::DiscoBall) continue;
            auto* source = dynamic_cast<IColoredSpecialItem*>(item);
            auto* target = dynamic_cast<IColoredSpecialItem*>(combo);
            if (source != nullptr && target != nullptr) {
                target->SetEffectiveColor(source->EffectiveColor());
            }
            break;
        }
    }
    combo->transform().SetPosition(position);
    if (auto* shaker = dynamic_cast<ICanShakePanels*>(combo))
        shaker->AddShakeReferences(_shakePanels);
    if (auto* comboItem = dynamic_cast<IComboItem*>(combo)) {
        // The group is moved last, after its type and cells have been read, because it is empty
        // from here on.
        comboItem->SetComboGroup(std::move(group));
    }
    return combo;
}

}  // namespace board
