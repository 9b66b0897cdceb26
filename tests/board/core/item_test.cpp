/*
 * Follows an item through its life on a board: counted when made, hit at most once per frame,
 * sorted by its row, animated, and finally removed. Removal happens in two steps, which most of
 * the later checks rest on: the item is first marked as recycled and uncounted, at once, and its
 * object is destroyed at the end of the frame. Between the two its cell still points at it but
 * reports no item. Every test makes its engine before the board, since the board's objects live in
 * it, and steps frames by hand.
 */
#include "board/core/item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item_capabilities.h"
#include "board/core/level.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Item, AcceptsOneHitPerFrame) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"N"});
    Item& item = *test::CellAt(board->GetGrid(), 0, 0).CurrentItem();
    EXPECT_TRUE(item.TryExplode());  // also in the engine's very first frame
    EXPECT_FALSE(item.TryExplode());
    // The refusal belongs to the frame and not to the item, so a single step is enough for the
    // next hit to count.
    engine.Step(kFrame);
    EXPECT_TRUE(item.TryExplode());
    EXPECT_FALSE(item.TryExplode());
}

TEST(Item, CreationCountsTheKindInTheLevel) {
    engine::Engine engine;
    // Two `R`, one `B` and two `N` across both rows; `-` adds no item. A kind that is not on the
    // board reads as 0.
    auto board = test::BoardFromRows({"RRN", "B-N"});
    const Level& level = board->GetLevel();
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor2), 2);
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor3), 1);
    EXPECT_EQ(level.ItemCount(ItemType::Balloon), 2);
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor1), 0);
}

TEST(Item, RemovalUncountsOnceFiresCleanUpOnceAndReadsAsAbsent) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"NN"});
    Level& level = board->GetLevel();
    auto& gravity = engine::CreateGameObject("GamePlay").AddComponent<FallManager>();
    // Leaves gravity idle, so that the change to started below can only come from the removal.
    gravity.SceneReloadedSetups(level);
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    Item& item = *cell.CurrentItem();
    int cleanUps = 0;
    item.SubscribeCleanUpResources([&] { ++cleanUps; });
    // Adds 100 so that a call to the dropped handler could not be mistaken for a second call of
    // the first: the total would be 101, not 2.
    const Item::CleanUpId dropped = item.SubscribeCleanUpResources([&] { cleanUps += 100; });
    item.UnsubscribeCleanUpResources(dropped);

    ASSERT_FALSE(gravity.Started());
    item.OnBeforeRemove();
    EXPECT_TRUE(gravity.Started());
    gravity.SceneReloadedSetups(level);  // idle again: the second removal must start it too
    item.OnBeforeRemove();
    EXPECT_TRUE(gravity.Started());
    // Two balloons and two removals of the same one still leave 1: the repeated call starts
    // gravity again but neither uncounts nor cleans up twice.
    EXPECT_EQ(level.ItemCount(ItemType::Balloon), 1);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_TRUE(item.ReCycled());
    EXPECT_EQ(cell.CurrentItem(), &item);  // still linked for the rest of the frame
    // Code that needs a live item must ask `HasItem`, because a non-null `CurrentItem` may already
    // be on its way out.
    EXPECT_FALSE(cell.HasItem());
}

TEST(Item, ItemNotMadeByTheFactoryIsMarkedRemovedToo) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"-"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    engine::GameObject& object = engine::CreateGameObject("Loose");
    auto& item = object.AddComponent<test::TestItem>(ItemType::Crate);
    cell.SetCurrentItem(&item);
    item.OnBeforeRemove();
    EXPECT_TRUE(item.ReCycled());
    EXPECT_FALSE(cell.HasItem());
    // This item was never counted in the level, so its removal must not take the count below zero.
    EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Crate), 0);
}

TEST(Item, AfterPoolInitBringsARemovedItemBack) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"N"});
    Item& item = *test::CellAt(board->GetGrid(), 0, 0).CurrentItem();
    // The hit, the score block, the falling flag and the removal all happen without a frame step,
    // so the second hit at the end would be refused if the first were still remembered.
    ASSERT_TRUE(item.TryExplode());
    item.PreventRaiseScore();
    item.SetIsFalling(true);
    item.OnBeforeRemove();
    item.AfterPoolInit();
    EXPECT_FALSE(item.ReCycled());
    EXPECT_FALSE(item.IsFalling());
    EXPECT_TRUE(item.CanRaiseScore());
    EXPECT_TRUE(item.TryExplode());  // the hit stamp was cleared
}

