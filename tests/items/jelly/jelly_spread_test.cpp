/*
 * Checks when and where jellies grow on small text boards, and that a growth cleans up after
 * itself however it ends. Some tests tap and let the move decide; others call the level's
 * JellyManager, where Spread obeys the rules about goals and lost jellies and SpreadWithoutControl
 * grows one regardless. A growth starts at once, with the new jelly soon on its cell, and then
 * plays for some frames during which the old jelly reports IsCreatingJelly. Tests therefore look
 * shortly after the start and again after kGrowthFrames. Rows are listed top first while y counts
 * from the bottom.
 */
#include "board/core/bubble_controller.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "board/core/sprite_based_item.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/item_type.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/items/kind_legend.h"
#include "items/effects/particle_templates.h"
#include "items/jelly/jelly_animator_waiter.h"
#include "items/jelly/jelly_item.h"
#include "items/kinds/item_kinds.h"
#include "items/specials/special_prefabs.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using Rows = std::vector<std::string>;

// Enough frames for a growth to run to its end; tests step this far before they count jellies or
// expect the animation back in its pool.
constexpr int kGrowthFrames = 40;

class Jelly : public ::testing::Test {
protected:
    void SetUp() override {
        // Bubble state lives in a shared instance and would otherwise carry over from an earlier
        // test.
        board::BubbleController::Reset();
        RegisterAllItemKinds();
        engine::SeedRandom(7);
    }
    void TearDown() override { board::ItemFactory::ResetKinds(); }
};

// Gives null when the cell is empty or holds another item, so tests can also use it to ask whether
// a jelly has grown there.
JellyItem* JellyAt(test::PlayBoard& board, int x, int y) {
    return dynamic_cast<JellyItem*>(test::CellAt(board.GetGrid(), x, y).CurrentItem());
}

struct Tap {
    int x;
    int y;
    int jelliesAfter;  // on the board once the tap has played out
};

// One board and the taps played on it in turn. The taps share the board, so each expected count
// builds on the one before.
struct SpreadCase {
    const char* name;
    std::vector<std::string_view> rows;  // top row first; 'L' a jelly
    // Cells that get a rocket after the board is built from its rows.
    std::vector<std::pair<int, int>> rockets;
    std::vector<Tap> taps;
};

// In the second case the tap at (0, 1) blasts the red pair and takes the jelly above it, so 2
// becomes 1 and nothing grows. The tap at (2, 0) then blasts the green pair, touches no jelly, and
// 1 becomes 2. In the rocket case with a jelly in the bottom row, the loss of that jelly likewise
// leaves 1.
const SpreadCase kSpreadCases[] = {
    {"a tap that hits no jelly grows one", {"L---", "----", "--RR"}, {}, {{2, 0, 2}}},
    {"a tap that takes a jelly grows none; the next tap grows one",
     {"L--L", "RR-Y", "--GG"},
     {},
     {{0, 1, 1}, {2, 0, 2}}},
    {"a rocket chain that hits no jelly grows one, once, at its end",
     {"L---", "XXXX", "GB-Y"},
     {{2, 0}},
     {{2, 0, 2}}},
    {"a rocket chain that hits a jelly grows none",
     {"L---", "XXXX", "GBL-"},
     {{3, 0}},
     {{3, 0, 1}}},
    {"walled in by crates and holes, a jelly does not grow",
     {"L.RR", "X---", "----"},
     {},
     {{2, 2, 1}}},
};

TEST_F(Jelly, GrowsOncePerMoveUnlessAJellyWentOrSpecialItemsStillAct) {
    for (const SpreadCase& c : kSpreadCases) {
        SCOPED_TRACE(c.name);
        test::KindBoard board(c.rows, {.refill = "", .hints = false});
        for (const auto& [x, y] : c.rockets)
            test::PlaceItem(*board, x, y, '<');
        for (const Tap& tap : c.taps) {
            SCOPED_TRACE(testing::Message() << "tap at (" << tap.x << "," << tap.y << ")");
            board->GetGrid().UserPerfomedTouchOnCell(&test::CellAt(board->GetGrid(), tap.x, tap.y));
            // The blast and falls have to come to rest first; the extra frames then let a growth
            // finish before the count is read.
            board->Settle();
            board->Step(kGrowthFrames);
            EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Jelly), tap.jelliesAfter);
            EXPECT_TRUE(test::CountersAtRest(board->GetLevel(), board->GetGrid()));
        }
    }
}

