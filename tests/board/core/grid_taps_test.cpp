/*
 * Taps cells of small boards through UserPerfomedTouchOnCell and checks what changes at once and
 * what follows over later frames. PlayBoard builds the board from text rows, top row first, while
 * cell (0,0) is at the bottom left; a dash is an empty cell and a small letter a cube still
 * falling. Cells, move count, goals and recorded scores are up to date when the tap returns; Step
 * and Settle then run the falls, refills and merges. Neighbour and ComboMakers replace a real item
 * and the item factory so that hits and merges can be counted.
 */
#include "board/core/cell.h"
#include "board/core/fall_animation.h"
#include "board/core/fall_manager.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/level.h"
#include "board/core/special_item.h"
#include "board/core/sprite_slot.h"
#include "board/core/tap_listener.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board {
namespace {

using Rows = std::vector<std::string>;

// Any blast beside it hits it. A balloon breaks; a can toss keeps its place and scores for each
// can a hit takes.
class Neighbour final : public SpriteBasedItem {
public:
    explicit Neighbour(bool staysOnHit) : _staysOnHit(staysOnHit) {}
    [[nodiscard]] ItemType GetItemType() const override {
        return _staysOnHit ? ItemType::CanToss : ItemType::Balloon;
    }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] bool CanGenerateScoreOnEachTryExplode() const override { return _staysOnHit; }
    [[nodiscard]] int GetScore() const override { return 50; }
    // Counts the hit before asking the base class, so a repeated hit that takes nothing still
    // shows in tries. The result is true just for a balloon whose hit was fresh; a can toss
    // reports false and stays on its cell.
    bool TryExplode() override {
        ++tries;
        const bool fresh = Item::TryExplode();
        return fresh && !_staysOnHit;
    }
    int tries = 0;

private:
    bool _staysOnHit;
};

// Swaps the item on a cell for a Neighbour. The old item is removed first so that the cell is
// free, and AfterPoolInit is called by hand before the cell takes the new item.
Neighbour& PlaceNeighbour(Grid& grid, int x, int y, bool staysOnHit) {
    Cell& cell = test::CellAt(grid, x, y);
    if (Item* old = cell.CurrentItem()) old->RemoveSelf();
    engine::GameObject& object = engine::CreateGameObject("Neighbour");
    auto& neighbour = object.AddComponent<Neighbour>(staysOnHit);
    neighbour.AfterPoolInit();
    object.transform().SetPosition(cell.GetFrozenPosition());
    cell.SetCurrentItem(&neighbour);
    return neighbour;
}

// A group of one is no match, so the tap starts the shake and leaves the move count, the rows and
// the scores as they were.
TEST(GridTaps, ALoneCubeShakesAndCostsNoMove) {
    test::PlayBoard play({"RG", "GB"});
    Grid& grid = play.GetGrid();
    Item& red = *test::CellAt(grid, 0, 1).CurrentItem();
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 1));
    EXPECT_TRUE(red.IsWrongMovePlaying());
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);
    EXPECT_EQ(play.Rows(), (Rows{"RG", "GB"}));
    EXPECT_TRUE(play.Hooks().scores.empty());
    // A tap outside the board or on an empty cell does nothing at all.
    grid.UserPerfomedTouchOnCell(nullptr);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 0);
}

TEST(GridTaps, AGroupBlastsCountsOneMoveAndOneScoreAtTheTappedCell) {
    test::PlayBoard play({"YB", "RR", "RG"}, {.refill = ""});
    Grid& grid = play.GetGrid();
    // The tap lands on a group of three, (0,1), (1,1) and (0,0), at 10 a cube. They raise one
    // score of 30 at the tapped cell, not three separate ones.
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 1));
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    EXPECT_EQ(play.GetLevel().TotalExplodedItemCount, 3);
    EXPECT_EQ(play.Rows(), (Rows{"YB", "--", "-G"}));
    ASSERT_EQ(play.Hooks().scores.size(), 1u);
    EXPECT_EQ(play.Hooks().scores[0].score, 30);
    EXPECT_EQ(play.Hooks().scores[0].color, MatchType::Red);
    EXPECT_EQ(play.Hooks().scores[0].position, test::CellAt(grid, 0, 1).GetFrozenPosition());
    // The tap restarted the idle time of the hints.
    EXPECT_EQ(play.Hints().LastTimeHintDisplayed(), engine::Time::Now());

    // The column above falls one cell per frame.
    play.Step();
    EXPECT_EQ(play.Rows(), (Rows{"--", "yb", "-G"}));
    // Blue already reached its last cell in the step before, yet it is written small until its
    // landing is over.
    play.Step();
    EXPECT_EQ(play.Rows(), (Rows{"--", "-b", "yG"}));
    play.Settle();
    EXPECT_EQ(play.Rows(), (Rows{"--", "-B", "YG"}));
}

