/*
 * Checks which items cast a shadow, which ones let a shadow fall on them, and when the board shows
 * it. Two tables hold the expected answers, and the tests compare them with CanCastShadow,
 * CanShadowDrop and the shadow sprite each caster carries. Placing an item leaves its shadow
 * hidden; UpdateShadows then looks at the finished board and shows it where the item below takes
 * it. The later tests follow a shadow through blasts, falls, newly made specials and pool reuse.
 * Rows are written top first, with y counting from 0 at the bottom.
 */
#include "../specials/special_board.h"
#include "board/core/grid.h"
#include "board/core/item_factory.h"
#include "board/core/shadows.h"
#include "board/core/sprite_slot.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/shadow_of.h"
#include "items/kinds/item_kinds.h"
#include "items/multicell/multi_cell_item.h"
#include "items/specials/special_prefabs.h"
#include "obstacle_board.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// Tells Place how to get the item: a cube is the one the board's row already built, a combo comes
// from the item factory, and the other two come from PlaceItem.
enum class Made { Cube, Obstacle, Special, Combo };

// Expected answers for one kind. Casting and taking are separate questions: a horizontal rocket
// does neither, so one flag cannot be worked out from the other.
struct ShadowAnswers {
    const char* name;
    Made made;
    ItemType type;
    TiledEditorId tile;
    bool casts;
    bool takes;
};

// No row here both casts and takes. The two rockets share an item type and differ by tile, so the
// answer depends on the direction too. The type and tile of the cube row go unused, since Place
// returns the cube already on the board.
constexpr ShadowAnswers kAnswers[] = {
    {"cube", Made::Cube, ItemType::SolidColor1, TiledEditorId::Empty, false, true},
    {"crate", Made::Obstacle, ItemType::Crate, TiledEditorId::Crate, false, true},
    {"metal crate", Made::Obstacle, ItemType::MetalCrate, TiledEditorId::MetalCrate, false, true},
    {"coloured crate", Made::Obstacle, ItemType::ColoredCrate, TiledEditorId::ColorCrateRed0, false,
     true},
    {"light bulb", Made::Obstacle, ItemType::LightBulb, TiledEditorId::LightBulb, true, false},
    {"watermelon", Made::Obstacle, ItemType::WaterMelon, TiledEditorId::WaterMelon, true, false},
    {"balloon", Made::Obstacle, ItemType::Balloon, TiledEditorId::Balloon, true, false},
    {"pinata", Made::Obstacle, ItemType::Pinata, TiledEditorId::Pinata, true, false},
    {"coloured balloon", Made::Obstacle, ItemType::ColoredBalloon, TiledEditorId::ColoredBallon3,
     true, false},
    {"easter egg", Made::Obstacle, ItemType::EasterEgg, TiledEditorId::EasterEgg, true, false},
    {"horizontal rocket", Made::Special, ItemType::Rocket, TiledEditorId::RocketHorizantal, false,
     false},
    {"vertical rocket", Made::Special, ItemType::Rocket, TiledEditorId::RocketVertical, true,
     false},
    {"bomb", Made::Special, ItemType::Bomb, TiledEditorId::Bomb, true, false},
    {"disco ball", Made::Special, ItemType::DiscoBall, TiledEditorId::DiscoBallColor1, true, false},
    {"rocket and bomb", Made::Combo, ItemType::RocketAndBomb, TiledEditorId::None, false, false},
    {"disco ball and bomb", Made::Combo, ItemType::DiscoBallAndBomb, TiledEditorId::None, false,
     false},
    {"disco ball and rocket", Made::Combo, ItemType::DiscoBallAndRocket, TiledEditorId::None, false,
     false},
    {"double disco ball", Made::Combo, ItemType::DoubleDiscoBall, TiledEditorId::None, false,
     false},
    {"double bomb", Made::Combo, ItemType::DoubleBomb, TiledEditorId::None, false, false},
    {"double rocket", Made::Combo, ItemType::DoubleRocket, TiledEditorId::None, false, false},
};

