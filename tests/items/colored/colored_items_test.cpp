/*
 * Tests coloured crates, coloured balloons and easter eggs, plus the layer limit of the plain
 * crate, on small boards written as rows with the top row first. An item is placed on a cell, then
 * hit by tapping a group beside it, by setting off a rocket or by exploding its cell directly. The
 * tests then read its colour and look, and a handle tells whether it is still there. Most end by
 * checking that the board's counters are back at rest, so an item that goes or changes must give
 * back what it took.
 */
#include "../obstacles/obstacle_board.h"
#include "../specials/special_board.h"
#include "board/core/grid.h"
#include "board/core/item_group.h"
#include "board/core/sprite_slot.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/colored/colored_balloon_item.h"
#include "items/colored/colored_crate_item.h"
#include "items/colored/easter_egg_item.h"
#include "items/effects/particle_templates.h"
#include "items/obstacles/crate_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::MatchType;
using board::TiledEditorId;

TEST(ColoredCrateItem, TheTilesBlockGivesColourAndLayers) {
    struct Case {
        int tile;
        MatchType color;
        int layers;
    };
    // The rows fit blocks of three tile ids, one id per layer count: 113 is red with one layer and
    // 115 red with three. Ids outside the coloured blocks, such as 116 and 0, fall back to blue
    // with one layer.
    const Case cases[] = {
        {110, MatchType::Yellow, 1}, {112, MatchType::Yellow, 3}, {113, MatchType::Red, 1},
        {115, MatchType::Red, 3},    {124, MatchType::Blue, 1},   {129, MatchType::Green, 3},
        {130, MatchType::Purple, 1}, {134, MatchType::Orange, 2}, {116, MatchType::Blue, 1},
        {0, MatchType::Blue, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const ColoredCrateItem::Setup setup =
            ColoredCrateItem::SetupOf(static_cast<TiledEditorId>(c.tile));
        EXPECT_EQ(setup.color, c.color);
        EXPECT_EQ(setup.layerCount, c.layers);
    }
}

TEST(CrateItem, ALayerCountBeyondItsLooksIsLoggedAndClamped) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    // The capture has to exist before the crate is placed, because the warning is logged during
    // placement.
    const engine::LogCapture log;
    // One past the last crate tile: five layers, for four looks.
    auto& crate = dynamic_cast<CrateItem&>(
        test::PlaceItem(board, 2, 0, ItemType::Crate, static_cast<TiledEditorId>(69)));
    EXPECT_EQ(crate.LayerCount(), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "crate: 5 layers"));
}

