/*
 * Checks how a goal's name becomes a type, a sort order and a count, and how level records become
 * the list of goals on show. The Goal tests build single goals and read the results back. The
 * GoalList tests pass GoalMetaData records through MakeGoals and compare the types that come out,
 * so they lean on the name lookup and the orders that the Goal tests pin down.
 */
#include "board/core/goal.h"

#include "board/core/goal_list.h"
#include "board/kinds/goal_table.h"

#include <gtest/gtest.h>

#include <set>

namespace board {
namespace {

TEST(Goal, NameIsLookedUpWithoutRegardToCase) {
    const Goal upper("RedCubeGoal", 4);
    const Goal lower("redcubegoal", 4);
    EXPECT_EQ(upper.Type(), ItemType::SolidColor2);
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper.Order(), 100);
    EXPECT_EQ(upper.TotalCount(), 4);
}

TEST(Goal, TableRowsGiveTypeAndOrder) {
    struct Row {
        const char* name;
        ItemType type;
        int order;
    };
    const Row rows[] = {
        {"bubblegoal", ItemType::Bubble, 10},
        {"crategoal", ItemType::Crate, 56},
        {"framegoal", ItemType::Frame, 56},
        {"colorcrategoal", ItemType::ColoredCrate, 55},
        {"pumpkingoal", ItemType::WaterMelon, 50},
        {"giantduckgoal", ItemType::GiantDuck, 1},
        {"giantpinatagoal", ItemType::GiantPinata, 1},
        {"duckgoal", ItemType::Duck, 5},
        {"colorballoongoal", ItemType::ColoredBalloon, 50},
        {"gumgoal", ItemType::Honey, 50},
        {"flipflopgoal", ItemType::Diamond, 50},
        {"orangecubegoal", ItemType::SolidColor6, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Goal goal(row.name, 1);
        EXPECT_EQ(goal.Type(), row.type);
        EXPECT_EQ(goal.Order(), row.order);
    }
    // A set merges names that share a type, so this counts distinct types and not rows of
    // kGoalNames. A new type has to raise the 27; a second name for an existing type leaves it
    // alone.
    std::set<ItemType> kinds;
    for (const GoalName& name : kGoalNames)
        kinds.insert(name.type);
    EXPECT_EQ(kinds.size(), 27u);
}

TEST(Goal, UnknownNameLeavesTypeNone) {
    // The whole name has to match: a missing ending or a trailing space fails the lookup. The goal
    // is still built, with order 100.
    for (const char* name : {"redcube", "", "redcubegoal "}) {
        SCOPED_TRACE(name);
        const Goal goal(name, 3);
        EXPECT_EQ(goal.Type(), ItemType::None);
        EXPECT_EQ(goal.Order(), 100);
    }
}

TEST(Goal, DecreaseStopsAtZeroAndIncreaseKeepsTotal) {
    Goal goal("bluecubegoal", 3);
    goal.Decrease(2);
    EXPECT_EQ(goal.Count(), 1);
    goal.Decrease(5);
    EXPECT_EQ(goal.Count(), 0);
    // The count has a floor but the total is no ceiling: 3 - 2 is 1, taking 5 more stops at 0, and
    // adding 4 gives 4, above the unchanged total of 3.
    goal.Increase(4);
    EXPECT_EQ(goal.Count(), 4);
    EXPECT_EQ(goal.TotalCount(), 3);
}

std::vector<ItemType> TypesOf(const std::vector<Goal>& goals) {
    std::vector<ItemType> types;
    for (const Goal& goal : goals)
        types.push_back(goal.Type());
    return types;
}

struct SortCase {
    const char* name;
    std::vector<const char*> file;
    std::vector<ItemType> shown;
};

// How equal orders are placed depends on the length of the list: with two or three goals they come
// out reversed, with four they keep file order. Red and blue both have order 100, so the pair
// alone turns into blue, red, but stays red, blue once bubble (10) and duck (5) join it. A plain
// stable sort would break the short cases.
TEST(GoalList, SortsLikeTheEditorDid) {
    using enum ItemType;
    const SortCase cases[] = {
        {"two equal orders reverse", {"redcubegoal", "bluecubegoal"}, {SolidColor3, SolidColor2}},
        {"three equal orders reverse",
         {"redcubegoal", "bluecubegoal", "greencubegoal"},
         {SolidColor4, SolidColor3, SolidColor2}},
        {"lower order first, equal ones reversed",
         {"redcubegoal", "bluecubegoal", "balloongoal"},
         {Balloon, SolidColor3, SolidColor2}},
        {"four keep file order",
         {"redcubegoal", "bluecubegoal", "greencubegoal", "yellowcubegoal"},
         {SolidColor2, SolidColor3, SolidColor4, SolidColor1}},
        {"four sorted stably",
         {"redcubegoal", "bubblegoal", "bluecubegoal", "duckgoal"},
         {Duck, Bubble, SolidColor2, SolidColor3}},
        {"giant duck, duck, bubble",
         {"bubblegoal", "duckgoal", "giantduckgoal"},
         {GiantDuck, Duck, Bubble}},
        {"two in order stay", {"duckgoal", "bubblegoal"}, {Duck, Bubble}},
        {"unknown names dropped before sorting",
         {"redcubegoal", "nothing", "bluecubegoal"},
         {SolidColor3, SolidColor2}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GoalMetaData> records;
        for (const char* name : c.file)
            records.push_back({.Name = name, .Count = 1, .unknownFields = {}});
        EXPECT_EQ(TypesOf(MakeGoals(records)), c.shown);
    }
}

TEST(GoalList, KeepsAGoalOfCountZero) {
    const std::vector<GoalMetaData> records{
        {.Name = "redcubegoal", .Count = 0, .unknownFields = {}}};
    const std::vector<Goal> goals = MakeGoals(records);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0].Count(), 0);
}

}  // namespace
}  // namespace board
