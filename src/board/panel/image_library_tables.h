/*
 * Resolves goal kinds, inventory types and named sprites to asset paths through constant tables. A
 * goal kind gets its reference from KindOf and an inventory type gets a sprite from a short
 * search; PathOf then turns the reference into a path. PathOf uses enum values directly as row
 * numbers, so the two library tables must stay in enum order, which a static_assert checks at
 * build time. Absent art is not an error: it shows as an empty path or an empty optional, and
 * callers have to expect both.
 */
#pragma once
#include "board/core/board_sprites.h"
#include "board/core/hint_marker_sprites.h"
#include "board/kinds/item_kind_table.h"
#include "board/kinds/item_type.h"
#include "board/kinds/library_sprite.h"
#include "persistence/tables/inventory_item_type.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace board {

// Where a sprite lives. An empty path: the art does not exist yet (the item is not built).
struct LibrarySpritePath {
    // PathOf goes by row position and does not read this field; it is here so that
    // LibraryTablesInEnumOrder can compare the row with its index.
    LibrarySprite sprite;
    std::string_view path;
};

// One row per sprite, in enum order.
inline constexpr std::array<LibrarySpritePath, kLibrarySpriteCount> kLibrarySpritePaths{{
    {LibrarySprite::Anvil, "sprites/boosters/anvil.svg"},
    {LibrarySprite::Balloon, "sprites/goals/balloon.svg"},
    {LibrarySprite::WaterMelon, "sprites/goals/watermelon.svg"},
    {LibrarySprite::Pinata, "sprites/goals/pinata.svg"},
    {LibrarySprite::Bomb, "sprites/specials/bomb_1.svg"},
    {LibrarySprite::BoxingGlove, "sprites/boosters/glove.svg"},
    {LibrarySprite::Carrot, "sprites/goals/carrot.svg"},
    {LibrarySprite::CarrotCollectingImage, "sprites/goals/carrot.svg"},
    {LibrarySprite::Coin, ""},
    {LibrarySprite::Coins, ""},
    {LibrarySprite::ColoredCrateGoal, "sprites/goals/colored_crate.svg"},
    {LibrarySprite::Crate, "sprites/goals/crate.svg"},
    {LibrarySprite::Frame, "sprites/goals/frame.svg"},
    {LibrarySprite::Shuffle, "sprites/boosters/dice.svg"},
    {LibrarySprite::Jelly, "sprites/goals/jelly.svg"},
    {LibrarySprite::GiantDuck, "sprites/goals/giant_duck.svg"},
    {LibrarySprite::EasterEggGoal, "sprites/goals/easter_egg.svg"},
    {LibrarySprite::ColoredBalloonGoal, "sprites/goals/colored_balloon.svg"},
    {LibrarySprite::Hammer, "sprites/boosters/hammer.svg"},
    {LibrarySprite::LightBulb, "sprites/goals/light_bulb.svg"},
    {LibrarySprite::Rocket, "sprites/specials/rocket_vertical_1.svg"},
    {LibrarySprite::Can, "sprites/goals/can.svg"},
    {LibrarySprite::Life, ""},
    {LibrarySprite::OysterGoal, "sprites/goals/oyster.svg"},
    {LibrarySprite::Pearl, "sprites/obstacles/pearl.svg"},
    {LibrarySprite::Soda, "sprites/goals/soda.svg"},
    {LibrarySprite::MetalCrate, "sprites/goals/metal_crate.svg"},
    {LibrarySprite::Bubble, "sprites/bubble.svg"},
    {LibrarySprite::HoneyCube, "sprites/goals/honey.svg"},
    {LibrarySprite::Diamond, "sprites/goals/diamond.svg"},
    {LibrarySprite::DiscoBallUi, "sprites/specials/disco_ball_blue.svg"},
    {LibrarySprite::DefaultImage, "sprites/goals/default.svg"},
}};

// The cubes' own sprites, by colour.
inline constexpr std::array<std::string_view, kCubeColorCount> kSolidColorSpritePaths = [] {
    // Copied from the cube looks at compile time, so an icon and its cube cannot drift apart.
    // kCubeLooks needs an entry for each colour, or the constant does not compile.
    std::array<std::string_view, kCubeColorCount> paths{};
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = kCubeLooks[i].sprite;
    return paths;
}();
// Runs in the same colour order as the balloons below: yellow, red, blue, green, purple, orange.
// Index 2 is therefore the blue ball, the same art that DiscoBallUi names.
inline constexpr std::array<std::string_view, 6> kDiscoBallSpritePaths{
    "sprites/specials/disco_ball_yellow.svg", "sprites/specials/disco_ball_red.svg",
    "sprites/specials/disco_ball_blue.svg",   "sprites/specials/disco_ball_green.svg",
    "sprites/specials/disco_ball_purple.svg", "sprites/specials/disco_ball_orange.svg"};
// Entry k is the look with k + 1 layers.
inline constexpr std::array<std::string_view, 4> kCrateLayerSpritePaths{
    "sprites/blockers/crate_1.svg", "sprites/blockers/crate_2.svg", "sprites/blockers/crate_3.svg",
    "sprites/blockers/crate_4.svg"};
