#include "board/levelfile/level_file_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "board/levelfile/level_file_writer.h"
#include "engine/files.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "level_fixture.h"
#include "wire_bytes.h"

namespace board {
namespace {

using namespace wire_bytes;

// Every message and field with a value that is not its default.
LevelMetaData FullLevel() {
    LevelMetaData level = level_fixture::SmallLevel();
    level.Name = "Ünïcode level";
    level.GoalList.push_back({.Name = "BubbleGoal", .Count = -3, .unknownFields = {}});
    level.CellList[1].BubbleCount = 2;
    level.CellList[2].TiledObject->Ratio = 7;
    level.CellList[2].TiledObject->Properties = {{"Frame", "1", {}}, {"Frame", "0", {}}};
    GroupMetaData group;
    group.Name = "group11";
    group.Ratio = -4;
    group.ConditionAndIsUsed = true;
    group.GeneratePerTurn = 2;
    group.Items = {{.Id = 41, .Ratio = 0, .Properties = {{"Frame", "1", {}}}, .unknownFields = {}}};
    group.Conditions = {{"countofduck", "<3", {}}, {"CountOfDuck", ">= 1", {}}};
    group.DropInterval = 5;
    group.DropPosList = {0, 2, -1};
    group.UseForDrop = 2;
    level.GroupList.push_back(group);
    level.Stars = {-1, 0, 2147483647};
    level.Tutorial =
        TutorialMetaData{.Level = 9, .Highlights = {4, 5}, .Text = "hi", .unknownFields = {}};
    return level;
}

TEST(LevelFileReader, WriterOutputReadsBackAsTheSameLevel) {
    const LevelMetaData level = FullLevel();
    const LevelReadResult result = ParseLevelBytes(WriteLevelBytes(level));
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(*result.level, level);
}

TEST(LevelFileReader, ResourcePathPadsToFourDigitsAtLeast) {
    EXPECT_EQ(LevelResourcePath(7), "Stages/0007_stage");
    EXPECT_EQ(LevelResourcePath(12), "Stages/0012_stage");
    EXPECT_EQ(LevelResourcePath(450), "Stages/0450_stage");
    EXPECT_EQ(LevelResourcePath(10000), "Stages/10000_stage");
}

TEST(LevelFileReader, StarsReadPackedUnpackedOrMixed) {
    const std::string packed = Len(8, Varint(100) + Varint(200) + Varint(300));
    const std::string unpacked = Int(8, 100) + Int(8, 200) + Int(8, 300);
    const std::string mixed = Int(8, 100) + Len(8, Varint(200) + Varint(300));
    const std::string mixedOtherWay = Len(8, Varint(100) + Varint(200)) + Int(8, 300);
    for (const std::string& body : {packed, unpacked, mixed, mixedOtherWay}) {
        const LevelReadResult result = ParseLevelBytes(File(body));
        ASSERT_TRUE(result.IsOk()) << result.message;
        EXPECT_EQ(result.level->Stars, (std::vector<std::int32_t>{100, 200, 300}));
    }
}

TEST(LevelFileReader, LaterScalarWinsAndSubMessagesMerge) {
    const std::string body = Int(2, 3) + Int(2, 5) + Len(6, Len(1, Int(1, 4)) + Len(1, Int(2, 9)));
    const LevelReadResult result = ParseLevelBytes(File(body));
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.level->Width, 5);
    ASSERT_EQ(result.level->CellList.size(), 1u);
    EXPECT_EQ(result.level->CellList[0].TiledObject->Id, 4);
    EXPECT_EQ(result.level->CellList[0].TiledObject->Ratio, 9);
}

TEST(LevelFileReader, UnknownFieldsAreKeptAndWrittenAgainByteForByte) {
    // Known fields in number order, then fields no message defines: varint, fixed64,
    // length-delimited, group, fixed32; in the root and nested in a goal and a cell object.
    const std::string goal = Len(1, "redcubegoal") + Int(2, 5) + Int(7, 42);
    const std::string object = Int(1, 2) + Int(2, 0) + Len(9, "raw bytes");
    const std::string cell = Len(1, object) + Int(2, 0);
    const std::string unknownRoot = Int(10, 1) + Tag(11, 1) + std::string("12345678") +
                                    Len(12, "kept") + Tag(13, 3) + Int(1, 7) + Tag(13, 4) +
                                    Tag(14, 5) + std::string("abcd");
    const std::string body = Len(1, "L") + Int(2, 1) + Int(3, 1) + Int(4, 30) + Len(5, goal) +
                             Len(6, cell) + unknownRoot;
    const std::string file = File(body);

    const LevelReadResult result = ParseLevelBytes(file);
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.level->Width, 1);  // the unknown fields change nothing known
    EXPECT_EQ(result.level->unknownFields, unknownRoot);
    EXPECT_EQ(result.level->GoalList[0].unknownFields, Int(7, 42));
    EXPECT_EQ(WriteLevelBytes(*result.level), file);
}

