/*
 * Checks the rules a level file must meet and the wording of the problems reported when it does
 * not. Most tests start from a small valid level, spoil one thing and call CheckLevel, which
 * returns the problems in order, or FirstProblem, which returns the first. The scope decides how
 * strict the check is: Load refuses what is marked here as refused at load, Authoring adds the
 * rules for level makers, and TestBoard lets kinds appear early. Boards written as rows of ids
 * then test when kinds arrive, where tutorials point and whether goals can be met.
 */
#include "board/levelfile/level_checks.h"

#include "board/levelfile/condition_text.h"
#include "board/levelfile/introductions.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace board {
namespace {

struct CheckCase {
    const char* name;
    // Spoils a fresh copy of the small level in place. It should break one rule, or the first
    // problem may name another field.
    std::function<void(LevelMetaData&)> change;
    const char* field;  // the field the first problem names
    // True when the Load scope must report the level as well; false when only the Authoring scope
    // may do so.
    bool refusedAtLoad;
};

// Cells are listed row by row from the top, so on the 3 x 2 board 0 to 2 are the top row and 3 to
// 5 the bottom one. The cell must already have a TiledObject, as it is dereferenced unchecked.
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
             // Ten columns by two rows need 20 cells. The list is resized to match, so that the
             // width is the problem and not a short list.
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
             // The operator and as many digits as the bound allows make a text one character too
             // long.
             l.GroupList[0].Conditions.push_back(
                 {"countofduck", "=" + std::string(kMaxConditionTextLength, '1'), {}});
         },
         "GroupList[0].Conditions[0].value", true},
        {"table taller than the bound above a separator row",
         [](LevelMetaData& l) {
             // The separator is put at height 1, which leaves a single playable row. The table
             // must still be refused for its full height, so the bound cannot be on playable rows
             // alone.
             l.Height = kMaxTableRows + 1;
             l.CellList.assign(static_cast<std::size_t>(3 * l.Height), l.CellList[0]);
             SetTile(l, static_cast<std::size_t>(l.CellIndex(0, 1)), 10);
         },
         "Height", true},
        {"lowest width with drop columns",
         [](LevelMetaData& l) {
             // The width has to be reported before the drop columns are measured against it, since
             // arithmetic on the lowest int could overflow.
             l.Width = INT_MIN;
             l.GroupList[0].DropPosList = {0, 1};
         },
         "Width", true},
        {"a member ratio past the group bound",
         [](LevelMetaData& l) { l.GroupList[0].Items[0].Ratio = INT_MAX; },
         "GroupList[0].Items[0].Ratio", true},
        {"member ratios adding up past the group bound",
         [](LevelMetaData& l) {
             // Either ratio fits the bound alone. The running sum passes it at the second member,
             // so Items[1] is named and not Items[0].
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
             // The cell itself is legal as tile 0; the bubble laid on it is what the check must
             // name.
             SetTile(l, 5, 0);
             l.CellList[5].BubbleCount = 1;
         },
         "CellList[5].BubbleCount", false},
        {"stars not ascending",
         [](LevelMetaData& l) {
             // Equal neighbours count as not ascending, and the later of the two is named.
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
             // The item at index 3 covers 3, 4, 0 and 1, and the one at 4 covers 4, 5, 1 and 2.
             // The cells around them hold the filler 9, so the first item's clash is with the
             // second item's own tile at index 4.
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
        // Each case gets its own small level, so that one change cannot leak into the next.
        LevelMetaData level = level_fixture::SmallLevel();
        c.change(level);
        const auto authoring = CheckLevel(level, 3, CheckScope::Authoring);
        ASSERT_FALSE(authoring.empty());
        // rfind with position 0 tests for a prefix: the field may go on with the cell's place on
        // the board, which the table above leaves out.
        EXPECT_EQ(authoring.front().field.rfind(c.field, 0), 0u) << authoring.front().Text();
        // The same level is checked again as the game would load it: a problem is expected there
        // exactly when the case says so.
        EXPECT_EQ(CheckLevel(level, 3, CheckScope::Load).empty(), !c.refusedAtLoad);
        // The shortcut must agree with the full list on its first entry, down to the wording.
        const std::optional<LevelProblem> first = FirstProblem(level, 3, CheckScope::Authoring);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->Text(), authoring.front().Text());
    }
}