TEST(GridTaps, TappingAFallingCubeShakesItAndItStillLandsOnItsCell) {
    test::PlayBoard play({"G", "B", "B", "B", "Y"}, {.refill = ""});
    Grid& grid = play.GetGrid();
    Item& green = *test::CellAt(grid, 0, 4).CurrentItem();
    // Clears the three blues at heights 1 to 3, so green has to fall from height 4 to height 1,
    // just above yellow.
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 2));
    play.Step(4);  // the model has it a few cells down; it is drawn on the way there
    ASSERT_TRUE(green.CurrentFallAnimation() != nullptr &&
                green.CurrentFallAnimation()->IsFalling());
    ASSERT_NE(green.CurrentCell(), nullptr);
    ASSERT_GT(green.transform().Position().y, green.CurrentCell()->GetFrozenPosition().y);

    grid.UserPerfomedTouchOnCell(green.CurrentCell());
    EXPECT_TRUE(green.IsWrongMovePlaying());
    // Still one: the tap on the falling cube counted no move. The shake must not stop the fall or
    // shift the final position checked below.
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    play.Settle();
    EXPECT_EQ(play.Rows(), (Rows{"-", "-", "-", "G", "Y"}));
    EXPECT_EQ(green.CurrentCell(), &test::CellAt(grid, 0, 1));
    EXPECT_EQ(green.transform().Position(), test::CellAt(grid, 0, 1).GetFrozenPosition());
}

TEST(GridTaps, TheEmptiedColumnsRefillFromTheTop) {
    test::PlayBoard play({"RR", "GB"}, {.refill = "YO"});
    Grid& grid = play.GetGrid();
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 1, 1));
    play.Settle();
    EXPECT_EQ(play.Rows(), (Rows{"YO", "GB"}));
    // One new cube for each emptied cell. The refill holds no red, so the item count of red ends
    // at zero.
    EXPECT_EQ(play.RefillsMade(), 2);
    EXPECT_EQ(play.GetLevel().ItemCount(ItemType::SolidColor2), 0);
}

TEST(GridTaps, FiveCubesLeaveASpecialItemOnTheTappedCellAndLowerTheirGoalAtOnce) {
    test::PlayBoard play({"RRRRR", "GBGBG"}, {.refill = ""});
    Level& level = play.GetLevel();
    level.Goals.emplace_back("redcubegoal", 8);
    Grid& grid = play.GetGrid();
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 2, 1));
    EXPECT_EQ(play.Hooks().specialsMade, std::vector<ItemType>{ItemType::Rocket});
    EXPECT_EQ(play.Rows(), (Rows{"--K--", "GBGBG"}));
    // The goal drops by the five merged cubes, 8 - 5 = 3, before a frame has run. The item count
    // of their colour is read after 30 frames, when the merge has ended.
    EXPECT_EQ(level.Goals[0].Count(), 3);
    EXPECT_EQ(level.MovesUserPerformed, 1);
    play.Step(30);
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor2), 0);  // the merging cubes are gone
}

TEST(GridTaps, ANeighbourOfTwoGroupCellsIsHitOnceAndAddsToTheGroupScoreOnce) {
    struct Case {
        const char* name;
        bool staysOnHit;
        int tries;
        const char* bottomLeft;
    };
    const Case cases[] = {
        {"a balloon breaks and leaves", false, 1, "-"},
        {"a can toss stays and is tried again, scoring once", true, 2, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard play({"RR", "GR"}, {.refill = ""});
        Grid& grid = play.GetGrid();
        // The bottom left cell touches two of the three reds, (0,1) and (1,0), so it can be hit
        // from both. The balloon is gone after its first hit and sees one try; the can toss is
        // still there for a second, which adds no score. Both cases end at 3 x 10 + 50 = 80. Rows
        // writes the can toss as a question mark.
        Neighbour& neighbour = PlaceNeighbour(grid, 0, 0, c.staysOnHit);
        grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 1));
        EXPECT_EQ(neighbour.tries, c.tries);
        ASSERT_EQ(play.Hooks().scores.size(), 1u);
        EXPECT_EQ(play.Hooks().scores[0].score, 30 + 50);
        EXPECT_EQ(play.Rows(), (Rows{"--", std::string(c.bottomLeft) + "-"}));
    }
}