// The coloured crates count layers as the plain crate does, index 0 being one layer, but they stop
// at three. Index 3 is a picture for the plain crate and an empty path for a coloured one.
inline constexpr std::array<std::string_view, 3> kYellowCrateLayerSpritePaths{
    "sprites/colored/crate_yellow_1.svg", "sprites/colored/crate_yellow_2.svg",
    "sprites/colored/crate_yellow_3.svg"};
inline constexpr std::array<std::string_view, 3> kRedCrateLayerSpritePaths{
    "sprites/colored/crate_red_1.svg", "sprites/colored/crate_red_2.svg",
    "sprites/colored/crate_red_3.svg"};
inline constexpr std::array<std::string_view, 3> kBlueCrateLayerSpritePaths{
    "sprites/colored/crate_blue_1.svg", "sprites/colored/crate_blue_2.svg",
    "sprites/colored/crate_blue_3.svg"};
inline constexpr std::array<std::string_view, 3> kGreenCrateLayerSpritePaths{
    "sprites/colored/crate_green_1.svg", "sprites/colored/crate_green_2.svg",
    "sprites/colored/crate_green_3.svg"};
inline constexpr std::array<std::string_view, 3> kPurpleCrateLayerSpritePaths{
    "sprites/colored/crate_purple_1.svg", "sprites/colored/crate_purple_2.svg",
    "sprites/colored/crate_purple_3.svg"};
inline constexpr std::array<std::string_view, 3> kOrangeCrateLayerSpritePaths{
    "sprites/colored/crate_orange_1.svg", "sprites/colored/crate_orange_2.svg",
    "sprites/colored/crate_orange_3.svg"};
// By colour, in colour order.
inline constexpr std::array<std::string_view, 6> kColoredBalloonSpritePaths{
    "sprites/colored/balloon_yellow.svg", "sprites/colored/balloon_red.svg",
    "sprites/colored/balloon_blue.svg",   "sprites/colored/balloon_green.svg",
    "sprites/colored/balloon_purple.svg", "sprites/colored/balloon_orange.svg"};
// Entry 0 the uncoloured egg, entry c + 1 the egg of colour c.
inline constexpr std::array<std::string_view, 7> kEasterEggSpritePaths{
    "sprites/colored/easter_egg.svg",       "sprites/colored/easter_egg_yellow.svg",
    "sprites/colored/easter_egg_red.svg",   "sprites/colored/easter_egg_blue.svg",
    "sprites/colored/easter_egg_green.svg", "sprites/colored/easter_egg_purple.svg",
    "sprites/colored/easter_egg_orange.svg"};
// Entry k is the duck of tile 41 + k.
inline constexpr std::array<std::string_view, 5> kDuckSpritePaths{
    "sprites/goals/duck.svg", "sprites/ducks/duck_2.svg", "sprites/ducks/duck_3.svg",
    "sprites/ducks/duck_4.svg", "sprites/ducks/duck_5.svg"};
// The donkey whole, after one hit, after two.
inline constexpr std::array<std::string_view, 3> kGiantPinataSpritePaths{
    "sprites/goals/giant_pinata.svg", "sprites/multicell/donkey_1.svg",
    "sprites/multicell/donkey_2.svg"};

// The sprite paths of each set; no screen shows medals, so their set is empty.
struct LibrarySpriteSetPaths {
    LibrarySpriteSet set;
    // A view of one of the arrays above, which lets sets of different lengths share a table. It
    // owns nothing, so it has to point at data that lives as long as the program.
    std::span<const std::string_view> paths;
};

// One row per set, in enum order.
inline constexpr std::array<LibrarySpriteSetPaths, kLibrarySpriteSetCount> kLibrarySpriteSetPaths{{
    {LibrarySpriteSet::GiantPinata, kGiantPinataSpritePaths},
    {LibrarySpriteSet::BlueCrateLayerSprites, kBlueCrateLayerSpritePaths},
    {LibrarySpriteSet::CrateLayerSprites, kCrateLayerSpritePaths},
    {LibrarySpriteSet::DuckSprites, kDuckSpritePaths},
    {LibrarySpriteSet::ColoredBalloonSprites, kColoredBalloonSpritePaths},
    {LibrarySpriteSet::GreenCrateLayerSprites, kGreenCrateLayerSpritePaths},
    {LibrarySpriteSet::OrangeCrateLayerSprites, kOrangeCrateLayerSpritePaths},
    {LibrarySpriteSet::PurpleCrateLayerSprites, kPurpleCrateLayerSpritePaths},
    {LibrarySpriteSet::RedCrateLayerSprites, kRedCrateLayerSpritePaths},
    {LibrarySpriteSet::SolidColorHintBombSprites, kSolidColorHintBombSprites},
    {LibrarySpriteSet::SolidColorHintDiscoSprites, kSolidColorHintDiscoSprites},
    {LibrarySpriteSet::SolidColorHintRocketSprites, kSolidColorHintRocketSprites},
    {LibrarySpriteSet::SolidColorSprites, kSolidColorSpritePaths},
    {LibrarySpriteSet::YellowCrateLayerSprites, kYellowCrateLayerSpritePaths},
    {LibrarySpriteSet::DiscoBallSprites, kDiscoBallSpritePaths},
    {LibrarySpriteSet::EasterEggSprites, kEasterEggSpritePaths},
    {LibrarySpriteSet::MedalImages, {}},
}};

