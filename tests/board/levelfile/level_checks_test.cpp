#include "board/levelfile/level_checks.h"

#include "board/levelfile/condition_text.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace board {
namespace {

struct CheckCase {
    const char* name;
    std::function<void(LevelMetaData&)> change;
    const char* field;  // the field the first problem names
    bool refusedAtLoad;
};

void SetTile(LevelMetaData& level, std::size_t index, int id) {
    level.CellList[index].TiledObject->Id = id;
}

TEST(LevelChecks, RefuseWhatIsWrongNamingTheField) {
    const CheckCase cases[] = {
        {"width 0", [](LevelMetaData& l) { l.Width = 0; }, "Width", true},
        {"negative height", [](LevelMetaData& l) { l.Height = -2; }, "Height", true},
        {"cell list short", [](LevelMetaData& l) { l.CellList.pop_back(); }, "CellList", true},
        {"ten columns",
         [](LevelMetaData& l) {
             l.Width = 10;
             l.CellList.resize(20, l.CellList[0]);
         },
         "Width", true},
        {"no goal", [](LevelMetaData& l) { l.GoalList.clear(); }, "GoalList", true},
        {"only unknown goals", [](LevelMetaData& l) { l.GoalList[0].Name = "redcube"; },
         "GoalList[0].Name", true},
        {"move limit 0", [](LevelMetaData& l) { l.MoveCount = 5; }, "MoveCount", true},
        {"group name without number", [](LevelMetaData& l) { l.GroupList[0].Name = "group"; },
         "GroupList[0].Name", true},
        {"group name with letters", [](LevelMetaData& l) { l.GroupList[0].Name = "groupX"; },
         "GroupList[0].Name", true},
        {"unknown condition key",
         [](LevelMetaData& l) {
             l.GroupList[0].Conditions.push_back({"countofcat", "<3", {}});
         },
         "GroupList[0].Conditions[0].key", true},
        {"condition without number",
         [](LevelMetaData& l) {
             l.GroupList[0].Conditions.push_back({"countofduck", "<", {}});
         },
         "GroupList[0].Conditions[0].value", true},
        {"condition longer than the bound",
         [](LevelMetaData& l) {
             l.GroupList[0].Conditions.push_back(
                 {"countofduck", "=" + std::string(kMaxConditionTextLength, '1'), {}});
         },
         "GroupList[0].Conditions[0].value", true},
        {"table taller than the bound above a separator row",
         [](LevelMetaData& l) {
             l.Height = kMaxTableRows + 1;
             l.CellList.assign(static_cast<std::size_t>(3 * l.Height), l.CellList[0]);
             SetTile(l, static_cast<std::size_t>(l.CellIndex(0, 1)), 10);
         },
         "Height", true},
        {"lowest width with drop columns",
         [](LevelMetaData& l) {
             l.Width = INT_MIN;
             l.GroupList[0].DropPosList = {0, 1};
         },
         "Width", true},
        {"a member ratio past the group bound",
         [](LevelMetaData& l) { l.GroupList[0].Items[0].Ratio = INT_MAX; },
         "GroupList[0].Items[0].Ratio", true},
        {"member ratios adding up past the group bound",
         [](LevelMetaData& l) {
             l.GroupList[0].Items[0].Ratio = static_cast<int>(kMaxGroupWeight) / 2 + 1;
             l.GroupList[0].Items[1].Ratio = static_cast<int>(kMaxGroupWeight) / 2;
         },
         "GroupList[0].Items[1].Ratio", true},
        {"group 12", [](LevelMetaData& l) { l.GroupList[0].Name = "group12"; }, "GroupList[0].Name",
         false},
        {"unknown tile", [](LevelMetaData& l) { SetTile(l, 4, 137); }, "CellList[4].Id", false},
        {"negative tile", [](LevelMetaData& l) { SetTile(l, 4, -1); }, "CellList[4].Id", false},
        {"group tile without group", [](LevelMetaData& l) { SetTile(l, 0, 22); }, "CellList[0].Id",
         false},
        {"bubble on tile 0",
         [](LevelMetaData& l) {
             SetTile(l, 5, 0);
             l.CellList[5].BubbleCount = 1;
         },
         "CellList[5].BubbleCount", false},
        {"stars not ascending",
         [](LevelMetaData& l) {
             l.Stars = {100, 100, 300};
         },
         "Stars[1]", false},
        {"negative member ratio", [](LevelMetaData& l) { l.GroupList[0].Items[1].Ratio = -1; },
         "GroupList[0].Items[1].Ratio", false},
        {"drop column off the board", [](LevelMetaData& l) { l.GroupList[0].DropPosList = {3}; },
         "GroupList[0].DropPosList[0]", false},
        {"rocket refill member", [](LevelMetaData& l) { l.GroupList[0].Items[0].Id = 81; },
         "GroupList[0].Items[0].Id", false},
        {"five goals", [](LevelMetaData& l) { l.GoalList.resize(5, l.GoalList[0]); }, "GoalList",
         false},
        // 2x2 items: the tile is the bottom-left cell; the board is 3 x 2.
        {"2x2 item in the right column", [](LevelMetaData& l) { SetTile(l, 5, 69); },
         "CellList[5].Id", false},
        {"2x2 item in the top row", [](LevelMetaData& l) { SetTile(l, 0, 72); }, "CellList[0].Id",
         false},
        {"2x2 item over a cube", [](LevelMetaData& l) { SetTile(l, 3, 138); }, "CellList[4].Id",
         false},
        {"two 2x2 items overlapping",
         [](LevelMetaData& l) {
             for (const int index : {0, 1, 2})
                 SetTile(l, static_cast<std::size_t>(index), 9);
             SetTile(l, 3, 121);
             SetTile(l, 4, 136);
             SetTile(l, 5, 9);
         },
         "CellList[4].Id", false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelMetaData level = level_fixture::SmallLevel();
        c.change(level);
        const auto authoring = CheckLevel(level, 3, CheckScope::Authoring);
        ASSERT_FALSE(authoring.empty());
        EXPECT_EQ(authoring.front().field.rfind(c.field, 0), 0u) << authoring.front().Text();
        EXPECT_EQ(CheckLevel(level, 3, CheckScope::Load).empty(), !c.refusedAtLoad);
        const std::optional<LevelProblem> first = FirstProblem(level, 3, CheckScope::Authoring);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->Text(), authoring.front().Text());
    }
}

TEST(LevelChecks, FirstProblemStopsAtTheFirstOfManyAndQuotesLittle) {
    LevelMetaData level = level_fixture::SmallLevel();
    const std::string longName = "group" + std::string(10000, 'x');
    level.GroupList.resize(1000, level.GroupList[0]);
    for (GroupMetaData& group : level.GroupList)
        group.Name = longName;
    EXPECT_EQ(CheckLevel(level, 1, CheckScope::Load).size(), 1000u);
    const std::optional<LevelProblem> first = FirstProblem(level, 1, CheckScope::Load);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->field, "GroupList[0].Name");
    EXPECT_LT(first->Text().size(), 200u) << first->Text();
    EXPECT_NE(first->Text().find("(10005 bytes)"), std::string::npos) << first->Text();
    EXPECT_FALSE(FirstProblem(level_fixture::SmallLevel(), 1, CheckScope::Load).has_value());
}