TEST(GridTaps, ABubbleUnderAGroupCubeBurstsAndAdds500) {
    test::PlayBoard play({"RR", "GB"}, {.refill = ""});
    Grid& grid = play.GetGrid();
    test::CellAt(grid, 1, 1).AddBubble(false);
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 1));
    EXPECT_FALSE(test::CellAt(grid, 1, 1).HasBubble());
    ASSERT_EQ(play.Hooks().scores.size(), 1u);
    // Two cubes give 20, and the bubble's score joins the same event, so one score is raised and
    // not two.
    EXPECT_EQ(play.Hooks().scores[0].score, 20 + Cell::kBubbleScore);
}

TEST(GridTaps, ALoneSpecialItemCostsAMoveAndRaisesNoScoreAtTheTap) {
    test::PlayBoard play({"RK", "GB"}, {.refill = ""});
    Grid& grid = play.GetGrid();
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 1, 1));
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    EXPECT_TRUE(play.Hooks().scores.empty());
    EXPECT_EQ(play.Rows(), (Rows{"R-", "GB"}));
}

TEST(GridTaps, WithoutAComboItemTheTappedSpecialGoesOffAloneAndHoldsNothing) {
    test::PlayBoard play({"KM", "GB"}, {.refill = ""});
    Grid& grid = play.GetGrid();
    engine::LogCapture capture;
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 0, 1));
    EXPECT_TRUE(capture.Contains("Combo item is null"));
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    EXPECT_EQ(play.Rows(), (Rows{"-M", "GB"}));
    // With no combo item to end the merge, a cell left closed or an animation left counted would
    // keep the board waiting, so both must be back at rest right after the tap.
    for (Cell* cell : grid.WalkOnExistings())
        EXPECT_TRUE(cell->CanItemsFallInside());
    EXPECT_FALSE(FallManager::AreThereMechanicAnimations());
}

// Makes a combo item and records what the merge does.
class ComboMakers final : public BoardMakers {
public:
    class Combo final : public SpecialItem, public IComboItem {
    public:
        [[nodiscard]] ItemType GetItemType() const override { return ItemType::RocketAndBomb; }
        void AddScore(int score) override { this->score += score; }
        void SetComboGroup(MatchGroup::Pooled group) override { _group = std::move(group); }
        int score = 0;

    private:
        // Owning the group keeps it out of the pool for as long as the combo item holds it.
        MatchGroup::Pooled _group;
    };

    Item* CreateSpecialItem(ItemType /*type*/, MatchType /*color*/, Cell& /*cell*/) override {
        return nullptr;
    }
    Item* CreateComboItem(MatchGroup::Pooled group, engine::Vec3 /*position*/) override {
        auto& combo = engine::CreateGameObject("Combo").AddComponent<Combo>();
        combo.SetComboGroup(std::move(group));
        made = combo;
        return &combo;
    }

    engine::Handle<Combo> made;
};

TEST(GridTaps, TouchingSpecialItemsMergeIntoOneComboOnTheTappedCell) {
    test::PlayBoard play({"KM", "GB"}, {.refill = ""});
    auto makers = std::make_unique<ComboMakers>();
    // Taken before the move: Install receives the ownership, while the object stays where it is
    // and the reference remains good.
    ComboMakers& combo = *makers;
    BoardUpward::Install<BoardMakers>(std::move(makers));
    Grid& grid = play.GetGrid();
    grid.UserPerfomedTouchOnCell(&test::CellAt(grid, 1, 1));
    ASSERT_NE(combo.made.Get(), nullptr);
    EXPECT_EQ(test::CellAt(grid, 1, 1).CurrentItem(), combo.made.Get());
    EXPECT_FALSE(test::CellAt(grid, 0, 1).HasItem());
    // The combo collects one base score for each of the two merged items.
    EXPECT_EQ(combo.made->score, 2 * Item::kBaseScore);
    // The combo's effect has started: it holds the board's taps until it ends.
    EXPECT_EQ(play.Taps().BlockRequests(), 1);
    EXPECT_EQ(play.GetLevel().MovesUserPerformed, 1);
    // Both cells wait for the combo's effect to end before anything falls in.
    EXPECT_FALSE(test::CellAt(grid, 0, 1).CanItemsFallInside());
    EXPECT_FALSE(test::CellAt(grid, 1, 1).CanItemsFallInside());
}

}  // namespace
}  // namespace board