TEST_F(Jelly, TheSeedPicksOneNeighbourAndAnEmptyOrCubeCellComesBeforeASpecialItem) {
    // Candidates in the cell's neighbour order: left, up, right, down.
    const std::vector<std::pair<int, int>> order{{0, 1}, {1, 2}, {2, 1}, {1, 0}};
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        test::KindBoard board({"---", "-L-", "---"}, {.refill = "", .hints = false});
        // A second generator with the same seed predicts the choice. This holds only while the
        // manager picks the neighbour with its first draw over the four candidates, in the order
        // listed above; an extra draw or another order breaks the match.
        engine::SeededRandom expected(seed);
        const auto [x, y] = order[static_cast<std::size_t>(expected.Range(0, 4))];
        // Seeded after the board is built, so that numbers drawn during the build cannot shift the
        // sequence.
        engine::SeedRandom(seed);
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        board->Step(kGrowthFrames);
        EXPECT_NE(JellyAt(*board, x, y), nullptr);
        EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Jelly), 2);
    }
    {
        SCOPED_TRACE("a rocket and an empty cell: the empty cell");
        test::KindBoard board({"XXX", "XL-", "XXX"}, {.refill = "", .hints = false});
        // The rocket stands above the jelly and (2, 1) is the one empty neighbour. Crates are no
        // candidates, so the choice is between these two and the rocket must survive.
        test::PlaceItem(*board, 1, 2, '<');
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        board->Step(kGrowthFrames);
        EXPECT_EQ(JellyAt(*board, 2, 1) != nullptr, true);
        EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Rocket), 1);
    }
    {
        SCOPED_TRACE("only a rocket among crates: the rocket is swallowed");
        test::KindBoard board({"XXX", "XLX", "XXX"}, {.refill = "", .hints = false});
        // With crates on the other three sides the rocket is the only candidate left, so the jelly
        // grows onto its cell and the rocket count falls to 0.
        test::PlaceItem(*board, 1, 2, '<');
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        board->Step(kGrowthFrames);
        EXPECT_EQ(JellyAt(*board, 1, 2) != nullptr, true);
        EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Rocket), 0);
        EXPECT_TRUE(test::CountersAtRest(board->GetLevel(), board->GetGrid()));
    }
}

// Each growth plays on a copy of the pooled growth animation, turned to its side and shown in
// front of the rows; when it ends the copy goes back to the pool.
TEST_F(Jelly, EachGrowthPlaysOnAPooledAnimationThatGoesBackWhenItEnds) {
    // One open side per case, which forces the direction of growth without relying on the seed.
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        int direction;
        int orderOffset;
        std::pair<int, int> grown;
    };
    const Case cases[] = {
        {"left",
         {"XXX", "-LX", "XXX"},
         JellyAnimatorWaiter::kLeft,
         JellyItem::kGrowSidewaysOrderOffset,
         {0, 1}},
        {"up",
         {"X-X", "XLX", "XXX"},
         JellyAnimatorWaiter::kUp,
         JellyItem::kGrowUpOrderOffset,
         {1, 2}},
        {"right",
         {"XXX", "XL-", "XXX"},
         JellyAnimatorWaiter::kRight,
         JellyItem::kGrowSidewaysOrderOffset,
         {2, 1}},
        {"down",
         {"XXX", "XLX", "X-X"},
         JellyAnimatorWaiter::kDown,
         JellyItem::kGrowDownOrderOffset,
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::KindBoard board(c.rows, {.refill = "", .hints = false});
        shell::ObjectPoolExtensions::CreatePool(JellyAnimatorTemplate(),
                                                board::kJellyAnimatorPoolSize);
        JellyItem* jelly = JellyAt(*board, 1, 1);
        ASSERT_NE(jelly, nullptr);
        // Read before the growth starts, as the base to which the direction's offset is added.
        const int order = jelly->GetSorting().Order;
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        // The animation is already there without a single step, so it is spawned within the spread
        // call itself.
        const JellyAnimatorWaiter* growth = jelly->GrowthAnimation();
        ASSERT_NE(growth, nullptr);
        EXPECT_EQ(growth->MasterJelly(), jelly);
        EXPECT_EQ(growth->Direction(), c.direction);
        EXPECT_EQ(shell::ObjectPoolExtensions::CountSpawned(JellyAnimatorTemplate()), 1);
        EXPECT_EQ(growth->SpreadingSprite()->GetSorting(),
                  board::Sorting(board::DefinedSortingsExtensions::MechanicsLayerId(),
                                 order + c.orderOffset));
        board->Step(kGrowthFrames);
        EXPECT_EQ(jelly->GrowthAnimation(), nullptr);
        EXPECT_EQ(shell::ObjectPoolExtensions::CountSpawned(JellyAnimatorTemplate()), 0);
        // The pool is back to its full size: the copy was returned, not destroyed.
        EXPECT_EQ(shell::ObjectPoolExtensions::CountPooled(JellyAnimatorTemplate()),
                  board::kJellyAnimatorPoolSize);
        EXPECT_NE(JellyAt(*board, c.grown.first, c.grown.second), nullptr);
        EXPECT_TRUE(test::CountersAtRest(board->GetLevel(), board->GetGrid()));
    }
}

