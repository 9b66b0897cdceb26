/*
 * Follows a coloured cube through its life: set up from an item type, painted, tinted under a
 * finger, exploded, merged and handed back to a pool. Colour, item type and sprite path must agree
 * after each change, so the tests read them together. An engine is created first in each test
 * because the cubes live on its game objects and their tints advance with its frames. Most cubes
 * come from a one-row board made from letters, and effects are read from recorded service
 * requests.
 */
#include "board/core/solid_color_item.h"

#include "board/core/board_prefabs.h"
#include "board/core/board_sprites.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

namespace board {
namespace {

TEST(SolidColorItem, SetupGivesTheColourAndSpriteOfEachCubeType) {
    engine::Engine engine;
    engine::GameObject& container = engine::CreateGameObject("Items");
    struct Case {
        ItemType type;
        MatchType color;
    };
    const Case cases[] = {
        {ItemType::SolidColor1, MatchType::Yellow}, {ItemType::SolidColor2, MatchType::Red},
        {ItemType::SolidColor3, MatchType::Blue},   {ItemType::SolidColor4, MatchType::Green},
        {ItemType::SolidColor5, MatchType::Purple}, {ItemType::SolidColor6, MatchType::Orange},
    };
    // The six pairs spell out the mapping by hand, so a cube type that takes its neighbour's
    // colour fails under its own type number. The sprite is compared through CubeSprite and not a
    // literal path.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        SolidColorItem& cube = CreateSolidColorItem(container, c.type);
        EXPECT_EQ(cube.GetItemType(), c.type);
        EXPECT_EQ(cube.GetMatchType(), c.color);
        EXPECT_EQ(cube.CurrentSpriteRenderer()->SpritePath(), CubeSprite(c.color));
        EXPECT_TRUE(cube.CanBeMatchable());
    }
}

TEST(SolidColorItem, PaintChangesColourTypeAndSprite) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"R"});
    // Casting to a reference throws std::bad_cast if the letter did not make a cube, which ends
    // the test there and not at a null pointer later.
    auto& cube = dynamic_cast<SolidColorItem&>(*test::CellAt(board->GetGrid(), 0, 0).CurrentItem());
    cube.Paint(MatchType::Blue);
    EXPECT_EQ(cube.GetMatchType(), MatchType::Blue);
    EXPECT_EQ(cube.GetItemType(), ItemType::SolidColor3);
    EXPECT_EQ(cube.CurrentSpriteRenderer()->SpritePath(), "sprites/cube_blue.svg");
}

TEST(SolidColorItem, PaintOutsideTheSixColoursDoesNothing) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"R"});
    auto& cube = dynamic_cast<SolidColorItem&>(*test::CellAt(board->GetGrid(), 0, 0).CurrentItem());
    // The one cube goes through the three values in turn and must still be red, with type
    // SolidColor2, after each. The trace prints the value that got through.
    for (const MatchType color :
         {MatchType::None, static_cast<MatchType>(6), static_cast<MatchType>(-1)}) {
        SCOPED_TRACE(static_cast<int>(color));
        cube.Paint(color);
        EXPECT_EQ(cube.GetMatchType(), MatchType::Red);
        EXPECT_EQ(cube.GetItemType(), ItemType::SolidColor2);
    }
}

