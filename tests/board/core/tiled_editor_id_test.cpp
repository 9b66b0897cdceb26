/*
 * Checks the conversion of the level editor's numeric tile ids into item types, cube colours and
 * groups, and the move limit worked out from a level's file count. The mappings are tested twice:
 * through picked ids and names at the edges, then through sweeps over a stretch of ids against a
 * table or formula written out here. Ids with no item must give None, whereas group names also
 * have a separate answer for text that cannot be parsed. The conversions take plain values, so no
 * board or engine is needed.
 */
#include "board/kinds/tiled_editor_id.h"

#include "board/kinds/item_kind_table.h"
#include "board/levelfile/move_limit.h"

#include <gtest/gtest.h>

namespace board {
namespace {

TEST(TiledToItemType, MapsEveryRowAndRangeChecks) {
    struct Row {
        std::int32_t id;
        ItemType type;
    };
    // Picks ends of ranges and ids just outside them: 121 is a giant duck, 122 makes nothing, 123
    // is jelly. The lowest 32-bit value is written as a subtraction because 2147483648 does not
    // fit an int, and both extremes must give None.
    const Row rows[] = {
        {0, ItemType::None},
        {1, ItemType::SolidColor1},
        {6, ItemType::SolidColor6},
        {9, ItemType::None},
        {10, ItemType::None},
        {31, ItemType::None},
        {41, ItemType::Duck},
        {45, ItemType::Duck},
        {46, ItemType::Frame},
        {61, ItemType::None},
        {66, ItemType::Crate},
        {69, ItemType::CanToss},
        {70, ItemType::None},
        {72, ItemType::GiantPinata},
        {81, ItemType::Rocket},
        {82, ItemType::Rocket},
        {83, ItemType::Bomb},
        {89, ItemType::DiscoBall},
        {91, ItemType::WaterMelon},
        {94, ItemType::Fish},
        {97, ItemType::Diamond},
        {103, ItemType::MagicHat},
        {109, ItemType::ColoredBalloon},
        {115, ItemType::ColoredCrate},
        {121, ItemType::GiantDuck},
        {122, ItemType::None},
        {123, ItemType::Jelly},
        {135, ItemType::ColoredCrate},
        {136, ItemType::Soda},
        {137, ItemType::None},
        {138, ItemType::Soda},
        {139, ItemType::None},
        {-1, ItemType::None},
        {-2147483647 - 1, ItemType::None},
        {2147483647, ItemType::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(TiledToItemType::AsItemType(row.id), row.type);
    }
}

// Being known is not the same as making an item: 0 and 61 are known although both map to None,
// while 137 also maps to None and is unknown. One answer cannot be worked out from the other.
TEST(TiledToItemType, KnowsWhichIdsTheEditorNames) {
    EXPECT_TRUE(IsKnownTiledEditorId(0));
    EXPECT_TRUE(IsKnownTiledEditorId(61));
    EXPECT_TRUE(IsKnownTiledEditorId(138));
    EXPECT_FALSE(IsKnownTiledEditorId(7));
    EXPECT_FALSE(IsKnownTiledEditorId(137));
    EXPECT_FALSE(IsKnownTiledEditorId(-5));
}

TEST(TiledToItemType, CubeTypesGiveTheirColour) {
    EXPECT_EQ(TiledToItemType::AsMatchType(ItemType::SolidColor1), MatchType::Yellow);
    EXPECT_EQ(TiledToItemType::AsMatchType(ItemType::SolidColor6), MatchType::Orange);
    EXPECT_EQ(TiledToItemType::AsMatchType(ItemType::Duck), MatchType::None);
}

// Three outcomes are told apart. A number from 1 to 11 gives its group whatever the letter case,
// another number that parses gives None, and text without a clean number gives nullopt. So group12
// is None, but group99999999999, too large to parse, is nullopt.
TEST(TiledToGroupId, GroupNamesParseOrFail) {
    struct Case {
        const char* name;
        std::optional<GroupId> id;
    };
    const Case cases[] = {
        {"group1", GroupId::Group1},
        {"group11", GroupId::Group11},
        {"GROUP3", GroupId::Group3},
        {"group0", GroupId::None},
        {"group12", GroupId::None},
        {"group-1", GroupId::None},
        {"group", std::nullopt},
        {"grp", std::nullopt},
        {"groupX", std::nullopt},
        {"group1a", std::nullopt},
        {"group99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TiledToGroupId::AsGroupId(std::string_view{c.name}), c.id);
    }
    EXPECT_EQ(TiledToGroupId::AsGroupId(TiledEditorId::Group1), GroupId::Group1);
    EXPECT_EQ(TiledToGroupId::AsGroupId(TiledEditorId::Bubble), GroupId::None);
}

TEST(TiledToItemType, EveryIdOutsideTheNamedRowsMakesNothing) {
    // The whole table as ranges: [first, last] -> type; every other id makes None.
    struct Range {
        // Both ends are inclusive, so a single id is written twice, as in {46, 46}.
        int first, last;
        ItemType type;
    };
    const Range ranges[] = {
        {1, 1, ItemType::SolidColor1},      {2, 2, ItemType::SolidColor2},
        {3, 3, ItemType::SolidColor3},      {4, 4, ItemType::SolidColor4},
        {5, 5, ItemType::SolidColor5},      {6, 6, ItemType::SolidColor6},
        {41, 45, ItemType::Duck},           {46, 46, ItemType::Frame},
        {62, 62, ItemType::Pinata},         {63, 63, ItemType::Balloon},
        {64, 64, ItemType::LightBulb},      {65, 68, ItemType::Crate},
        {69, 69, ItemType::CanToss},        {71, 71, ItemType::EasterEgg},
        {72, 72, ItemType::GiantPinata},    {81, 82, ItemType::Rocket},
        {83, 83, ItemType::Bomb},           {84, 89, ItemType::DiscoBall},
        {90, 90, ItemType::Oyster},         {91, 91, ItemType::WaterMelon},
        {92, 92, ItemType::MetalCrate},     {93, 94, ItemType::Fish},
        {95, 95, ItemType::Honey},          {96, 97, ItemType::Diamond},
        {103, 103, ItemType::MagicHat},     {104, 109, ItemType::ColoredBalloon},
        {110, 115, ItemType::ColoredCrate}, {121, 121, ItemType::GiantDuck},
        {123, 123, ItemType::Jelly},        {124, 135, ItemType::ColoredCrate},
        {136, 136, ItemType::Soda},         {138, 138, ItemType::Soda},
    };
    // Runs well past the table on both sides, so the gaps inside it and the ids beyond it are
    // tested too. For 70 no range matches and None stays; for 67 the range 65 to 68 gives a crate.
    for (int id = -300; id <= 400; ++id) {
        ItemType expected = ItemType::None;
        for (const Range& range : ranges) {
            // The ranges do not overlap, so at most one matches and their order does not matter.
            // An overlapping row added later would let the last match win.
            if (id >= range.first && id <= range.last) expected = range.type;
        }
        SCOPED_TRACE(id);
        EXPECT_EQ(TiledToItemType::AsItemType(id), expected);
    }
}

TEST(TiledToGroupId, OnlyTheElevenGroupTilesNameAGroup) {
    for (int id = -5; id <= 140; ++id) {
        SCOPED_TRACE(id);
        // The group values follow the tile ids at a fixed distance: tile 21 gives value 2 and tile
        // 31 gives value 12. Reordering either enum would break this.
        const GroupId expected =
            id >= 21 && id <= 31 ? static_cast<GroupId>(id - 19) : GroupId::None;
        EXPECT_EQ(TiledToGroupId::AsGroupId(static_cast<TiledEditorId>(id)), expected);
    }
}

// Level 249 keeps the 30 moves of its file, while its neighbours 248 and 250 lose five and get 25.
// With the lowest int the count must come back unchanged, because taking five off would overflow.
TEST(MoveLimit, ExcludedLevelsKeepTheFileCount) {
    EXPECT_EQ(MaximumMovesAllowedFor(249, 30), 30);
    EXPECT_EQ(MaximumMovesAllowedFor(248, 30), 25);
    EXPECT_EQ(MaximumMovesAllowedFor(250, 30), 25);
    EXPECT_EQ(MaximumMovesAllowedFor(1, -2147483647 - 1), -2147483647 - 1);
}

}  // namespace
}  // namespace board