TEST(ColoredBalloonItem, APaintedBalloonAnswersOnlyToItsNewColour) {
    test::PlayBoard board({"B B -", "R R R"}, {.refill = ""});
    auto& balloon = dynamic_cast<ColoredBalloonItem&>(
        test::PlaceItem(board, 2, 1, ItemType::ColoredBalloon, TiledEditorId::ColoredBallon3));
    // The handle reads null once the balloon is gone, so it can still be asked when the reference
    // above no longer may be used.
    const engine::Handle<board::Item> handle(balloon);
    // The tile makes it a blue balloon. After this the blue pair beside it must leave it alone,
    // and the red group below must pop it.
    balloon.Paint(MatchType::Red);
    const std::string redLook = test::LookOf(balloon);
    balloon.Paint(MatchType::None);  // ignored: look and colour keep agreeing
    EXPECT_EQ(balloon.GetMatchType(), MatchType::Red);
    EXPECT_EQ(test::LookOf(balloon), redLook);

    board.TapAt(0, 1);  // blue pair beside it
    board.Settle();
    ASSERT_NE(handle.Get(), nullptr);
    board.TapAt(0, 0);  // the red group, one cube under it
    board.Settle();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(EasterEggItem, ABlueGroupColoursItARedOneLeavesItTheNextBlueOneBreaksIt) {
    // Each pair falls beside the egg once the one below it has gone.
    test::PlayBoard board({"B B G", "R R P", "B B -"}, {.refill = ""});
    auto& egg = dynamic_cast<EasterEggItem&>(
        test::PlaceItem(board, 2, 0, ItemType::EasterEgg, TiledEditorId::EasterEgg));
    const engine::Handle<board::Item> handle(egg);
    const std::string uncoloured = test::LookOf(egg);
    // Three taps on the same cell meet three different pairs: blue colours the egg, red has no
    // effect on it, and the second blue pair breaks it.
    board.TapAt(0, 0);
    board.Settle();
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(egg.EffectiveType(), MatchType::Blue);
    const std::string blue = test::LookOf(egg);
    EXPECT_NE(blue, uncoloured);
    board.TapAt(0, 0);
    board.Settle();
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(egg.EffectiveType(), MatchType::Blue);
    EXPECT_EQ(test::LookOf(egg), blue);
    board.TapAt(0, 0);
    board.Settle();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(EasterEggItem, ItsColourChangeHidesItBurstsBelowItAMomentInAndShowsItAgain) {
    test::PlayBoard board({"B B -"}, {.refill = ""});
    auto& egg = dynamic_cast<EasterEggItem&>(
        test::PlaceItem(board, 2, 0, ItemType::EasterEgg, TiledEditorId::EasterEgg));
    const board::SpriteSlot& sprite = *egg.CurrentSpriteRenderer();
    const test::ScopedRecordingServices recorded;
    // Counts just the requests for the transform burst, since the tapped cubes may ask for
    // particles of their own.
    const auto bursts = [&recorded] {
        return std::ranges::count_if(recorded->particles, [](const board::ParticleRequest& p) {
            return p.name == RowOf(ParticleTemplate::EasterEggTransformExplosion).name;
        });
    };
    board.TapAt(0, 0);
    // The new colour counts from the tap itself, while the look is still hidden and the burst has
    // yet to come.
    ASSERT_EQ(egg.EffectiveType(), MatchType::Blue);
    EXPECT_FLOAT_EQ(sprite.Color().a, 0.0f);
    EXPECT_EQ(bursts(), 0) << "not at once";
    (void)test::SecondsUntil(
        board, [&] { return bursts() > 0; }, 1.0f);
    // The wait above ends on the first frame with a burst or after one second. This assertion
    // tells the two apart before the burst is read.
    ASSERT_EQ(bursts(), 1);
    const board::ParticleRequest& burst = recorded->particles.back();
    EXPECT_EQ(burst.parent, &egg);
    // The burst sits 0.1 below the egg's centre and is sorted from kBurstOrderAbove over the egg's
    // own order, so it draws in front of it.
    EXPECT_NEAR(burst.position.y, egg.transform().Position().y - 0.1f, 1e-4f);
    EXPECT_EQ(burst.sortFrom, sprite.GetSorting().Order + EasterEggItem::kBurstOrderAbove);
    EXPECT_EQ(burst.colorType, board::CubeItemType(MatchType::Blue));
    EXPECT_FLOAT_EQ(sprite.Color().a, 0.0f) << "still behind its burst";
    (void)test::SecondsUntil(
        board, [&] { return !egg.IsTransforming(); }, 1.0f);
    EXPECT_FLOAT_EQ(sprite.Color().a, 1.0f);
    board.Settle();
    EXPECT_EQ(bursts(), 1) << "once";
}

TEST(EasterEggItem, SeveralCubesOfOneGroupColourItOnceAndLeaveIt) {
    test::PlayBoard board({"B -", "B B", "R Y"}, {.refill = ""});
    auto& egg = dynamic_cast<EasterEggItem&>(
        test::PlaceItem(board, 1, 2, ItemType::EasterEgg, TiledEditorId::EasterEgg));
    const engine::Handle<board::Item> handle(egg);
    // The blue group has three cubes, and two of them touch the egg: one to its left and one
    // below. They must count as a single hit, or the second would break the egg the first had just
    // coloured.
    board.TapAt(0, 1);
    board.Settle();
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(egg.EffectiveType(), MatchType::Blue);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(EasterEggItem, OnceColouredOnlyItsColourBreaksIt) {
    test::PlayBoard board({"R R -", "Y P G"}, {.refill = ""});
    auto& egg = dynamic_cast<EasterEggItem&>(
        test::PlaceItem(board, 2, 1, ItemType::EasterEgg, TiledEditorId::EasterEgg));
    const engine::Handle<board::Item> handle(egg);
    board::Cell& cell = test::CellAt(board.GetGrid(), 2, 1);
    board.Step();
    // A null cause stands for a hit that brings no match colour with it. The first such hit
    // colours the egg.
    board.GetGrid().ExplodeCell(&cell, nullptr);  // no Group1 on this level: blue
    board.Step();
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(egg.EffectiveType(), MatchType::Blue);
    board.TapAt(0, 1);  // a red pair beside it
    board.Settle();
    ASSERT_NE(handle.Get(), nullptr);
    // A second hit of this kind breaks the egg although it has no colour to match. The colour rule
    // applies to groups of cubes popped beside it.
    board.GetGrid().ExplodeCell(&cell, nullptr);
    board.Settle();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(EasterEggItem, ASpecialHitDrawsItsColourFromTheFirstRefillGroup) {
    struct Case {
        const char* name;
        // Tile 5 is a purple cube. Tile 63 is no cube, so that group offers no colour and the egg
        // falls back to blue, as it does without a group.
        std::vector<int> members;  // tile ids of group1; none: no group
        MatchType color;
    };
    const Case cases[] = {
        {"no group", {}, MatchType::Blue},
        {"purple group", {5}, MatchType::Purple},
        {"a group without cubes", {63}, MatchType::Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        // The group must be on the level before the rocket goes off, because the egg picks its
        // colour when it is hit.
        if (!c.members.empty()) {
            board::GroupMetaData group{.Name = "group1", .Ratio = 100};
            for (const int id : c.members)
                group.Items.push_back({.Id = id, .Ratio = 1});
            board.GetLevel().CurrentItemGroups.emplace(board::GroupId::Group1,
                                                       board::ItemGroup(group));
        }
        test::PlaceItem(board, 0, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
        auto& egg = dynamic_cast<EasterEggItem&>(
            test::PlaceItem(board, 2, 0, ItemType::EasterEgg, TiledEditorId::EasterEgg));
        const engine::Handle<board::Item> handle(egg);
        // The rocket lies along the row and reaches the egg two cells away. One pass is one hit:
        // the egg is coloured and stays.
        board.TapAt(0, 0);
        board.Settle();
        ASSERT_NE(handle.Get(), nullptr);
        EXPECT_EQ(egg.EffectiveType(), c.color);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

}  // namespace
}  // namespace items