TEST(Item, SortingFollowsTheRowOfItsCell) {
    engine::Engine engine;
    auto board = test::BoardFromRows({
        "-",
        "N",
        "-",
    });
    Grid& grid = board->GetGrid();
    Item& item = *test::CellAt(grid, 0, 1).CurrentItem();
    const int mechanics = DefinedSortingsExtensions::MechanicsLayerId();
    // Orders go up by 100 per row from 300: row 0 is 300, row 1 is 400 and row 2 is 500.
    EXPECT_EQ(item.GetSorting(), Sorting(mechanics, 400));
    test::CellAt(grid, 0, 2).SetCurrentItem(&item);
    EXPECT_EQ(item.GetSorting().Order, 500);
    // The link can be changed from the cell or from the item; both ways must update the sorting.
    item.SetCurrentCell(&test::CellAt(grid, 0, 0));
    EXPECT_EQ(item.GetSorting().Order, 300);
}

// A test kind with a shadow that must sort one under it.
class ShadowedItem final : public SpriteBasedItem, public IShadowCaster {
public:
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::Duck; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    void SetShadowSorting(Sorting sorting) override { shadow = sorting; }
    Sorting shadow;
};

TEST(Item, ShadowSortsOneOrderUnderTheItem) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"-", "-", "-"});
    engine::GameObject& object = engine::CreateGameObject("Duck");
    auto& duck = object.AddComponent<ShadowedItem>();
    duck.SetCurrentSpriteRenderer(object.AddComponent<SpriteSlot>());
    duck.SetCurrentCell(&test::CellAt(board->GetGrid(), 0, 2));
    EXPECT_EQ(duck.GetSorting().Order, 500);
    // 499 is under the item's own 500 but still above the 400 of the row before, so the shadow
    // falls over that row's items.
    EXPECT_EQ(duck.shadow.Order, 499);
    EXPECT_EQ(duck.shadow.LayerId, duck.GetSorting().LayerId);
}

// A kind that casts a shadow through a component of its own object, as the item templates do.
class CasterOnItsObject final : public SpriteBasedItem {
public:
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::Crate; }
    [[nodiscard]] bool CanCastShadow() const override { return _casts; }
    bool _casts = true;
};

// Keeps the last sorting it was given, for the test to compare with the item's own.
class CountingShadow final : public engine::Component, public IShadowCaster {
public:
    void SetShadowSorting(Sorting sorting) override { last = sorting; }
    Sorting last;
};

TEST(Item, TheShadowComponentIsFoundOnceKeptAndGoneWithItsComponent) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"-", "-"});
    engine::GameObject& object = engine::CreateGameObject("Crate");
    auto& crate = object.AddComponent<CasterOnItsObject>();
    crate.SetCurrentSpriteRenderer(object.AddComponent<SpriteSlot>());
    auto& shadow = object.AddComponent<CountingShadow>();
    EXPECT_EQ(crate.GetShadowCaster(), &shadow);
    // The second call must give the same component, now from the kept result.
    EXPECT_EQ(crate.GetShadowCaster(), &shadow);
    crate.SetCurrentCell(&test::CellAt(board->GetGrid(), 0, 1));
    EXPECT_EQ(shadow.last.Order, crate.GetSorting().Order - 1);

    crate._casts = false;
    EXPECT_EQ(crate.GetShadowCaster(), nullptr) << "a kind that casts none has no shadow";
    crate._casts = true;
    // The component is gone after the next step. The item has kept a reference to it, which must
    // then read as null and not as a dangling pointer.
    engine::Destroy(shadow);
    engine.Step(kFrame);
    EXPECT_EQ(crate.GetShadowCaster(), nullptr) << "the kept shadow goes with its component";
}

