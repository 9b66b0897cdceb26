/*
 * Follows single items through a fall, from the first waypoint to the landing. The fall manager
 * moves the item from cell to cell in the model, and the item's fall animation brings its
 * transform after it, passing through its states one step at a time. A recording listener notes
 * start, end and crash speed, and the manager's fall count must go up once per falling item and
 * come down once, whether the item lands, is removed or is stopped. The last test covers what a
 * landing does to the item below and to the shadow.
 */
#include "board/core/fall_animation.h"

#include "board/core/cell.h"
#include "board/core/fall_listener.h"
#include "board/core/fall_manager.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board {
namespace {

// Keeps every call in order, so a second start or end would show up as an extra entry.
class RecordingListener final : public FallListener {
public:
    void StartFall() override { events.emplace_back("start"); }
    void EndFall(float crashSpeed) override {
        events.emplace_back("end");
        crashSpeeds.push_back(crashSpeed);
    }
    std::vector<std::string> events;
    std::vector<float> crashSpeeds;
};

// An item that casts a shadow on what it lands on.
class ShadowItem final : public SpriteBasedItem {
public:
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::Crate; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool CanShadowDrop() const override { return _takesShadow; }
    // Counted instead of flagged, so that a landing reported twice would be noticed.
    void ReactToUpperFall() override { ++upperFalls; }
    int upperFalls = 0;
    bool _takesShadow = false;
};

class RecordingShadow final : public engine::Component, public IShadowCaster {
public:
    void SetShadowSorting(Sorting /*sorting*/) override {}
    // Casting and hiding write the same field, so the state shows the last call, and "none" means
    // that neither came.
    void CastShadow() override { state = "cast"; }
    void HideShadow() override { state = "hidden"; }
    std::string state = "none";
};

// The listener lives on the item's own object. It has to be set before the fall gets going,
// because the start is reported just once, on the third step.
RecordingListener& ListenOn(Item& item) {
    auto& listener = item.gameObject().AddComponent<RecordingListener>();
    item.SetFallListener(listener);
    return listener;
}

TEST(FallAnimation, NothingMovesUntilTheThirdStepAndTheListenerStartsOnTheSecond) {
    test::PlayBoard play({"R", "-", "-"}, {.refill = ""});
    Item& item = *test::CellAt(play.GetGrid(), 0, 2).CurrentItem();
    RecordingListener& listener = ListenOn(item);
    const float startY = item.transform().Position().y;
    // The manager must be started, otherwise stepping the board moves nothing.
    FallManager::StartRunning();
    play.Step();  // the model drops the item: the first waypoint
    ASSERT_NE(item.CurrentFallAnimation(), nullptr);
    EXPECT_EQ(item.CurrentFallAnimation()->State(), FallState::NotStarted);
    play.Step();  // NotStarted -> StartFalling
    EXPECT_EQ(item.CurrentFallAnimation()->State(), FallState::StartFalling);
    // The model has already assigned lower cells, but the transform stays where it was through the
    // third step. The first change in height is seen after the fourth.
    EXPECT_FLOAT_EQ(item.transform().Position().y, startY);
    EXPECT_TRUE(listener.events.empty());
    play.Step();  // StartFalling -> Falling, the listener hears it
    EXPECT_EQ(listener.events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(item.transform().Position().y, startY);
    play.Step();
    EXPECT_LT(item.transform().Position().y, startY);
    EXPECT_EQ(FallManager::Instance()->FallCount(), 1);  // one fall, however many waypoints
}

TEST(FallAnimation, LandsExactlyOnTheLastCellWithItsCrashSpeed) {
    struct Case {
        const char* name;
        int emptyBelow;
        float minSpeed;
        float maxSpeed;
    };
    const Case cases[] = {
        {"a one-cell drop lands a little above the start speed", 1, 6.0f, 12.0f},
        {"a long drop lands at the cap", 13, 30.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string_view> rows{"R"};
        // Builds a column with the item on top: one empty cell gives the rows "R" and "-", so the
        // item starts at (0, 1), and thirteen put it at (0, 13).
        for (int i = 0; i < c.emptyBelow; ++i)
            rows.emplace_back("-");
        test::PlayBoard play(rows, {.refill = ""});
        Item& item = *test::CellAt(play.GetGrid(), 0, c.emptyBelow).CurrentItem();
        RecordingListener& listener = ListenOn(item);
        FallManager::StartRunning();
        play.Settle();
        // Checked before the speed is read, since an item that never landed leaves the list empty.
        ASSERT_EQ(listener.crashSpeeds.size(), 1u);
        // Equal bounds make the long drop an exact test: its speed must be 30 and not merely close
        // to it.
        EXPECT_GE(listener.crashSpeeds[0], c.minSpeed);
        EXPECT_LE(listener.crashSpeeds[0], c.maxSpeed);
        const Cell& bottom = test::CellAt(play.GetGrid(), 0, 0);
        EXPECT_EQ(bottom.CurrentItem(), &item);
        // Compared without a tolerance, because the landing has to put the item on the cell's own
        // position and leave no remainder from the last step.
        EXPECT_EQ(item.transform().Position(), bottom.GetFrozenPosition());
        EXPECT_FALSE(item.IsFalling());
        // The item still holds its finished animation, so the final state can be read after
        // landing.
        EXPECT_EQ(item.CurrentFallAnimation()->State(), FallState::Destroyed);
        EXPECT_FALSE(item.CurrentFallAnimation()->IsActive());
        EXPECT_EQ(play.Falls().FallCount(), 0);
    }
}

TEST(FallAnimation, RemovalInMidFallReleasesTheFallOnce) {
    test::PlayBoard play({"R", "G", "-", "-", "-"}, {.refill = ""});
    Item& red = *test::CellAt(play.GetGrid(), 0, 4).CurrentItem();
    FallManager::StartRunning();
    play.Step(4);
    EXPECT_EQ(play.Falls().FallCount(), 2);
    // Removing the item in mid-fall gives back its own count while the green item goes on falling.
    red.RemoveSelf();
    EXPECT_EQ(play.Falls().FallCount(), 1);
    // Cleaning again must not lower the count a second time. It would reach 0 with the green item
    // still in the air, and the board would look settled too early.
    red.CurrentFallAnimation()->CleanMe();
    EXPECT_EQ(play.Falls().FallCount(), 1);
    play.Settle();
    EXPECT_EQ(play.Falls().FallCount(), 0);
}

TEST(FallAnimation, CancelLandsAtOnceOnTheCurrentTarget) {
    test::PlayBoard play({"R", "-", "-"}, {.refill = ""});
    Item& item = *test::CellAt(play.GetGrid(), 0, 2).CurrentItem();
    FallManager::StartRunning();
    play.Step(4);
    ASSERT_TRUE(item.IsFalling());
    // Stopping acts inside the call: no step follows before the checks, and the fall count is
    // already back at 0.
    item.StopOtherAnimations();
    EXPECT_FALSE(item.IsFalling());
    EXPECT_FALSE(item.CurrentFallAnimation()->IsFalling());
    EXPECT_EQ(item.transform().Position().x, item.CurrentCell()->GetFrozenPosition().x);
    EXPECT_EQ(play.Falls().FallCount(), 0);
}

TEST(FallAnimation, LandingLetsTheItemBelowReactAndSetsTheShadow) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        bool belowTakesShadow;
        const char* shadow;
    };
    const Case cases[] = {
        {"on the bottom row the shadow hides", {"-", "-"}, false, "hidden"},
        {"on an item that takes a shadow it is cast", {"-", "-", "N"}, true, "cast"},
        {"on an item that takes none it hides", {"-", "-", "N"}, false, "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard play(c.rows, {.refill = ""});
        Grid& grid = play.GetGrid();
        const int top = grid.Height() - 1;
        ShadowItem* below = nullptr;
        // The height picks the case: the two-row board has nothing under the landing item, the
        // three-row board has an item on its floor.
        if (grid.Height() == 3) {
            // The balloon row is replaced by a shadow-taking item.
            Cell& floor = test::CellAt(grid, 0, 0);
            // The old item leaves first, so that the floor cell is free for the new one.
            floor.CurrentItem()->RemoveSelf();
            engine::GameObject& object = engine::CreateGameObject("Below");
            below = &object.AddComponent<ShadowItem>();
            below->_takesShadow = c.belowTakesShadow;
            floor.SetCurrentItem(below);
        }
        engine::GameObject& object = engine::CreateGameObject("Falling");
        auto& falling = object.AddComponent<ShadowItem>();
        // Sits on the same object as the falling item, which is where the test expects the shadow
        // to be driven from.
        auto& shadow = object.AddComponent<RecordingShadow>();
        Cell& start = test::CellAt(grid, 0, top);
        // The item is made by hand, so its transform is put on the cell before the model takes it
        // over.
        object.transform().SetPosition(start.GetFrozenPosition());
        start.SetCurrentItem(&falling);
        FallManager::StartRunning();
        play.Settle();
        EXPECT_EQ(shadow.state, c.shadow);
        if (below != nullptr) {
            // The item below reacts to the landing in both of its cases, whether or not it takes
            // the shadow.
            EXPECT_EQ(below->upperFalls, 1);
        }
    }
}

}  // namespace
}  // namespace board