// A combo as the item factory makes it, put on the cell.
board::Item& PlaceCombo(test::PlayBoard& board, int x, int y, ItemType type) {
    RegisterAllItemKinds();
    board::ItemFactory factory;
    // The factory gets its container and level before CreateItem, as the new item is to belong to
    // this board and this level.
    factory.SetItemContainer(*board.Hooks().itemContainer.Get());
    factory.SetCurrentLevel(&board.GetLevel());
    board::Item* combo = factory.CreateItem({type, TiledEditorId::None});
    board::Cell& cell = test::CellAt(board.GetGrid(), x, y);
    // The cube from the board's row goes first, so that the combo does not share the cell with it.
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    // The combo does not go through PlaceItem, so its position is set here by hand, from the cell
    // that will hold it.
    combo->transform().SetPosition(cell.GetFrozenPosition());
    cell.SetCurrentItem(combo);
    return *combo;
}

// Puts the kind on (x, y) and returns it. For Made::Cube nothing is placed, so the board must have
// been built with a cube on that cell; the callers use boards of red cubes for this reason.
board::Item& Place(test::PlayBoard& board, int x, int y, const ShadowAnswers& kind) {
    switch (kind.made) {
        case Made::Cube:
            return *test::CellAt(board.GetGrid(), x, y).CurrentItem();
        case Made::Obstacle:
            return test::PlaceItem(board, x, y, kind.type, kind.tile);
        case Made::Combo:
            return PlaceCombo(board, x, y, kind.type);
        case Made::Special:
            break;
    }
    return test::PlaceItem(board, x, y, kind.type, kind.tile);
}

TEST(ItemShadows, EachKindCastsOrTakesShadowsByItsTableAndOnlyCastersCarryAShadow) {
    for (const ShadowAnswers& kind : kAnswers) {
        SCOPED_TRACE(kind.name);
        test::PlayBoard board({"R"}, {.refill = ""});
        const board::Item& item = Place(board, 0, 0, kind);
        EXPECT_EQ(item.CanCastShadow(), kind.casts);
        EXPECT_EQ(item.CanShadowDrop(), kind.takes);
        const board::SpriteSlot* shadow = test::ShadowOf(item);
        // The sprite must exist exactly when the kind casts. An assertion, because the lines below
        // read the sprite and a mismatch would make them meaningless.
        ASSERT_EQ(shadow != nullptr, kind.casts);
        if (shadow == nullptr) continue;
        EXPECT_FALSE(shadow->Visible());  // until the board says what lies below
        EXPECT_FALSE(shadow->SpritePath().empty());
    }
}

// Every caster of the table over every item of the table, as a newly built board sets them:
// the caster in the top row, the other item under it.
TEST(ItemShadows, ABuiltBoardShowsAShadowExactlyWhereTheItemBelowTakesIt) {
    for (const ShadowAnswers& upper : kAnswers) {
        // Nine of the twenty rows cast, so the two loops build 180 boards, one for each caster
        // over each row.
        if (!upper.casts) continue;
        for (const ShadowAnswers& lower : kAnswers) {
            SCOPED_TRACE(std::string(upper.name) + " over " + lower.name);
            test::PlayBoard board({"R", "R"}, {.refill = ""});
            Place(board, 0, 0, lower);
            const board::Item& caster = Place(board, 0, 1, upper);
            // Called after both items are in place, since a shadow depends on the pair: a balloon
            // over a crate shows one, a balloon over a bomb does not.
            board::UpdateShadows(board.GetGrid());
            EXPECT_EQ(test::ShadowShown(caster), lower.takes);
        }
    }
}

TEST(ItemShadows, NothingBelowShowsNoShadow) {
    // In the first board the balloon stands in the bottom row. In the other two there is a row
    // below it, with '-' or '.' where a cube would be.
    const std::vector<std::vector<std::string_view>> boards = {{"R"}, {"R", "-"}, {"R", "."}};
    for (const std::vector<std::string_view>& rows : boards) {
        SCOPED_TRACE(rows.back());
        test::PlayBoard board(rows, {.refill = ""});
        // The top row is y 0 on the board of one row and y 1 on the boards of two.
        const int top = board.GetGrid().Height() - 1;
        const board::Item& balloon =
            test::PlaceItem(board, 0, top, ItemType::Balloon, TiledEditorId::Balloon);
        board::UpdateShadows(board.GetGrid());
        EXPECT_FALSE(test::ShadowShown(balloon));
    }
}