// Pairs an inventory type with its picture. These rows are found by comparing the type, so unlike
// the library tables they may stand in any order and may leave types out.
struct InventorySpriteRow {
    persistence::InventoryItemType type;
    LibrarySprite sprite;
};

// Change the size together with the rows. A size above the number of rows compiles, but fills the
// tail with zeros, and a zero sprite is Anvil, so the inventory type with value 0 could pick up
// the wrong picture.
inline constexpr std::array<InventorySpriteRow, 9> kInventorySprites{{
    {persistence::InventoryItemType::Coins, LibrarySprite::Coin},
    {persistence::InventoryItemType::Hammer, LibrarySprite::Hammer},
    {persistence::InventoryItemType::Anvil, LibrarySprite::Anvil},
    {persistence::InventoryItemType::BoxingGlove, LibrarySprite::BoxingGlove},
    {persistence::InventoryItemType::Rocket, LibrarySprite::Rocket},
    {persistence::InventoryItemType::Bomb, LibrarySprite::Bomb},
    {persistence::InventoryItemType::DiscoBall, LibrarySprite::DiscoBallUi},
    {persistence::InventoryItemType::Dice, LibrarySprite::Shuffle},
    {persistence::InventoryItemType::Life, LibrarySprite::Life},
}};

// Checks that row i of both tables carries the enumerator with value i. Without this a swapped
// pair of rows would compile and show the wrong pictures. A forgotten row is caught as well: the
// array's last element is then zero-filled, and its 0 differs from the last index.
constexpr bool LibraryTablesInEnumOrder() {
    for (int i = 0; i < kLibrarySpriteCount; ++i) {
        if (static_cast<int>(kLibrarySpritePaths[static_cast<std::size_t>(i)].sprite) != i)
            return false;
    }
    for (int i = 0; i < kLibrarySpriteSetCount; ++i) {
        if (static_cast<int>(kLibrarySpriteSetPaths[static_cast<std::size_t>(i)].set) != i)
            return false;
    }
    return true;
}
static_assert(LibraryTablesInEnumOrder());

// The icon of a goal kind; none for a kind without one.
constexpr std::optional<LibrarySpriteRef> GoalSpriteOf(ItemType type) {
    return KindOf(type).goalIcon;
}

// Icons drawn smaller or larger than a cube; every other kind is 1.
constexpr float GoalImageScaleOf(ItemType type) {
    return KindOf(type).goalIconScale;
}

// The first matching row wins. A result does not promise art: Coins yields LibrarySprite::Coin,
// whose path is empty, while a type without a row yields none.
constexpr std::optional<LibrarySprite> InventorySpriteOf(persistence::InventoryItemType type) {
    for (const InventorySpriteRow& row : kInventorySprites) {
        if (row.type == type) return row.sprite;
    }
    return std::nullopt;
}

// The asset path a reference resolves to; empty when the art or the set entry does not exist.
constexpr std::string_view PathOf(LibrarySpriteRef ref) {
    // A named sprite takes precedence, and the set and index are then ignored. The value is used
    // as a row number without a range check, so it must be a real enumerator.
    if (ref.sprite) return kLibrarySpritePaths[static_cast<std::size_t>(*ref.sprite)].path;
    const std::span<const std::string_view> paths =
        kLibrarySpriteSetPaths[static_cast<std::size_t>(ref.set)].paths;
    // The index may come from game state such as a layer count, so it is checked against the set's
    // own length. With the four crate layers, 0 to 3 give a path while -1 and 4 give an empty one;
    // the medal set is empty and refuses any index.
    if (ref.index < 0 || static_cast<std::size_t>(ref.index) >= paths.size()) return {};
    return paths[static_cast<std::size_t>(ref.index)];
}

// The asset path of an inventory item's art; empty for coins and lives, whose art is the
// caller's own, and for a type without art.
constexpr std::string_view InventoryArtPathOf(persistence::InventoryItemType type) {
    // Hammer finds its row and ends at "sprites/boosters/hammer.svg". Life also finds a row but
    // ends at an empty path, so callers see the same answer as for a type that has no row.
    const std::optional<LibrarySprite> sprite = InventorySpriteOf(type);
    return sprite ? PathOf(Named(*sprite)) : std::string_view{};
}

// Follows one goal kind through the whole chain, from its kind entry to the cube's path, so a slip
// in the colour order stops the build.
static_assert(PathOf(*GoalSpriteOf(ItemType::SolidColor2)) == "sprites/cube_red.svg");

}  // namespace board
