#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/library_sprite.h"
#include "board/kinds/match_type.h"
#include "board/kinds/tiled_editor_id.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace board {

inline constexpr int kDefaultGoalOrder = 100;

// Level-file tile ids first..last (inclusive); empty unless set (last before first).
struct TileSpan {
    TiledEditorId first = TiledEditorId::SolidColor1;
    TiledEditorId last = TiledEditorId::None;
};

// What the board knows of one item kind. The goal table, the tile lookup, the goal icons and the
// type names all derive from these rows; the item makers are registered by the items.
struct ItemKindRow {
    ItemType type = ItemType::None;
    std::string_view name;  // the enumerator's own spelling, for log lines
    // The factory makes items of this kind; a part, an overlay or a thrown goal is never made.
    bool made = true;
    std::array<TileSpan, 4> tiles{};              // the tiles that make the kind
    std::array<std::string_view, 2> goalNames{};  // lower case; a second one is the editor's alias
    int goalOrder = kDefaultGoalOrder;            // the goal's display rank, lower first
    std::optional<LibrarySpriteRef> goalIcon;
    float goalIconScale = 1.0f;  // the icon against a cube
};

namespace kind_detail {
using enum ItemType;
using T = TiledEditorId;
using S = LibrarySprite;
using Set = LibrarySpriteSet;

constexpr TileSpan One(TiledEditorId id) {
    return {id, id};
}

// One row per item type, in enum order (checked below). A new kind is its enumerators, one row
// here, its class with its maker (a file pair under items/) and the maker's entry in
// items/item_kinds.cpp, which checks at compile time that made kinds and makers pair up.
inline constexpr std::array<ItemKindRow, kItemTypeCount> kItemKinds{{
    // The tiles that name a cell but make no item: no cell, an empty cell, the separator row,
    // the generation groups and the bubble (it comes from the cell's bubble count).
    {.type = None,
     .name = "None",
     .made = false,
     .tiles = {{One(T::None), {T::Empty, T::Seperator}, {T::Group1, T::Group11}, One(T::Bubble)}}},
    {.type = Seperator, .name = "Seperator", .made = false},
    {.type = ColoredBalloon,
     .name = "ColoredBalloon",
     .tiles = {{{T::ColoredBallon1, T::ColoredBallon6}}},
     .goalNames = {"coloredballoongoal", "colorballoongoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::ColoredBalloonGoal),
     .goalIconScale = 1.15f},
    {.type = RocketAndBomb, .name = "RocketAndBomb"},
    {.type = DiscoBallAndBomb, .name = "DiscoBallAndBomb"},
    {.type = DiscoBallAndRocket, .name = "DiscoBallAndRocket"},
    {.type = DoubleDiscoBall, .name = "DoubleDiscoBall"},
    {.type = DoubleBomb, .name = "DoubleBomb"},
    {.type = DoubleRocket, .name = "DoubleRocket"},
    {.type = Bomb, .name = "Bomb", .tiles = {{One(T::Bomb)}}, .goalIcon = Named(S::Bomb)},
    {.type = Rocket,
     .name = "Rocket",
     .tiles = {{{T::RocketHorizantal, T::RocketVertical}}},
     .goalIcon = Named(S::Rocket)},
    {.type = DiscoBall, .name = "DiscoBall", .tiles = {{{T::DiscoBallColor1, T::DiscoBallColor6}}}},
    {.type = SolidColor1,
     .name = "SolidColor1",
     .tiles = {{One(T::SolidColor1)}},
     .goalNames = {"yellowcubegoal"},
     .goalIcon = InSet(Set::SolidColorSprites, 0)},
    {.type = SolidColor2,
     .name = "SolidColor2",
     .tiles = {{One(T::SolidColor2)}},
     .goalNames = {"redcubegoal"},
     .goalIcon = InSet(Set::SolidColorSprites, 1)},
    {.type = SolidColor3,
     .name = "SolidColor3",
     .tiles = {{One(T::SolidColor3)}},
     .goalNames = {"bluecubegoal"},
     .goalIcon = InSet(Set::SolidColorSprites, 2)},
    {.type = SolidColor4,
     .name = "SolidColor4",
     .tiles = {{One(T::SolidColor4)}},
     .goalNames = {"greencubegoal"},
     .goalIcon = InSet(Set::SolidColorSprites, 3)},
    {.type = SolidColor5,
     .name = "SolidColor5",
     .tiles = {{One(T::SolidColor5)}},
     .goalNames = {"purplecubegoal"},
     .goalIcon = InSet(Set::SolidColorSprites, 4)},
    {.type = SolidColor6,
     .name = "SolidColor6",
     .tiles = {{One(T::SolidColor6)}},
     .goalNames = {"orangecubegoal"},
     .goalIcon = InSet(Set::SolidColorSprites, 5)},
    {.type = Duck,
     .name = "Duck",
     .tiles = {{{T::Duck1, T::Duck5}}},
     .goalNames = {"duckgoal"},
     .goalOrder = 5,
     .goalIcon = InSet(Set::DuckSprites, 0)},
    {.type = Balloon,
     .name = "Balloon",
     .tiles = {{One(T::Balloon)}},
     .goalNames = {"balloongoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Balloon)},
    {.type = Pinata,
     .name = "Pinata",
     .tiles = {{One(T::Pinata)}},
     .goalNames = {"pinatagoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Pinata)},
    {.type = LightBulb,
     .name = "LightBulb",
     .tiles = {{One(T::LightBulb)}},
     .goalNames = {"lightbulbgoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::LightBulb)},
    {.type = Crate,
     .name = "Crate",
     .tiles = {{{T::Crate, T::CrateLayer3}}},
     .goalNames = {"crategoal"},
     .goalOrder = 56,
     .goalIcon = Named(S::Crate)},
    {.type = ColoredCrate,
     .name = "ColoredCrate",
     .tiles = {{{T::ColorCrateYellow0, T::ColorCrateRed2},
                {T::ColorCrateBlue0, T::ColorCrateOrange2}}},
     .goalNames = {"coloredcrategoal", "colorcrategoal"},
     .goalOrder = 55,
     .goalIcon = Named(S::ColoredCrateGoal)},
    {.type = Bubble,
     .name = "Bubble",
     .made = false,
     .goalNames = {"bubblegoal"},
     .goalOrder = 10,
     .goalIcon = Named(S::Bubble)},
    {.type = GiantDuck,
     .name = "GiantDuck",
     .tiles = {{One(T::GiantDuck)}},
     .goalNames = {"giantduckgoal"},
     .goalOrder = 1,
     .goalIcon = Named(S::GiantDuck),
     .goalIconScale = 0.66f},
    {.type = GiantDuckFake, .name = "GiantDuckFake", .made = false},
    {.type = EasterEgg,
     .name = "EasterEgg",
     .tiles = {{One(T::EasterEgg)}},
     .goalNames = {"easteregggoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::EasterEggGoal),
     .goalIconScale = 1.15f},
    {.type = MagicHat, .name = "MagicHat", .tiles = {{One(T::MagicHat)}}},
    {.type = Carrot,
     .name = "Carrot",
     .made = false,
     .goalNames = {"carrotgoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Carrot)},
    {.type = Jelly,
     .name = "Jelly",
     .tiles = {{One(T::Jelly)}},
     .goalNames = {"jellygoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Jelly)},
    {.type = CanToss,
     .name = "CanToss",
     .tiles = {{One(T::CanToss)}},
     .goalNames = {"cangoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Can)},
    {.type = CanTossFake, .name = "CanTossFake", .made = false},
    {.type = Frame,
     .name = "Frame",
     .tiles = {{One(T::Frame)}},
     .goalNames = {"framegoal"},
     .goalOrder = 56,
     .goalIcon = Named(S::Frame)},
    {.type = GiantPinata,
     .name = "GiantPinata",
     .tiles = {{One(T::GiantPinata)}},
     .goalNames = {"giantpinatagoal"},
     .goalOrder = 1,
     .goalIcon = InSet(Set::GiantPinata, 0),
     .goalIconScale = 0.72f},
    {.type = GiantFakePinata, .name = "GiantFakePinata", .made = false},
    {.type = Oyster,
     .name = "Oyster",
     .tiles = {{One(T::Oyster)}},
     .goalNames = {"oystergoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::OysterGoal)},
    {.type = Soda,
     .name = "Soda",
     .tiles = {{One(T::Soda4), One(T::Soda5)}},
     .goalNames = {"sodagoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Soda)},
    {.type = WaterMelon,
     .name = "WaterMelon",
     .tiles = {{One(T::WaterMelon)}},
     .goalNames = {"pumpkingoal", "watermelongoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::WaterMelon)},
    {.type = MetalCrate,
     .name = "MetalCrate",
     .tiles = {{One(T::MetalCrate)}},
     .goalNames = {"metalcrategoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::MetalCrate)},
    {.type = Fish, .name = "Fish", .tiles = {{{T::Fish1, T::Fish2}}}},
    {.type = Honey,
     .name = "Honey",
     .tiles = {{One(T::Honey)}},
     .goalNames = {"honeygoal", "gumgoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::HoneyCube)},
    {.type = Diamond,
     .name = "Diamond",
     .tiles = {{{T::DiamondOpen, T::DiamondClose}}},
     .goalNames = {"flipflopgoal", "diamondgoal"},
     .goalOrder = 50,
     .goalIcon = Named(S::Diamond),
     .goalIconScale = 1.5f},
}};

}  // namespace kind_detail

using kind_detail::kItemKinds;

constexpr const ItemKindRow& KindOf(ItemType type) {
    const int value = ToInt(type);
    if (value < 0 || value >= kItemTypeCount) return kItemKinds[0];
    return kItemKinds[static_cast<std::size_t>(value)];
}

namespace kind_detail {

constexpr bool RowsInEnumOrder() {
    for (int i = 0; i < kItemTypeCount; ++i) {
        if (ToInt(kItemKinds[static_cast<std::size_t>(i)].type) != i) return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "one kind row per item type, in enum order");

inline constexpr int kTileTableSize = 139;

struct TileEntry {
    ItemType type = ItemType::None;
    bool named = false;
};

// Every tile id of a row's spans; two rows claiming one id (or an id past the table) give an
// empty table, which the asserts below catch.
constexpr std::array<TileEntry, kTileTableSize> MakeTileTable() {
    std::array<TileEntry, kTileTableSize> table{};
    for (const ItemKindRow& row : kItemKinds) {
        for (std::size_t s = 0; s < row.tiles.size(); ++s) {
            const TileSpan span = row.tiles[s];
            for (int id = static_cast<int>(span.first); id <= static_cast<int>(span.last); ++id) {
                if (id < 0 || id >= kTileTableSize || table[static_cast<std::size_t>(id)].named)
                    return {};
                table[static_cast<std::size_t>(id)] = {row.type, true};
            }
        }
    }
    return table;
}

inline constexpr std::array<TileEntry, kTileTableSize> kTileTable = MakeTileTable();
static_assert(kTileTable[0].named, "no tile id belongs to two kind rows");

}  // namespace kind_detail

// Tile id and colour conversions. Ids come straight from files, so every lookup is range-checked:
// an id outside the table (negative, or above 138) makes no item.
struct TiledToItemType final {
    static constexpr ItemType AsItemType(std::int32_t id) {
        if (id < 0 || id >= kind_detail::kTileTableSize) return ItemType::None;
        return kind_detail::kTileTable[static_cast<std::size_t>(id)].type;
    }
    static constexpr ItemType AsItemType(TiledEditorId id) {
        return AsItemType(static_cast<std::int32_t>(id));
    }
    // SolidColor1..SolidColor6 give Yellow..Orange; every other type None.
    static constexpr MatchType AsMatchType(ItemType type) { return CubeColorOf(type); }
};

// True for the ids the level editor names; an authoring check, the game itself accepts any id.
constexpr bool IsKnownTiledEditorId(std::int32_t id) {
    return id >= 0 && id < kind_detail::kTileTableSize &&
           kind_detail::kTileTable[static_cast<std::size_t>(id)].named;
}

static_assert(TiledToItemType::AsItemType(TiledEditorId::CrateLayer2) == ItemType::Crate);
static_assert(TiledToItemType::AsItemType(TiledEditorId::Soda5) == ItemType::Soda);
static_assert(TiledToItemType::AsItemType(TiledEditorId::Oyster) == ItemType::Oyster);
static_assert(TiledToItemType::AsItemType(TiledEditorId::Group11) == ItemType::None &&
              IsKnownTiledEditorId(static_cast<std::int32_t>(TiledEditorId::Group11)));
static_assert(TiledToItemType::AsItemType(137) == ItemType::None && !IsKnownTiledEditorId(137));

}  // namespace board