TEST(LevelChecks, TableSizeIsBoundedWhateverTheRowsHold) {
    EXPECT_FALSE(TableSizeProblem(kMaxBoardColumns, kMaxTableRows,
                                  std::size_t{kMaxBoardColumns} * kMaxTableRows)
                     .has_value());
    const std::optional<LevelProblem> tall =
        TableSizeProblem(kMaxBoardColumns, INT_MAX, std::size_t{kMaxBoardColumns} * INT_MAX);
    ASSERT_TRUE(tall.has_value());
    EXPECT_EQ(tall->field, "Height");
    const std::optional<LevelProblem> wide = TableSizeProblem(INT_MIN, 1, 0);
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->field, "Width");
}

TEST(LevelChecks, AValidLevelPassesBothScopes) {
    const LevelMetaData level = level_fixture::SmallLevel();
    EXPECT_TRUE(CheckLevel(level, 1, CheckScope::Load).empty());
    EXPECT_TRUE(CheckLevel(level, 1, CheckScope::Authoring).empty());
}

TEST(LevelChecks, A2x2ItemWithItsThreeCellsEmptyPasses) {
    LevelMetaData level = level_fixture::SmallLevel();
    for (const int index : {0, 1, 4})
        SetTile(level, static_cast<std::size_t>(index), 9);
    SetTile(level, 3, 69);
    EXPECT_TRUE(CheckLevel(level, 1, CheckScope::Authoring).empty());
}

TEST(LevelChecks, MoveLimitFollowsTheExcludedLevels) {
    LevelMetaData level = level_fixture::SmallLevel();
    level.MoveCount = 5;
    EXPECT_TRUE(CheckLevel(level, 249, CheckScope::Load).empty());
    EXPECT_FALSE(CheckLevel(level, 250, CheckScope::Load).empty());
    EXPECT_TRUE(CheckLevel(level, std::nullopt, CheckScope::Load).empty());
}

TEST(LevelChecks, RowsAboveTheSeparatorDoNotCountTowardsTheBoard) {
    // Nine playable rows, the separator row and two predefined rows above it: 12 in the table.
    LevelMetaData level = level_fixture::SmallLevel();
    level.Height = 12;
    level.CellList.assign(36, level.CellList[0]);
    level.CellList[static_cast<std::size_t>(level.CellIndex(0, 9))].TiledObject->Id = 10;
    EXPECT_EQ(PlayableRows(level), 9);
    EXPECT_TRUE(CheckLevel(level, 1, CheckScope::Load).empty());
    level.CellList[static_cast<std::size_t>(level.CellIndex(0, 9))].TiledObject->Id = 1;
    EXPECT_EQ(PlayableRows(level), 12);
    const auto problems = CheckLevel(level, 1, CheckScope::Load);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].Text().find("at most 9"), std::string::npos) << problems[0].Text();
}

TEST(LevelChecks, ProblemTextNamesFieldValueAndReason) {
    LevelMetaData level = level_fixture::SmallLevel();
    level.GoalList.push_back({.Name = "redcube", .Count = 1, .unknownFields = {}});
    const auto problems = CheckLevel(level, 1, CheckScope::Authoring);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(), "GoalList[1].Name \"redcube\": not a goal name");
}

}  // namespace
}  // namespace board