// The shadow needs an order of its own between the two items. If the balloon draws at 12, its
// shadow is at 11 and the cube below must be at 10 or less; at 11 the cube could cover the shadow.
TEST(ItemShadows, TheShadowSortsJustBehindTheItemAndOverTheItemBelow) {
    test::PlayBoard board({"R", "R"}, {.refill = ""});
    board::Item& balloon = test::PlaceItem(board, 0, 1, ItemType::Balloon, TiledEditorId::Balloon);
    board::UpdateShadows(board.GetGrid());
    const board::SpriteSlot* shadow = test::ShadowOf(balloon);
    ASSERT_NE(shadow, nullptr);
    ASSERT_TRUE(shadow->Visible());
    const board::Sorting below = test::CellAt(board.GetGrid(), 0, 0).CurrentItem()->GetSorting();
    EXPECT_EQ(shadow->GetSorting().LayerId, balloon.GetSorting().LayerId);
    EXPECT_EQ(shadow->GetSorting().Order, balloon.GetSorting().Order - 1);
    EXPECT_GT(shadow->GetSorting().Order, below.Order);
}

// One landing: the item placed at the bottom of the column, and whether the pinata that comes to
// rest on it shows a shadow.
struct LandingCase {
    const char* name;
    ItemType below;
    TiledEditorId tile;
    bool shown;
};