TEST(SolidColorItem, HighlightTintsAndReleaseRestoresWhite) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"R"});
    auto& cube = dynamic_cast<SolidColorItem&>(*test::CellAt(board->GetGrid(), 0, 0).CurrentItem());
    SpriteSlot& sprite = *cube.CurrentSpriteRenderer();
    cube.ShowCurrentlyUnderTap();
    EXPECT_TRUE(cube.IsHighlightPlaying());
    // The tint runs over several frames: after 10 the red channel is still above its target, and
    // after 30 in total the colour equals the target and the highlight no longer counts as
    // playing.
    engine.StepFrames(10);  // the ease is slow to start
    EXPECT_GT(sprite.Color().r, kCubeHighlightColor.r);
    engine.StepFrames(20);
    EXPECT_FALSE(cube.IsHighlightPlaying());
    EXPECT_EQ(sprite.Color(), kCubeHighlightColor);

    cube.ShowCurrentlyUnderTap();
    // Hiding straight after showing must stop the tint and put white back at once, with no frame
    // between. The 30 further frames are as long as the whole tint took above.
    cube.HideCurrentlyUnderTap();
    EXPECT_FALSE(cube.IsHighlightPlaying());
    EXPECT_EQ(sprite.Color(), engine::Color::White());
    engine.StepFrames(30);  // the killed tint does not come back
    EXPECT_EQ(sprite.Color(), engine::Color::White());
}

TEST(SolidColorItem, AnvilBurstHasNoSmokeAndTwoParticles) {
    engine::Engine engine;
    // Locals are destroyed in reverse order, so the board goes first, then the recording services,
    // then the engine that both were created under.
    test::ScopedRecordingServices services;
    auto board = test::BoardFromRows({"GG"});
    Grid& grid = board->GetGrid();
    Item& plain = *test::CellAt(grid, 0, 0).CurrentItem();
    Item& anvilHit = *test::CellAt(grid, 1, 0).CurrentItem();
    // The reason is set before StartExplode because the particle request is recorded during that
    // call. The other cube gets no reason and shows the ordinary burst.
    anvilHit.SetToBeExplodedBy(ExplodeReason::Anvil);
    plain.StartExplode();
    anvilHit.StartExplode();
    // An ASSERT, since the lines below index both requests and would read past the end if one were
    // missing. The requests stand in the order of the explosions: plain first, anvil second.
    ASSERT_EQ(services->particles.size(), 2u);
    const ParticleRequest& first = services->particles[0];
    EXPECT_EQ(first.name, kParticleSolidColorExplosion);
    EXPECT_EQ(first.colorType, ItemType::SolidColor4);
    EXPECT_TRUE(first.smoke);
    EXPECT_NEAR(first.position.y, plain.transform().Position().y - 0.124f, 1e-5f);
    EXPECT_FALSE(services->particles[1].smoke);
    EXPECT_EQ(services->particles[1].burstCount, 2);
}

TEST(SolidColorItem, RemovalHandsTheCubeToItsPool) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y"});
    auto& cube = dynamic_cast<SolidColorItem&>(*test::CellAt(board->GetGrid(), 0, 0).CurrentItem());
    int recycled = 0;
    // This recycler switches the object off and does not destroy it, so the handle must stay alive
    // after the removal. It counts its calls to show that the cube is handed over once.
    cube.SetRecycler([&](engine::GameObject& object) {
        ++recycled;
        object.SetActive(false);
    });
    const engine::Handle<Item> handle(cube);
    cube.RemoveSelf();
    // One frame passes before the results are read. The level then counts no cube of this type, as
    // the board held a single yellow one.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(recycled, 1);
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_TRUE(cube.ReCycled());
    EXPECT_EQ(board->GetLevel().ItemCount(ItemType::SolidColor1), 0);
}

TEST(SolidColorItem, MergingCubeDrawsAboveTheBoardWithItsGlow) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"YY"});
    Grid& grid = board->GetGrid();
    auto& cube = dynamic_cast<SolidColorItem&>(*test::CellAt(grid, 1, 0).CurrentItem());
    // Read before the merge starts, because the cube is raised by 1600 from wherever it stood. The
    // glow is checked against 1600 itself, without the cube's earlier order added.
    const int order = cube.GetSorting().Order;
    cube.MoveToSpecialItem(test::CellAt(grid, 0, 0));
    EXPECT_EQ(cube.GetSorting().Order, order + 1600);
    EXPECT_TRUE(cube.GlowSpriteRenderer()->Visible());
    EXPECT_EQ(cube.GlowSpriteRenderer()->GetSorting().Order, 1600);
}

}  // namespace
}  // namespace board