TEST_F(Jelly, FileJelliesRaiseNoGoalAndEveryGrownOneRaisesItEvenFromZero) {
    test::KindBoard board({"L-L", "---", "L-R"}, {.refill = "", .hints = false});
    board::Level& level = board->GetLevel();
    // The three jellies of the text match the goal of 3. The first growth raises it to 4, so the
    // player has to clear the new jelly as well.
    level.Goals = {board::Goal("jellygoal", 3)};
    EXPECT_EQ(level.Goals[0].Count(), 3);
    level.JellyItemManager().SpreadWithoutControl();
    board->Step(kGrowthFrames);
    EXPECT_EQ(level.Goals[0].Count(), 4);

    // More jellies than the goal asked for: growing re-opens a goal already met.
    level.Goals = {board::Goal("jellygoal", 0)};
    // The only goal stands at zero here, yet SpreadWithoutControl still grows a jelly and takes
    // the goal from 0 to 1.
    level.JellyItemManager().SpreadWithoutControl();
    board->Step(kGrowthFrames);
    EXPECT_EQ(level.Goals[0].Count(), 1);
}

TEST_F(Jelly, OnceTheLastGoalIsMetNoJellyGrows) {
    test::KindBoard board({"L--", "---", "GG-"}, {.refill = "", .hints = false});
    board::Level& level = board->GetLevel();
    level.Goals = {board::Goal("greencubegoal", 1)};
    // The piece about to finish the last goal stops growth before it lands.
    level.PreCheckDecreaseGoal(ItemType::SolidColor4);
    // Spread is the call that checks the goals. No green cube has been removed yet; the
    // announcement above is enough to hold growth back.
    level.JellyItemManager().Spread();
    board->Step(kGrowthFrames);
    EXPECT_EQ(level.ItemCount(ItemType::Jelly), 1);
}

TEST_F(Jelly, AfterABoosterHitTheMoveSpreadsEvenThoughAJellyWentInIt) {
    test::KindBoard board({"L-L", "RR-"}, {.refill = "", .hints = false});
    board::Grid& grid = board->GetGrid();
    // The red pair lies below the jelly at (0, 1), so the blast takes that one and leaves the
    // jelly at (2, 1).
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 0));
    board->Settle();
    ASSERT_EQ(board->GetLevel().ItemCount(ItemType::Jelly), 1);
    board::JellyManager& jellies = board->GetLevel().JellyItemManager();
    // The lost jelly is still on the counter, so even a direct call grows nothing.
    jellies.Spread();
    board->Step(kGrowthFrames);
    EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Jelly), 1);
    // No booster is played here; the test clears the counter by hand, after which the same call
    // grows a jelly and 1 becomes 2.
    jellies.ResetExplodeCounter();
    jellies.Spread();
    board->Step(kGrowthFrames);
    EXPECT_EQ(board->GetLevel().ItemCount(ItemType::Jelly), 2);
}

