/*
 * Pins down which picture the image library gives for goals, inventory items and numbered sprite
 * sets. Goal lookups go from an item type to an optional sprite reference and from there through
 * PathOf to a file path, while the display scale is asked for separately. An absent picture shows
 * up in two ways: kinds without a sprite give an empty optional, and an index outside its set
 * gives an empty path.
 */
#include "board/panel/image_library.h"

#include "board/kinds/goal_table.h"
#include "board/panel/image_library_tables.h"
#include "board/panel/item_type_name.h"

#include <gtest/gtest.h>

#include <string_view>

namespace board {
namespace {

struct GoalIconCase {
    ItemType type;
    std::string_view path;
    float scale;
};

TEST(ImageLibrary, GoalKindsMapToTheirIconsAndScales) {
    // Most goals are drawn at scale 1, and the table keeps the exceptions in both directions, from
    // 0.66 for the giant duck to 1.5 for the diamond.
    const GoalIconCase cases[] = {
        {ItemType::SolidColor1, "sprites/cube_yellow.svg", 1.0f},
        {ItemType::SolidColor6, "sprites/cube_orange.svg", 1.0f},
        {ItemType::ColoredBalloon, "sprites/goals/colored_balloon.svg", 1.15f},
        {ItemType::EasterEgg, "sprites/goals/easter_egg.svg", 1.15f},
        {ItemType::GiantDuck, "sprites/goals/giant_duck.svg", 0.66f},
        {ItemType::GiantPinata, "sprites/goals/giant_pinata.svg", 0.72f},
        {ItemType::Diamond, "sprites/goals/diamond.svg", 1.5f},
        {ItemType::Duck, "sprites/goals/duck.svg", 1.0f},
        {ItemType::CanToss, "sprites/goals/can.svg", 1.0f},
        {ItemType::Honey, "sprites/goals/honey.svg", 1.0f},
        {ItemType::Oyster, "sprites/goals/oyster.svg", 1.0f},
        {ItemType::Bubble, "sprites/bubble.svg", 1.0f},
        {ItemType::Bomb, "sprites/specials/bomb_1.svg", 1.0f},
    };
    for (const GoalIconCase& c : cases) {
        SCOPED_TRACE(ItemTypeName(c.type));
        const std::optional<LibrarySpriteRef> ref = GoalSpriteOf(c.type);
        // The reference is dereferenced next, so a kind without a sprite has to end the test here.
        ASSERT_TRUE(ref.has_value());
        EXPECT_EQ(PathOf(*ref), c.path);
        EXPECT_FLOAT_EQ(ImageLibrary::GoalImageScale(c.type), c.scale);
    }
    // These kinds have no goal icon, and callers must be ready for the empty result.
    EXPECT_FALSE(GoalSpriteOf(ItemType::Fish).has_value());
    EXPECT_FALSE(GoalSpriteOf(ItemType::DoubleBomb).has_value());
}

TEST(ImageLibrary, EveryGoalOfTheGoalTableHasArt) {
    // Walking the game's own goal table means that a goal added there without a picture fails
    // here, with no list to update in this test.
    for (const GoalName& goal : kGoalNames) {
        SCOPED_TRACE(goal.name);
        const std::optional<LibrarySpriteRef> ref = GoalSpriteOf(goal.type);
        ASSERT_TRUE(ref.has_value());
        EXPECT_FALSE(PathOf(*ref).empty());
    }
}

TEST(ImageLibrary, InventoryKindsMapToTheirSprites) {
    using persistence::InventoryItemType;
    // The expected side is optional so that kinds without a sprite can be listed beside the
    // others. An empty optional equals only another empty one, so a sprite that appears for Stars
    // would fail.
    const std::pair<InventoryItemType, std::optional<LibrarySprite>> cases[] = {
        {InventoryItemType::Coins, LibrarySprite::Coin},
        {InventoryItemType::Hammer, LibrarySprite::Hammer},
        {InventoryItemType::Anvil, LibrarySprite::Anvil},
        {InventoryItemType::BoxingGlove, LibrarySprite::BoxingGlove},
        {InventoryItemType::Rocket, LibrarySprite::Rocket},
        {InventoryItemType::Bomb, LibrarySprite::Bomb},
        {InventoryItemType::DiscoBall, LibrarySprite::DiscoBallUi},
        {InventoryItemType::Dice, LibrarySprite::Shuffle},
        {InventoryItemType::Life, LibrarySprite::Life},
        {InventoryItemType::Extra5Moves, std::nullopt},
        {InventoryItemType::Stars, std::nullopt},
    };
    for (const auto& [type, sprite] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(InventorySpriteOf(type), sprite);
    }
}

TEST(ImageLibrary, SetsOutOfRangeGiveNoPath) {
    // Indexes count from 0, so 2 is the third colour, blue. Both 6 and -1 lie outside their sets
    // and yield an empty path instead of an error, and MedalImages has no path even at 0.
    EXPECT_EQ(PathOf(InSet(LibrarySpriteSet::SolidColorSprites, 2)), "sprites/cube_blue.svg");
    EXPECT_TRUE(PathOf(InSet(LibrarySpriteSet::SolidColorSprites, 6)).empty());
    EXPECT_TRUE(PathOf(InSet(LibrarySpriteSet::DuckSprites, -1)).empty());
    EXPECT_TRUE(PathOf(InSet(LibrarySpriteSet::MedalImages, 0)).empty());
}

}  // namespace
}  // namespace board