TEST(LevelChecks, FirstProblemStopsAtTheFirstOfManyAndQuotesLittle) {
    LevelMetaData level = level_fixture::SmallLevel();
    // Five letters and 10000 more make the 10005 bytes that the message must state while quoting
    // little of the name itself.
    const std::string longName = "group" + std::string(10000, 'x');
    level.GroupList.resize(1000, level.GroupList[0]);
    for (GroupMetaData& group : level.GroupList)
        group.Name = longName;
    // The full check goes on through all 1000 bad groups, whereas FirstProblem below has to answer
    // with the first one and a text under 200 characters.
    EXPECT_EQ(CheckLevel(level, 1, CheckScope::Load).size(), 1000u);
    const std::optional<LevelProblem> first = FirstProblem(level, 1, CheckScope::Load);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->field, "GroupList[0].Name");
    EXPECT_LT(first->Text().size(), 200u) << first->Text();
    EXPECT_NE(first->Text().find("(10005 bytes)"), std::string::npos) << first->Text();
    EXPECT_FALSE(FirstProblem(level_fixture::SmallLevel(), 1, CheckScope::Load).has_value());
}

TEST(LevelChecks, TableSizeIsBoundedWhateverTheRowsHold) {
    // The largest allowed table with a matching cell count passes, so the limits themselves are
    // still allowed.
    EXPECT_FALSE(TableSizeProblem(kMaxBoardColumns, kMaxTableRows,
                                  std::size_t{kMaxBoardColumns} * kMaxTableRows)
                     .has_value());
    // The column count becomes size_t before the multiplication, because the product with INT_MAX
    // would overflow an int. With the cell count matching, the height is what must be named.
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

// The item at index 3 is anchored at its bottom-left cell and also covers 4 to its right and 0 and
// 1 above. Filling those three with 9 is what makes it legal.
TEST(LevelChecks, A2x2ItemWithItsThreeCellsEmptyPasses) {
    LevelMetaData level = level_fixture::SmallLevel();
    for (const int index : {0, 1, 4})
        SetTile(level, static_cast<std::size_t>(index), 9);
    SetTile(level, 3, 69);
    // Late enough for the can toss to have arrived.
    EXPECT_TRUE(CheckLevel(level, 450, CheckScope::Authoring).empty());
}

TEST(LevelChecks, MoveLimitFollowsTheExcludedLevels) {
    LevelMetaData level = level_fixture::SmallLevel();
    // Five moves in the file become 0 at level 250, which is refused, while level 249 keeps its 5.
    // With no level number given the same file passes.
    level.MoveCount = 5;
    EXPECT_TRUE(CheckLevel(level, 249, CheckScope::Load).empty());
    EXPECT_FALSE(CheckLevel(level, 250, CheckScope::Load).empty());
    EXPECT_TRUE(CheckLevel(level, std::nullopt, CheckScope::Load).empty());
}

TEST(LevelChecks, RowsAboveTheSeparatorDoNotCountTowardsTheBoard) {
    // Nine playable rows, the separator row and two predefined rows above it: 12 in the table.
    LevelMetaData level = level_fixture::SmallLevel();
    level.Height = 12;
    // Twelve rows of three cells. The cell at height 9, counted from 0 at the bottom, becomes the
    // separator, so heights 0 to 8 are the nine playable rows.
    level.CellList.assign(36, level.CellList[0]);
    level.CellList[static_cast<std::size_t>(level.CellIndex(0, 9))].TiledObject->Id = 10;
    EXPECT_EQ(PlayableRows(level), 9);
    EXPECT_TRUE(CheckLevel(level, 1, CheckScope::Load).empty());
    // With an ordinary tile in its place there is no separator, all 12 rows count as playable, and
    // the limit of 9 must be the one problem reported.
    level.CellList[static_cast<std::size_t>(level.CellIndex(0, 9))].TiledObject->Id = 1;
    EXPECT_EQ(PlayableRows(level), 12);
    const auto problems = CheckLevel(level, 1, CheckScope::Load);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].Text().find("at most 9"), std::string::npos) << problems[0].Text();
}