TEST(LevelFileReader, BytesAfterTheMessageAreIgnored) {
    const LevelReadResult result = ParseLevelBytes(File(Int(2, 3)) + "trailing junk");
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.level->Width, 3);
}

struct MalformedCase {
    const char* name;
    std::string bytes;
    LevelReadStatus status;
};

TEST(LevelFileReader, MalformedInputGivesAClearErrorAndNoLevel) {
    const MalformedCase cases[] = {
        {"zero bytes", "", LevelReadStatus::Empty},
        {"one byte", std::string(1, '\0'), LevelReadStatus::Malformed},
        {"three bytes", std::string(3, '\0'), LevelReadStatus::Malformed},
        {"length past the end", File(Int(2, 3)).substr(0, 5), LevelReadStatus::Malformed},
        {"string length past the end", File(Tag(1, 2) + Varint(9) + "abc"),
         LevelReadStatus::Malformed},
        {"broken varint", File(Tag(2, 0) + "\xff\xff"), LevelReadStatus::Malformed},
        {"varint of eleven bytes", File(Tag(2, 0) + std::string(10, '\xff') + "\x01"),
         LevelReadStatus::Malformed},
        {"wrong wire type on Width", File(Len(2, "ab")), LevelReadStatus::Malformed},
        {"wrong wire type on Name", File(Int(1, 4)), LevelReadStatus::Malformed},
        {"wrong wire type on a nested Id", File(Len(6, Len(1, Len(1, "x")))),
         LevelReadStatus::Malformed},
        {"wrong wire type on a repeated message", File(Int(5, 1)), LevelReadStatus::Malformed},
        {"bad UTF-8 in Name", File(Len(1, "\xc3\x28")), LevelReadStatus::Malformed},
        {"overlong UTF-8 in a goal name", File(Len(5, Len(1, "\xc0\xaf"))),
         LevelReadStatus::Malformed},
        {"surrogate in a property value", File(Len(6, Len(1, Len(3, Len(2, "\xed\xa0\x80"))))),
         LevelReadStatus::Malformed},
        {"field number 0", File(Tag(0, 0) + Varint(1)), LevelReadStatus::Malformed},
        {"wire type 6", File(Tag(2, 6) + Varint(1)), LevelReadStatus::Malformed},
        {"wire type 7", File(Tag(2, 7) + Varint(1)), LevelReadStatus::Malformed},
        {"stray end group", File(Tag(20, 4)), LevelReadStatus::Malformed},
        {"unterminated group", File(Tag(20, 3) + Int(1, 1)), LevelReadStatus::Malformed},
        {"sub-message longer than its parent",
         File(Tag(5, 2) + Varint(3) + Tag(1, 2) + Varint(5) + "abc"), LevelReadStatus::Malformed},
        {"groups nested too deep", File(std::string(40, '\xa3') + std::string(40, '\xa4')),
         LevelReadStatus::Malformed},
        {"broken packed Stars", File(Len(8, "\x01\x82")), LevelReadStatus::Malformed},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelReadResult result = ParseLevelBytes(c.bytes);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_FALSE(result.level.has_value());
        EXPECT_FALSE(result.message.empty());
    }
}

