/*
 * Checks that level JSON is read into a LevelMetaData, written back as text, and refused with a
 * useful error when it is bad. One good source, kSource, feeds the reading test, the round trip
 * and the note test, so a change to it must be carried into the values they expect. The bad
 * sources sit in a table, and each must yield no level and an error that opens with the place of
 * the problem.
 */
#include "board/levelfile/level_json.h"

#include "board/levelfile/level_checks.h"

#include <gtest/gtest.h>

namespace board {
namespace {

constexpr const char* kSource = R"({
  "name": "Sample",
  "moves": 25,
  "stars": [100, 200, 300],
  "goals": [{"name": "redcubegoal", "count": 10}, {"name": "bubblegoal", "count": 2}],
  "board": [
    " 1 2  0",
    "21 9 10",
    " 3 3  2"
  ],
  "bubbles": [[0, 0], [1, 0, 2]],
  "frames": [[2, 0]],
  "properties": [{"cell": [0, 2], "key": "Note", "value": "x"}],
  "groups": [
    {"name": "group1", "ratio": 100, "perTurn": 2, "useForDrop": true, "dropInterval": 4,
     "dropColumns": [0, 2], "conditionAndIsUsed": true,
     "members": [{"id": 1, "ratio": 3}, {"id": 2, "frame": true}],
     "conditions": [{"key": "countofduck", "value": "<3"}]}
  ],
  "tutorial": {"level": 1, "highlights": [3, 4], "text": "Tap"}
})";

TEST(LevelJson, ReadsEveryPartOfTheSource) {
    const LevelJsonResult result = LevelFromJson(kSource);
    ASSERT_TRUE(result.level) << result.error;
    const LevelMetaData& level = *result.level;
    EXPECT_EQ(level.Width, 3);
    EXPECT_EQ(level.Height, 3);
    EXPECT_EQ(level.MoveCount, 25);
    ASSERT_EQ(level.CellList.size(), 9u);
    // With a width of 3, index 3 is the first tile of the second row, "21 9 10".
    EXPECT_EQ(level.CellList[3].TiledObject->Id, 21);  // top row first
    // The optional third number of a bubble entry is its count, so [1, 0, 2] puts 2 on cell (1,
    // 0).
    EXPECT_EQ(level.CellList[level.CellIndex(1, 0)].BubbleCount, 2);
    EXPECT_EQ(level.CellList[level.CellIndex(2, 0)].TiledObject->Properties,
              (std::vector<MapFieldEntry>{{"Frame", "1", {}}}));
    EXPECT_EQ(level.CellList[level.CellIndex(0, 2)].TiledObject->Properties[0].key, "Note");
    const GroupMetaData& group = level.GroupList.at(0);
    EXPECT_EQ(group.UseForDrop, 1);
    EXPECT_EQ(group.GeneratePerTurn, 2);
    EXPECT_EQ(group.DropPosList, (std::vector<std::int32_t>{0, 2}));
    // The short form "frame": true on a member becomes an ordinary property with the key Frame, as
    // the "frames" list does for cells.
    EXPECT_EQ(group.Items[1].Properties[0].key, "Frame");
    EXPECT_EQ(level.Tutorial->Text, "Tap");
}

TEST(LevelJson, DumpReadsBackAsTheSameLevel) {
    const LevelJsonResult source = LevelFromJson(kSource);
    ASSERT_TRUE(source.level) << source.error;
    const LevelJsonDump dump = LevelToJson(*source.level);
    // A note stands for something the text could not carry, so the comparison below can only hold
    // for a level that dumps without notes.
    EXPECT_TRUE(dump.notes.empty());
    const LevelJsonResult again = LevelFromJson(dump.text);
    ASSERT_TRUE(again.level) << again.error << "\n" << dump.text;
    EXPECT_EQ(*again.level, *source.level);
}

TEST(LevelJson, DumpNotesWhatItCannotShow) {
    LevelMetaData level = *LevelFromJson(kSource).level;
    level.unknownFields = "\x50\x01";
    EXPECT_EQ(LevelToJson(level).notes.size(), 1u);
}

struct JsonErrorCase {
    const char* name;
    const char* text;
    const char* error;
};

TEST(LevelJson, RefusesBadSourcesNamingTheKey) {
    // Each text breaks one rule and keeps the rest valid, so the error can have one cause. For
    // example, 3000000000 is an integer but exceeds the 32-bit maximum of 2147483647, and on a 1 x
    // 1 board the bubble at x = 1 is already past the only column, 0.
    const JsonErrorCase cases[] = {
        {"not json", "{", "not valid JSON"},
        {"unknown key", R"({"moves": 5, "board": ["1"], "mvoes": 3})",
         "level: unknown key \"mvoes\""},
        {"moves missing", R"({"board": ["1"]})", "moves: is missing"},
        {"moves as text", R"({"moves": "5", "board": ["1"]})", "moves: must be an integer"},
        {"moves too big", R"({"moves": 3000000000, "board": ["1"]})", "moves: is out of range"},
        {"board missing", R"({"moves": 5})", "board: is missing"},
        {"ragged board", R"({"moves": 5, "board": ["1 2", "1"]})", "board[1]: has 1 tiles"},
        {"letter in board", R"({"moves": 5, "board": ["1 x"]})",
         "board[0]: \"x\" is not a tile id"},
        {"bubble off board", R"({"moves": 5, "board": ["1"], "bubbles": [[1, 0]]})",
         "bubbles[0]: (1, 0) is off the board"},
        {"goal without count", R"({"moves": 5, "board": ["1"], "goals": [{"name": "x"}]})",
         "goals[0].count: is missing"},
        {"member key typo",
         R"({"moves": 5, "board": ["1"], "groups": [{"name": "group1", "members": [{"idd": 1}]}]})",
         "groups[0].members[0]: unknown key \"idd\""},
    };
    for (const JsonErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelJsonResult result = LevelFromJson(c.text);
        EXPECT_FALSE(result.level.has_value());
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the expected text and leaves its ending free.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
    }
}

}  // namespace
}  // namespace board