TEST(LevelChecks, ProblemTextNamesFieldValueAndReason) {
    LevelMetaData level = level_fixture::SmallLevel();
    // The level's own goal stays valid, so the unknown one is the single problem. This fixes the
    // form of a message: field, quoted value, reason.
    level.GoalList.push_back({.Name = "redcube", .Count = 1, .unknownFields = {}});
    const auto problems = CheckLevel(level, 1, CheckScope::Authoring);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(), "GoalList[1].Name \"redcube\": not a goal name");
}

// A board of `rows` (top row first, ids apart by spaces) with a refill of cubes 1 to 3.
LevelMetaData Board(std::initializer_list<std::string_view> rows) {
    // Groups, goals, stars and moves come from the small level; the cells and the size are
    // replaced.
    LevelMetaData level = level_fixture::SmallLevel();
    level.CellList.clear();
    level.Height = static_cast<std::int32_t>(rows.size());
    for (const std::string_view row : rows) {
        // The width starts again with each row, so the last row decides it. Rows of unequal length
        // would give a cell list that does not fit the size.
        level.Width = 0;
        std::size_t at = 0;
        while (at < row.size()) {
            // find gives npos after the last id, and min turns that into the end of the row. For
            // "1 65 2" the pieces are 0 to 1, 2 to 4 and 5 to 6, which makes 1, 65 and 2.
            const std::size_t end = std::min(row.find(' ', at), row.size());
            // An empty piece comes from doubled spaces and adds no cell.
            if (end > at) {
                CellMetaData cell;
                cell.TiledObject.emplace().Id = std::stoi(std::string(row.substr(at, end - at)));
                level.CellList.push_back(cell);
                ++level.Width;
            }
            at = end + 1;
        }
    }
    return level;
}

// Replaces the level's goals, each with a count of 1. Names are taken as given, so an unknown one
// reaches the check.
void Goals(LevelMetaData& level, std::initializer_list<std::string_view> names) {
    level.GoalList.clear();
    for (const std::string_view name : names)
        level.GoalList.push_back({.Name = std::string(name), .Count = 1, .unknownFields = {}});
}

struct ArrivalCase {
    const char* name;
    int levelNo;
    // Builds the board when the case runs, so each case starts from a level of its own.
    std::function<LevelMetaData()> make;
    const char* problem;  // the first problem's text; empty when the level passes
};