TEST(ItemShadows, ALandedItemShowsItsShadowOnlyOnAnItemThatTakesIt) {
    const LandingCase cases[] = {
        {"on a metal crate", ItemType::MetalCrate, TiledEditorId::MetalCrate, true},
        {"on another pinata", ItemType::Pinata, TiledEditorId::Pinata, false},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pinata starts at (0,2) on a blue cube, with the tested item at (0,0). Tapping the
        // blue pair in the middle row takes that cube away, and the pinata drops one cell onto the
        // tested item. Metal crates and pinatas do not break from a blast beside them, so both are
        // still there for the landing.
        test::PlayBoard board({"- G", "B B", "- Y"}, {.refill = ""});
        test::PlaceItem(board, 0, 0, c.below, c.tile);
        board::Item& pinata = test::PlaceItem(board, 0, 2, ItemType::Pinata, TiledEditorId::Pinata);
        board::UpdateShadows(board.GetGrid());
        EXPECT_TRUE(test::ShadowShown(pinata));  // resting on a cube

        board.TapAt(0, 1);
        board.Settle();
        ASSERT_EQ(pinata.CurrentCell(), &test::CellAt(board.GetGrid(), 0, 1));
        // The shadow was shown over the cube, so the second case proves that landing can turn it
        // off again, and does not just leave it as it was.
        EXPECT_EQ(test::ShadowShown(pinata), c.shown);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(ItemShadows, TheShadowHidesWhenTheItemBelowBreaks) {
    // The left column is pinata, crate, yellow cube from the top. The blue pair fills (1,0) and
    // (1,1), and its upper cube touches the crate at (0,1).
    test::PlayBoard board({"- G", "- B", "Y B"}, {.refill = ""});
    test::PlaceItem(board, 0, 1, ItemType::Crate, TiledEditorId::Crate);
    board::Item& pinata = test::PlaceItem(board, 0, 2, ItemType::Pinata, TiledEditorId::Pinata);
    board::UpdateShadows(board.GetGrid());
    ASSERT_TRUE(test::ShadowShown(pinata));

    board.TapAt(1, 0);  // the blast beside breaks the crate
    // Read right after the tap and before the board settles: the shadow must go with the crate,
    // not stay until the pinata has fallen.
    EXPECT_FALSE(test::ShadowShown(pinata));
    board.Settle();
    // Landed on the yellow cube, which takes shadows.
    EXPECT_TRUE(test::ShadowShown(pinata));
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// Makes a rocket by tapping the middle of five red cubes and looks at its shadow straight away,
// with no call to UpdateShadows here: the new item has to set its own shadow from what lies below.
TEST(ItemShadows, ANewSpecialItemShowsItsShadowOnlyOverAnItemThatTakesIt) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        // The row of reds that is tapped, counted from the bottom: 1 when the mixed cubes lie
        // below it, 0 when the reds are the lowest row.
        int tappedRow;
        bool shown;
    };
    const Case cases[] = {
        {"over cubes", {"R R R R R", "G Y G Y G"}, 1, true},
        {"in the bottom row", {"G Y G Y G", "R R R R R"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board(c.rows, {.refill = ""});
        // A vertical rocket is asked for because a horizontal one casts no shadow, which would
        // leave nothing to check.
        test::MakeRealSpecials(board, TiledEditorId::RocketVertical);
        board.TapAt(2, c.tappedRow);
        const board::Item* rocket = test::CellAt(board.GetGrid(), 2, c.tappedRow).CurrentItem();
        ASSERT_NE(rocket, nullptr);
        ASSERT_TRUE(rocket->CanCastShadow());
        EXPECT_EQ(test::ShadowShown(*rocket), c.shown);
        board.Settle();
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(ItemShadows, AnItemBackFromItsPoolShowsNoShadowFromItsLastBoard) {
    test::PlayBoard board({"R", "R"}, {.refill = ""});
    board::Item& bomb = test::PlaceItem(board, 0, 1, ItemType::Bomb, TiledEditorId::Bomb);
    board::UpdateShadows(board.GetGrid());
    ASSERT_TRUE(test::ShadowShown(bomb));
    // Called on a bomb whose shadow is shown, so the hiding must come from this call and not from
    // a change of the board.
    bomb.AfterPoolInit();  // what the factory does to every item it hands out
    EXPECT_FALSE(test::ShadowShown(bomb));
}

// As ShadowAnswers, for kinds that may cover 2x2 cells. The item itself is the lower left cell,
// and the two arrays answer for its three other parts, in the order of MultiCellItem::kPartPlaces.
// Both default to false, so a row names only the arrays that hold a true.
struct BigKindAnswers {
    const char* name;
    ItemType type;
    TiledEditorId tile;
    bool casts;
    bool takes;
    // The parts of a 2x2 kind: right, up, right-up.
    std::array<bool, 3> partsCast{};
    std::array<bool, 3> partsTake{};
};

// Honey both casts and takes, so the two answers do not exclude each other. The giant duck casts
// from its two bottom cells: the item itself and its right part. The giant pinata takes shadows on
// its two top parts alone, where another item can rest on it.
constexpr BigKindAnswers kBigKindAnswers[] = {
    {"duck", ItemType::Duck, TiledEditorId::Duck1, true, false},
    {"giant duck",
     ItemType::GiantDuck,
     TiledEditorId::GiantDuck,
     true,
     false,
     {true, false, false}},
    {"magic hat", ItemType::MagicHat, TiledEditorId::MagicHat, true, false},
    {"oyster", ItemType::Oyster, TiledEditorId::Oyster, true, false},
    {"honey", ItemType::Honey, TiledEditorId::Honey, true, true},
    {"jelly", ItemType::Jelly, TiledEditorId::Jelly, false, true},
    {"frame", ItemType::Frame, TiledEditorId::Frame, false, true},
    {"diamond", ItemType::Diamond, TiledEditorId::DiamondOpen, false, true},
    {"fish", ItemType::Fish, TiledEditorId::Fish1, false, false},
    {"can toss", ItemType::CanToss, TiledEditorId::CanToss, false, false},
    {"soda", ItemType::Soda, TiledEditorId::Soda5, false, false},
    {"giant pinata",
     ItemType::GiantPinata,
     TiledEditorId::GiantPinata,
     false,
     false,
     {false, false, false},
     {false, true, true}},
};

TEST(ItemShadows, TheLaterKindsAndThePartsOfTheBigOnesAnswerByTheTable) {
    RegisterAllItemKinds();
    for (const BigKindAnswers& kind : kBigKindAnswers) {
        SCOPED_TRACE(kind.name);
        // Four empty cells, so that a 2x2 kind placed at (0,0) has room for all its parts.
        test::PlayBoard board({"- -", "- -"}, {.refill = "", .hints = false});
        const board::Item& item = test::PlaceItem(board, 0, 0, kind.type, kind.tile);
        EXPECT_EQ(item.CanCastShadow(), kind.casts);
        EXPECT_EQ(item.CanShadowDrop(), kind.takes);
        EXPECT_EQ(test::ShadowOf(item) != nullptr, kind.casts);
        // The cast gives null for a kind that is not a multi-cell item; it has no parts, so its
        // row ends here.
        const auto* big = dynamic_cast<const MultiCellItem*>(&item);
        if (big == nullptr) continue;
        for (std::size_t i = 0; i < MultiCellItem::kPartPlaces.size(); ++i) {
            // Index i picks the place and both expected answers, so for the giant duck i = 0 is
            // the right part, the one that casts.
            const PartItem* part = big->Part(MultiCellItem::kPartPlaces[i]);
            ASSERT_NE(part, nullptr);
            SCOPED_TRACE(static_cast<int>(part->PositionRelativeToMaster()));
            EXPECT_EQ(part->CanCastShadow(), kind.partsCast[i]);
            EXPECT_EQ(part->CanShadowDrop(), kind.partsTake[i]);
            EXPECT_EQ(test::ShadowOf(*part) != nullptr, kind.partsCast[i]);
        }
    }
}

TEST(ItemShadows, AGiantDuckShowsAShadowUnderEachOfItsBottomCellsAndLandsWithBoth) {
    // The duck covers (0,2) to (1,3) and stands on the two red cubes of row 1. When they go it
    // drops one row, with its bottom cells over the green cube at (0,0) and the blue one at (1,0).
    test::PlayBoard board({"- - Y", "- - Y", "R R G", "G B B"}, {.refill = "", .hints = false});
    auto& duck = dynamic_cast<MultiCellItem&>(
        test::PlaceItem(board, 0, 2, ItemType::GiantDuck, TiledEditorId::GiantDuck));
    const PartItem* bottomRight = duck.Part(board::Direction::Right);
    ASSERT_NE(bottomRight, nullptr);
    board::UpdateShadows(board.GetGrid());
    ASSERT_TRUE(test::ShadowShown(duck));
    ASSERT_TRUE(test::ShadowShown(*bottomRight));
    for (const board::Item* caster :
         {static_cast<const board::Item*>(&duck), static_cast<const board::Item*>(bottomRight)}) {
        // The duck spans two columns, so each shadow is compared with the column of its own
        // caster's cell; one wide shadow in the middle is not what is wanted.
        const float cellX = caster->CurrentCell()->GetFrozenPosition().x;
        EXPECT_NEAR(test::ShadowOf(*caster)->transform().Position().x, cellX, 0.25f);
    }

    board.TapAt(0, 1);  // the two cubes under it go
    // Both shadows must be hidden as soon as the cubes are gone, before any further frame has run.
    EXPECT_FALSE(test::ShadowShown(duck));
    EXPECT_FALSE(test::ShadowShown(*bottomRight));
    test::SecondsUntil(board,
                       [&] { return duck.CurrentCell() == &test::CellAt(board.GetGrid(), 0, 1); });
    // Thirty more frames pass after the duck has its new cell, and then the shadows are read. The
    // assertion repeats the condition in case the wait ended without it.
    board.Step(30);
    ASSERT_EQ(duck.CurrentCell(), &test::CellAt(board.GetGrid(), 0, 1));
    EXPECT_TRUE(test::ShadowShown(duck));
    EXPECT_TRUE(test::ShadowShown(*bottomRight));
}

}  // namespace
}  // namespace items