// A cube-like item that counts its removals where the count outlives it.
class CountedItem final : public board::SpriteBasedItem {
public:
    explicit CountedItem(int& removals) : _removals(removals) {}
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::SolidColor2; }
    // Makes the item one that a jelly may grow over.
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return true; }
    void OnBeforeRemove() override {
        ++_removals;
        SpriteBasedItem::OnBeforeRemove();
    }

private:
    int& _removals;
};

// Builds the item by hand, as no registered kind makes it, with the same closing steps as
// PlaceKind: pool init, creation on the level, position, then cell. Unlike PlaceKind it does not
// remove an item already there, so the cell should be empty.
CountedItem& PlaceCounted(test::PlayBoard& board, int x, int y, int& removals) {
    engine::GameObject& object =
        engine::CreateGameObject("Counted", board.Hooks().itemContainer.Get());
    auto& item = object.AddComponent<CountedItem>(removals);
    item.SetCurrentSpriteRenderer(object.AddComponent<board::SpriteSlot>());
    item.AfterPoolInit();
    item.OnItemCreated(board.GetLevel());
    board::Cell& cell = test::CellAt(board.GetGrid(), x, y);
    item.transform().SetPosition(cell.GetFrozenPosition());
    item.SetCurrentCell(&cell);
    return item;
}

// How a growth finishes in the removal test: by itself, by a hit on either jelly, or by the level
// being torn down, with or without the swallowed item having been recycled before.
enum class GrowthEnd { Plays, MasterHit, NewJellyHit, LevelTornDown, RecycledThenTornDown };

struct GrowthEndCase {
    const char* name;
    GrowthEnd end;
};