TEST(LevelChecks, AKindArrivesAtItsLevelOnItsTutorialsCellsAndEveryGoalHasASource) {
    // A plain row of nine cubes in yellow, red and blue, used to fill up boards that must reach a
    // tutorial's cells.
    const char* nine = "1 2 3 1 2 3 1 2 3";
    const ArrivalCase cases[] = {
        {"a crate one level early", 5,
         [] {
             return Board({"1 65 2", "2 1 3"});
         },
         "CellList[1].Id (board row 0, column 1) 65: level 5 is too early for a crate: it first "
         "appears at level 6"},
        {"a crate the level after", 7,
         [] {
             return Board({"1 65 2", "2 1 3"});
         },
         ""},
        {"a giant duck on its own level, which has no tutorial cells", 11,
         [] {
             // The giant duck at the bottom left covers four cells, and the other three hold 9, so
             // its shape is legal and the level number is the point of the case.
             return Board({"9 9 2", "121 9 3"});
         },
         ""},
        {"an oyster in a refill group", 240,
         [] {
             LevelMetaData level = Board({"1 2 3", "2 1 3"});
             level.GroupList[0].Items.push_back(
                 {.Id = 90, .Ratio = 1, .Properties = {}, .unknownFields = {}});
             return level;
         },
         "GroupList[0].Items[3].Id 90: level 240 is too early for an oyster: it first appears at "
         "level 241"},
        {"a frame as a cell property", 70,
         [] {
             // The kind is named by a property on a cube's tile here, not by a tile id, so the
             // arrival rule has to look there as well.
             LevelMetaData level = Board({"1 2 3", "2 1 3"});
             level.CellList[0].TiledObject->Properties.push_back({"Frame", "1", {}});
             return level;
         },
         "CellList[0].Properties (board row 0, column 0) \"Frame\": level 70 is too early for a "
         "frame: it first appears at level 71"},
        {"a bubble goal one level early", 14,
         [] {
             LevelMetaData level = Board({"1 2 3", "2 1 3"});
             level.CellList[0].BubbleCount = 1;
             Goals(level, {"redcubegoal", "bubblegoal"});
             return level;
         },
         "CellList[0].BubbleCount (board row 0, column 0) 1: level 14 is too early for a bubble: "
         "it first appears at level 15"},
        {"ducks where the tutorial points", 9,
         [&] {
             // The duck tutorial's cells lie at height 8, which on nine rows is the top one. Ducks
             // stand there in columns 1, 4 and 7.
             return Board({"1 41 2 1 41 2 1 41 2", nine, nine, nine, nine, nine, nine, nine, nine});
         },
         ""},
        {"a tutorial cell above the board", 9,
         [&] {
             // With two rows the heights run from 0 to 1, so the tutorial's first cell at height 8
             // does not exist.
             return Board({nine, nine});
         },
         "Height 2 (2 board rows): the duck tutorial's cell (1, 8) is off the board (rows 0 to 1)"},
        {"a tutorial cell right of the board", 61,
         [] {
             return Board({"92 92 92", "92 92 92"});
         },
         "Width 3: the metal crate tutorial's cell (3, 0) is off the board (columns 0 to 2)"},
        {"a tutorial cell that is a hole", 9,
         [&] {
             return Board({"1 0 2 1 41 2 1 41 2", nine, nine, nine, nine, nine, nine, nine, nine});
         },
         "CellList[1].Id (board row 0, column 1) 0: the duck tutorial's cell (1, 8) has no cell"},
        {"a tutorial cell holding a cube", 9,
         [&] {
             return Board({"1 41 2 1 3 2 1 41 2", nine, nine, nine, nine, nine, nine, nine, nine});
         },
         "CellList[4].Id (board row 0, column 4) 3: the duck tutorial's cell (4, 8) must hold a "
         "duck"},
        {"can tosses covering the tutorial's four blocks", 101,
         [] {
             // A can toss tile is the bottom-left cell of a 2 x 2 block. On eight rows, those in
             // list rows 2 and 6 stand at heights 5 and 1, and their cells to the right and above
             // count as covered by the can toss too.
             return Board({"1 2 3 1 2 3 1", "1 9 9 1 2 9 9", "1 69 9 1 2 69 9", "1 0 0 1 2 0 0",
                           "1 0 0 1 2 0 0", "1 9 9 1 2 9 9", "1 69 9 1 2 69 9", "1 0 0 1 2 0 0"});
         },
         ""},
        {"a can toss off one of the tutorial's blocks", 101,
         [] {
             // The bottom right can toss has moved one column left and covers columns 4 and 5. The
             // tutorial's cell (6, 1) is then a cube: list row 6, column 6 of seven columns, index
             // 6 * 7 + 6 = 48.
             return Board({"1 2 3 1 2 3 1", "1 9 9 1 2 9 9", "1 69 9 1 2 69 9", "1 0 0 1 2 0 0",
                           "1 0 0 1 2 0 0", "1 9 9 1 9 9 2", "1 69 9 1 69 9 2", "1 0 0 1 0 0 2"});
         },
         "CellList[48].Id (board row 6, column 6) 2: the can toss tutorial's cell (6, 1) must hold "
         "a can toss"},
        {"a goal nothing can meet", 3,
         [] {
             // The board and its refill give cubes 1 to 3, which include red but not orange, cube
             // 6. So the second goal is the one refused.
             LevelMetaData level = Board({"1 2 3", "2 1 3"});
             Goals(level, {"redcubegoal", "orangecubegoal"});
             return level;
         },
         "GoalList[1].Name \"orangecubegoal\": nothing of this kind can ever appear: none on the "
         "board, in a group, or thrown by a hat or a fish"},
        {"a cube goal met by the refill alone", 3,
         [] {
             // The board is all yellow, and blue can come from the refill's cube 3, which is
             // source enough.
             LevelMetaData level = Board({"1 1 1", "1 1 1"});
             Goals(level, {"bluecubegoal"});
             return level;
         },
         ""},
        {"bubbles thrown by a fish", 40,
         [] {
             // There is no bubble on the board; the fish, tile 93, counts as the source of them.
             LevelMetaData level = Board({"1 93 3", "2 1 3"});
             Goals(level, {"bubblegoal"});
             return level;
         },
         ""},
        {"carrots thrown by a hat", 330,
         [] {
             // Tile 103 is the magic hat, which counts as the carrots' source. The next case has
             // the same goal without the hat and must fail.
             LevelMetaData level = Board({"1 2 3", "2 103 3"});
             Goals(level, {"carrotgoal"});
             return level;
         },
         ""},
        {"carrots with no hat", 330,
         [] {
             LevelMetaData level = Board({"1 2 3", "2 1 3"});
             Goals(level, {"carrotgoal"});
             return level;
         },
         "GoalList[0].Name \"carrotgoal\": nothing of this kind can ever appear: none on the "
         "board, in a group, or thrown by a hat or a fish"},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelMetaData level = c.make();
        const std::vector<LevelProblem> problems =
            CheckLevel(level, c.levelNo, CheckScope::Authoring);
        if (std::string_view(c.problem).empty()) {
            // The message after << is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front().Text();
            continue;
        }
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().Text(), c.problem);
        // The game plays such a board all the same; a test board may show any kind anywhere.
        EXPECT_TRUE(CheckLevel(level, c.levelNo, CheckScope::Load).empty());
        const std::vector<LevelProblem> asTestBoard =
            CheckLevel(level, c.levelNo, CheckScope::TestBoard);
        // As a test board the arrival and tutorial problems must be gone. What may remain is a
        // goal without a source, whose message begins with "nothing".
        EXPECT_TRUE(asTestBoard.empty() || asTestBoard.front().message.starts_with("nothing"));
    }
}

// Each kind needs a level of its own, as the levels must rise strictly from row to row. Tutorial
// cells may use the largest board, nine by nine.
TEST(LevelChecks, TheArrivalTableRunsInLevelOrderWithTutorialCellsOnANineByNineBoard) {
    int previous = 0;
    for (const Introduction& row : Introductions()) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.level, previous);
        previous = row.level;
        // Compares addresses, so the lookup has to return this very row of the table. A kind
        // listed twice would fail at its second row.
        EXPECT_EQ(IntroductionOf(row.kind), &row);
        for (const CellPoint& cell : row.cells) {
            EXPECT_TRUE(cell.x >= 0 && cell.x < kMaxBoardColumns && cell.y >= 0 &&
                        cell.y < kMaxBoardRows);
        }
    }
    // Carrots have no row of their own and arrive with the hat that throws them. Cubes and rockets
    // have none either, so null means that no level is too early.
    EXPECT_EQ(IntroductionOf(ItemType::Carrot), IntroductionOf(ItemType::MagicHat));
    EXPECT_EQ(IntroductionOf(ItemType::SolidColor1), nullptr);
    EXPECT_EQ(IntroductionOf(ItemType::Rocket), nullptr);
}

}  // namespace
}  // namespace board