TEST(Item, WrongMoveShakesAndComesBackToRest) {
    engine::Engine engine;
    test::ScopedRecordingServices services;
    auto board = test::BoardFromRows({"R"});
    Item& cube = *test::CellAt(board->GetGrid(), 0, 0).CurrentItem();
    engine::Transform& container = cube.RelativeContainer().transform();
    cube.PlayWrongMove();
    EXPECT_TRUE(cube.IsWrongMovePlaying());
    EXPECT_EQ(services->sounds, (std::vector<shell::AudioTag>{shell::AudioTag::DisableTap}));
    engine.StepFrames(2);
    // The absolute value is compared because the tilt may be to either side at this frame.
    EXPECT_GT(std::abs(container.LocalRotation()), 1.0f);
    EXPECT_LT(container.LocalScale().x, 1.0f);
    // By 32 frames in all the shake must be over, with tilt and scale exactly at rest, so that
    // repeated wrong moves cannot leave the piece askew.
    engine.StepFrames(30);
    EXPECT_FALSE(cube.IsWrongMovePlaying());
    EXPECT_FLOAT_EQ(container.LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 1.0f);
}

TEST(Item, WrongMoveWhileShakingRestartsFromRest) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"R"});
    Item& cube = *test::CellAt(board->GetGrid(), 0, 0).CurrentItem();
    engine::Transform& container = cube.RelativeContainer().transform();
    cube.PlayWrongMove();
    engine.StepFrames(3);
    ASSERT_NE(container.LocalRotation(), 0.0f);
    // No frame is stepped before the checks: stopping has to set the rest pose itself, not wait
    // for the animation to run out.
    cube.StopOtherAnimations();  // completing puts it at rest at once
    EXPECT_FLOAT_EQ(container.LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 1.0f);
    EXPECT_FALSE(cube.IsWrongMovePlaying());

    cube.PlayWrongMove();
    engine.StepFrames(3);
    // The piece is tilted when this starts. Taking that pose as the one to return to would leave a
    // rotation other than 0 after the 30 frames below.
    cube.PlayWrongMove();  // a second one mid-shake starts over
    EXPECT_TRUE(cube.IsWrongMovePlaying());
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(container.LocalRotation(), 0.0f);
    EXPECT_FALSE(cube.IsWrongMovePlaying());
}

TEST(Item, ExplodeRemovesThroughTheRemovalHook) {
    engine::Engine engine;
    test::ScopedRecordingServices services;
    auto board = test::BoardFromRows({"N"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    Item& item = *cell.CurrentItem();
    // The item is destroyed during this test, so its end is asked of the handle; the reference may
    // not be used after the step.
    const engine::Handle<Item> handle(item);
    item.StartExplode();
    EXPECT_EQ(services->sounds, (std::vector<shell::AudioTag>{shell::AudioTag::ClassicExplode}));
    ASSERT_EQ(services->particles.size(), 1u);
    EXPECT_EQ(services->particles[0].name, kParticleDefaultExplosion);
    // Sound, particle, count and cell are all checked before a frame is stepped, so the explosion
    // must do this work within the call.
    EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Balloon), 0);
    EXPECT_FALSE(cell.HasItem());
    engine.Step(kFrame);  // destroyed at the end of the frame
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(cell.CurrentItem(), nullptr);
}

TEST(Item, CollectFliesThePieceThenRemoves) {
    engine::Engine engine;
    test::ScopedRecordingServices services;
    auto board = test::BoardFromRows({"N"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    Item& item = *cell.CurrentItem();
    // Read before the collect starts, so the value handed to the service is compared with the
    // item's sorting while it was still on the board.
    const Sorting sorting = item.GetSorting();
    item.StartCollect();
    ASSERT_EQ(services->collects.size(), 1u);
    EXPECT_EQ(services->collects[0].type, ItemType::Balloon);
    EXPECT_EQ(services->collects[0].level, &board->GetLevel());
    EXPECT_EQ(services->collects[0].cell, &cell);
    EXPECT_EQ(services->collects[0].sorting, sorting);
    // The item is marked removed as soon as the call returns, so the cell does not wait for the
    // flight to end.
    EXPECT_TRUE(item.ReCycled());
}

}  // namespace
}  // namespace board