// Left and right share one side particle, so the rightward case alone expects it mirrored; up and
// down have their own.
TEST_F(Jelly, EachWayOfGrowingHasItsParticleAndOrderAndRightwardsTheParticleIsTurnedOver) {
    const struct {
        const char* name;
        std::vector<std::string_view> rows;  // one free cell beside the jelly
        int fromX, fromY, toX, toY;
        ParticleTemplate particle;
        bool mirrored;
        int orderOffset;
    } cases[] = {
        {"right",
         {"XXXX", "XL-X", "XXXX"},
         1,
         1,
         2,
         1,
         ParticleTemplate::JellyCreationSideParticle,
         true,
         JellyItem::kGrowSidewaysOrderOffset},
        {"left",
         {"XXXX", "X-LX", "XXXX"},
         2,
         1,
         1,
         1,
         ParticleTemplate::JellyCreationSideParticle,
         false,
         JellyItem::kGrowSidewaysOrderOffset},
        {"up",
         {"X-X", "XLX", "XXX"},
         1,
         1,
         1,
         2,
         ParticleTemplate::JellyCreationUpParticle,
         false,
         JellyItem::kGrowUpOrderOffset},
        {"down",
         {"XXX", "XLX", "X-X"},
         1,
         1,
         1,
         0,
         ParticleTemplate::JellyCreationDownParticle,
         false,
         JellyItem::kGrowDownOrderOffset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::KindBoard board(c.rows, {.refill = "", .hints = false});
        JellyItem& master = *JellyAt(*board, c.fromX, c.fromY);
        // Must be in place before the spread, or the particle played at the start of the growth
        // would not be recorded.
        const test::ScopedRecordingServices recorded;
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        board->Step(2);
        ASSERT_TRUE(master.IsCreatingJelly());
        // Other particles may be recorded too, so the first one whose name has the creation prefix
        // is taken and then compared with the full expected name.
        const auto played = std::ranges::find_if(
            recorded->particles, [](const auto& p) { return p.name.starts_with("JellyCreation"); });
        ASSERT_NE(played, recorded->particles.end());
        EXPECT_EQ(played->name, RowOf(c.particle).name);
        EXPECT_EQ(played->mirrored, c.mirrored);
        JellyItem& grown = *JellyAt(*board, c.toX, c.toY);
        // Kept as a copy, because the new jelly's own sorting changes when the growth ends.
        const board::Sorting growing = grown.GetSorting();
        EXPECT_EQ(growing.Order, master.GetSorting().Order + c.orderOffset);
        board->Step(kGrowthFrames);
        EXPECT_FALSE(master.IsCreatingJelly());
        EXPECT_NE(grown.GetSorting(), growing) << "back to its own row's order";
    }
}

// During a growth the new jelly is the cell's current item, while the swallowed one stays alive
// off the cell. Nothing that walks the cells reaches it directly, so the jellies have to remove it
// on each way out, and not twice.
TEST_F(Jelly, TheSwallowedItemIsRemovedExactlyOnceHoweverTheGrowthEnds) {
    const GrowthEndCase cases[] = {
        {"the growth plays to its end", GrowthEnd::Plays},
        {"the growing jelly is hit", GrowthEnd::MasterHit},
        {"the new jelly is hit", GrowthEnd::NewJellyHit},
        {"the level is torn down", GrowthEnd::LevelTornDown},
        {"the teardown recycled the item first", GrowthEnd::RecycledThenTornDown},
    };
    for (const GrowthEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::KindBoard board({"XXXX", "XL-X", "XXXX"}, {.refill = "", .hints = false});
        int removals = 0;
        CountedItem& swallowed = PlaceCounted(*board, 2, 1, removals);
        JellyItem& master = *JellyAt(*board, 1, 1);
        // The hit and teardown cases may destroy the growing jelly, so after the final steps it is
        // looked up through this handle and not through the reference.
        const engine::Handle<JellyItem> masterHandle(master);
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        board->Step(2);
        ASSERT_TRUE(master.IsCreatingJelly());
        JellyItem& grown = *JellyAt(*board, 2, 1);
        EXPECT_EQ(grown.SpreadedBy(), &master);
        // Two frames in, the item is covered but not yet removed; that is left to the end of the
        // growth.
        EXPECT_EQ(removals, 0);

        board::Grid& grid = board->GetGrid();
        switch (c.end) {
            case GrowthEnd::Plays:
                break;
            case GrowthEnd::MasterHit:
                grid.ExplodeCell(&test::CellAt(grid, 1, 1), nullptr);
                break;
            case GrowthEnd::NewJellyHit:
                grid.ExplodeCell(&test::CellAt(grid, 2, 1), nullptr);
                break;
            case GrowthEnd::RecycledThenTornDown:
                // The builder's pool recycling reaches a pooled item before the cells are.
                if (!swallowed.ReCycled()) swallowed.OnBeforeRemove();
                [[fallthrough]];
            case GrowthEnd::LevelTornDown:
                for (board::Cell* cell : grid.WalkOnExistings()) {
                    // Just the items standing on cells are told, so the swallowed one can be
                    // removed here only through the jellies.
                    if (board::Item* item = cell->CurrentItem()) item->OnBeforeNewLevel();
                }
                break;
        }
        if (c.end != GrowthEnd::Plays) {
            // Read before any further step: a hit or a teardown has to end the growth within the
            // call itself.
            EXPECT_FALSE(master.IsCreatingJelly());
        }
        board->Step(kGrowthFrames);
        // Checked after enough frames for a late second removal to show up as 2.
        EXPECT_EQ(removals, 1);
        if (const JellyItem* still = masterHandle.Get()) {
            EXPECT_FALSE(still->IsCreatingJelly());
        }
    }
}

TEST_F(Jelly, ABoardDroppedMidGrowthLeavesNothingBehind) {
    {
        test::KindBoard board({"L-", "R-"}, {.refill = "", .hints = false});
        board->GetLevel().JellyItemManager().SpreadWithoutControl();
        // Three frames leave the growth unfinished when the block ends and the board is destroyed
        // with it.
        board->Step(3);
        ASSERT_TRUE(JellyAt(*board, 0, 1)->IsCreatingJelly());
    }
    // Under the sanitizers a growth that outlived its board would read freed memory here.
    test::KindBoard next({"L-"}, {.refill = "", .hints = false});
    next->Step(kGrowthFrames);
    // Frames alone never make a jelly grow, so without a tap or a spread call the count stays 1; a
    // second jelly could only come from the old board.
    EXPECT_EQ(next->GetLevel().ItemCount(ItemType::Jelly), 1);
}

}  // namespace
}  // namespace items