TEST(LevelFileReader, WrongWireTypeNamesTheField) {
    const LevelReadResult result = ParseLevelBytes(File(Len(6, Len(1, Len(2, "x")))));
    EXPECT_EQ(result.status, LevelReadStatus::Malformed);
    EXPECT_NE(result.message.find("LevelMetaData.CellList[0].TiledObject.Ratio"), std::string::npos)
        << result.message;
}

TEST(LevelFileReader, LoadChecksRefuseWithFailedCheck) {
    LevelMetaData level = level_fixture::SmallLevel();
    level.CellList.pop_back();
    const LevelReadResult result = ReadLevelBytes(WriteLevelBytes(level), 1);
    EXPECT_EQ(result.status, LevelReadStatus::FailedCheck);
    EXPECT_NE(result.message.find("CellList"), std::string::npos) << result.message;
    EXPECT_TRUE(ReadLevelBytes(WriteLevelBytes(level_fixture::SmallLevel()), 1).IsOk());
}

TEST(LevelFileReader, ReadsTheFileOfALevelFromTheAssets) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("velmora_level_reader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Stages");
    engine::Paths::SetAssetsDir(dir);
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "Stages/0003_stage",
                                            WriteLevelBytes(level_fixture::SmallLevel())));
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "Stages/0004_stage", ""));

    const LevelReadResult ok = ReadLevelFile(3);
    EXPECT_TRUE(ok.IsOk()) << ok.message;
    EXPECT_EQ(ReadLevelFile(4).status, LevelReadStatus::Empty);
    const LevelReadResult missing = ReadLevelFile(5);
    EXPECT_EQ(missing.status, LevelReadStatus::Missing);
    EXPECT_NE(missing.message.find("Stages/0005_stage"), std::string::npos);

    engine::Paths::Reset();
    std::filesystem::remove_all(dir);
}

// Random bytes and mutations of a valid file: never a crash, and whatever parses writes out
// and reads back as the same level.
TEST(LevelFileReader, SurvivesRandomAndMutatedBytes) {
    engine::SeededRandom random(1234);
    const std::string valid = WriteLevelBytes(FullLevel());
    int parsed = 0;
    for (int iteration = 0; iteration < 3000; ++iteration) {
        std::string bytes;
        if (iteration % 3 == 0) {
            const int size = random.Range(0, 64);
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<char>(random.Range(0, 256)));
            if (size >= 4 && random.Range(0, 2) == 0) bytes = File(bytes.substr(4));
        } else {
            bytes = valid;
            const int mutations = random.Range(1, 6);
            for (int m = 0; m < mutations; ++m) {
                const int at = random.Range(0, static_cast<int>(bytes.size()));
                switch (random.Range(0, 4)) {
                    case 0:
                        bytes[at] = static_cast<char>(random.Range(0, 256));
                        break;
                    case 1:
                        bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Range(0, 8)));
                        break;
                    case 2:
                        bytes.erase(at, 1);
                        break;
                    default:
                        bytes.insert(bytes.begin() + at, static_cast<char>(random.Range(0, 256)));
                }
            }
        }
        const LevelReadResult result = ParseLevelBytes(bytes);
        ASSERT_EQ(result.IsOk(), result.level.has_value());
        if (!result.IsOk()) continue;
        ++parsed;
        const LevelReadResult again = ParseLevelBytes(WriteLevelBytes(*result.level));
        ASSERT_TRUE(again.IsOk()) << again.message;
        ASSERT_EQ(*again.level, *result.level);
        (void)ReadLevelBytes(bytes, 1);
    }
    EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace board
