/*
 * Exercises the level file reader by building level bytes in memory or in a temporary folder,
 * reading them and comparing status, message and level. ParseLevelBytes decodes bytes alone,
 * ReadLevelBytes also applies the load checks, and ReadLevelFile first finds the file under the
 * assets folder. Inputs come either from the writer or from the wire_bytes helpers, which can
 * spell out encodings the writer would not produce. The tests that use files point the
 * process-wide assets path at their own folder and reset it afterwards, since later tests look
 * files up through the same path.
 */
#include "board/levelfile/level_file_reader.h"

#include "board/levelfile/condition_text.h"
#include "board/levelfile/level_checks.h"
#include "board/levelfile/level_file_writer.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/random.h"
#include "level_fixture.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string>

namespace board {
namespace {

using namespace wire_bytes;

// Every message and field with a value that is not its default.
LevelMetaData FullLevel() {
    // The edits below index into this level, so SmallLevel must have at least three cells and an
    // object on the third one. The result is only parsed, not load-checked, so values such as a
    // goal count of -3 are fine here.
    LevelMetaData level = level_fixture::SmallLevel();
    level.Name = "Ünïcode level";
    level.GoalList.push_back({.Name = "BubbleGoal", .Count = -3, .unknownFields = {}});
    level.CellList[1].BubbleCount = 2;
    level.CellList[2].TiledObject->Ratio = 7;
    // Two properties share the key "Frame", so a reader that stored them as a map, or reordered
    // them, would fail the round trip.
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
    // A negative number, zero and the largest 32-bit value cover the ends of the varint encoding;
    // protobuf writes a negative int32 as ten bytes.
    level.Stars = {-1, 0, 2147483647};
    level.Tutorial =
        TutorialMetaData{.Level = 9, .Highlights = {4, 5}, .Text = "hi", .unknownFields = {}};
    return level;
}

TEST(LevelFileReader, WriterOutputReadsBackAsTheSameLevel) {
    const LevelMetaData level = FullLevel();
    const LevelReadResult result = ParseLevelBytes(WriteLevelBytes(level));
    // ASSERT rather than EXPECT: a failed read carries no level, and the next line dereferences
    // it.
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(*result.level, level);
}

TEST(LevelFileReader, ResourcePathPadsToFourDigitsAtLeast) {
    EXPECT_EQ(LevelResourcePath(7), "Stages/0007_stage");
    EXPECT_EQ(LevelResourcePath(12), "Stages/0012_stage");
    EXPECT_EQ(LevelResourcePath(450), "Stages/0450_stage");
    // The padding is a minimum width, so a five-digit number keeps all its digits.
    EXPECT_EQ(LevelResourcePath(10000), "Stages/10000_stage");
}

// Protobuf lets a repeated number field arrive as one length-delimited block (wire type 2) or as
// one tagged varint per value, and a reader has to append both forms in the order they come.
TEST(LevelFileReader, StarsReadPackedUnpackedOrMixed) {
    // 200 and 300 need two varint bytes each, so the block is five bytes long for three values;
    // counting bytes as values would show up here.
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
    // Field 2 appears twice, so Width ends as 5. The cell holds its object twice, first with Id 4
    // and then with Ratio 9; merging keeps both, while replacing the object would lose the Id.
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
    // The zero Ratio here and the zero in the cell below are spelled out on the wire, so the byte
    // comparison at the end also requires the writer to put out fields that hold zero.
    const std::string object = Int(1, 2) + Int(2, 0) + Len(9, "raw bytes");
    const std::string cell = Len(1, object) + Int(2, 0);
    const std::string unknownRoot = Int(10, 1) + Tag(11, 1) + std::string("12345678") +
                                    Len(12, "kept") + Tag(13, 3) + Int(1, 7) + Tag(13, 4) +
                                    Tag(14, 5) + std::string("abcd");
    // The order matters: the writer puts known fields first and the kept bytes last within each
    // message, so only input already laid out that way can come back identical.
    const std::string body = Len(1, "L") + Int(2, 1) + Int(3, 1) + Int(4, 30) + Len(5, goal) +
                             Len(6, cell) + unknownRoot;
    const std::string file = File(body);

    const LevelReadResult result = ParseLevelBytes(file);
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.level->Width, 1);  // the unknown fields change nothing known
    // The kept bytes include their tags and, for the group, its start and end markers, which is
    // why they can be compared with the raw input.
    EXPECT_EQ(result.level->unknownFields, unknownRoot);
    EXPECT_EQ(result.level->GoalList[0].unknownFields, Int(7, 42));
    EXPECT_EQ(WriteLevelBytes(*result.level), file);
}

TEST(LevelFileReader, BytesAfterTheMessageAreIgnored) {
    // The length prefix counts only the two bytes of the field, so the text after it lies outside
    // the message.
    const LevelReadResult result = ParseLevelBytes(File(Int(2, 3)) + "trailing junk");
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.level->Width, 3);
}

// One bad input and the status it must give; name only labels a failure in the test output.
struct MalformedCase {
    const char* name;
    std::string bytes;
    LevelReadStatus status;
};

TEST(LevelFileReader, MalformedInputGivesAClearErrorAndNoLevel) {
    // Inputs shorter than the four-byte length prefix come first, then lengths, varints, wire
    // types, text and groups. An input of no bytes has its own status, Empty, while one to three
    // bytes are Malformed. Examples: cutting a six-byte file to five leaves one body byte where
    // the prefix promises two, and the packed Stars end in 0x82, whose high bit announces a byte
    // that does not follow.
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
    // Field 6 is the cell, 1 its object and 2 the Ratio, sent as text instead of a varint. The
    // path in the message must include the index of the repeated cell.
    const LevelReadResult result = ParseLevelBytes(File(Len(6, Len(1, Len(2, "x")))));
    EXPECT_EQ(result.status, LevelReadStatus::Malformed);
    EXPECT_NE(result.message.find("LevelMetaData.CellList[0].TiledObject.Ratio"), std::string::npos)
        << result.message;
}

TEST(LevelFileReader, LoadChecksRefuseWithFailedCheck) {
    LevelMetaData level = level_fixture::SmallLevel();
    // The writer does not check the level, so a table one cell short still encodes and parses. The
    // refusal comes from the load checks, hence FailedCheck and not Malformed.
    level.CellList.pop_back();
    const LevelReadResult result = ReadLevelBytes(WriteLevelBytes(level), 1);
    EXPECT_EQ(result.status, LevelReadStatus::FailedCheck);
    EXPECT_NE(result.message.find("CellList"), std::string::npos) << result.message;
    EXPECT_TRUE(ReadLevelBytes(WriteLevelBytes(level_fixture::SmallLevel()), 1).IsOk());
}

TEST(LevelFileReader, ReadsTheFileOfALevelFromTheAssets) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("velmora_level_reader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Stages");
    engine::Paths::SetAssetsDir(dir);
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "Stages/0003_stage",
                                            WriteLevelBytes(level_fixture::SmallLevel())));
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "Stages/0004_stage", ""));

    // Level 3 has a proper file, level 4 an empty one and level 5 none, so the three outcomes stay
    // distinct.
    const LevelReadResult ok = ReadLevelFile(3);
    EXPECT_TRUE(ok.IsOk()) << ok.message;
    EXPECT_EQ(ReadLevelFile(4).status, LevelReadStatus::Empty);
    const LevelReadResult missing = ReadLevelFile(5);
    EXPECT_EQ(missing.status, LevelReadStatus::Missing);
    EXPECT_NE(missing.message.find("Stages/0005_stage"), std::string::npos);

    engine::Paths::Reset();
    std::filesystem::remove_all(dir);
}

// A temporary assets folder with a Stages folder, used by the reader while it lives.
class TemporaryAssets final {
public:
    // Creates Stages up front because Write puts its files there, then redirects the process-wide
    // assets path. Two living instances would compete for that path, and the first one destroyed
    // would reset it for both.
    explicit TemporaryAssets(const std::string& name)
        : _dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir / "Stages");
        engine::Paths::SetAssetsDir(_dir);
    }
    // The path is reset before the folder goes, so it does not point at a deleted folder. Passing
    // an error code makes a failed removal report there instead of throwing out of the destructor.
    ~TemporaryAssets() {
        engine::Paths::Reset();
        std::error_code error;
        std::filesystem::remove_all(_dir, error);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryAssets(const TemporaryAssets&) = delete;
    TemporaryAssets& operator=(const TemporaryAssets&) = delete;

    // Level `levelNo`'s file: `bytes`, then holes up to `size` bytes when that is more. The holes
    // take no disk space, so a file of gigabytes costs nothing to make.
    std::filesystem::path Write(int levelNo, const std::string& bytes, std::uintmax_t size = 0) {
        const std::filesystem::path path = _dir / LevelResourcePath(levelNo);
        EXPECT_TRUE(engine::WriteFileAtomically(path, bytes));
        // Only grows the file; with the default size of 0 it stays exactly as written.
        if (size > bytes.size()) std::filesystem::resize_file(path, size);
        return path;
    }

private:
    std::filesystem::path _dir;
};

// SmallLevel must already have a group. The new condition is that group's first, which is why the
// messages expected below say Conditions[0].
LevelMetaData WithCondition(std::string value) {
    LevelMetaData level = level_fixture::SmallLevel();
    level.GroupList[0].Conditions.push_back(
        {.key = "countofduck", .value = std::move(value), .unknownFields = {}});
    return level;
}

// Nine columns and a thousand rows, a separator row above the bottom one: one playable row, and
// every cell above it an empty record.
LevelMetaData TallTableAboveASeparator() {
    LevelMetaData level = level_fixture::SmallLevel();
    level.Width = kMaxBoardColumns;
    level.Height = 1000;
    // The 9 has to match kMaxBoardColumns. Otherwise the table would also have the wrong number of
    // cells, and the row limit would not be the only thing wrong with it.
    level.CellList.assign(std::size_t{9} * 1000, CellMetaData{});
    for (int x = 0; x < level.Width; ++x) {
        level.CellList[static_cast<std::size_t>(level.CellIndex(x, 0))].TiledObject.emplace().Id =
            1;
    }
    level.CellList[static_cast<std::size_t>(level.CellIndex(0, 1))].TiledObject.emplace().Id = 10;
    return level;
}

// Builds a length prefix by hand, most significant byte first, so that it can disagree with the
// bytes that follow. 10 becomes 00 00 00 0A and 0x80000000 becomes 80 00 00 00.
std::string BigEndian(std::uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>((n >> 16) & 0xFF),
            static_cast<char>((n >> 8) & 0xFF), static_cast<char>(n & 0xFF)};
}

struct HostileCase {
    const char* name;
    std::string bytes;
    std::uintmax_t size;  // with holes up to this size when above the bytes
    LevelReadStatus status;
    const char* says;  // part of the message: the field or the size it names
};

// Files a broken export or a tampered download could be: each is refused with a message that
// names what is wrong, without reading more than a level file can hold.
TEST(LevelFileReader, RefusesHostileFilesNamingTheField) {
    const std::string tall = WriteLevelBytes(TallTableAboveASeparator());
    // The table has to fit under the file size cap, or the size check would refuse it before the
    // row check is reached.
    ASSERT_LE(tall.size(), kMaxLevelFileBytes);
    // The 2 GiB file is 0x80000004 bytes, four for the prefix plus the 2^31 it announces, so
    // prefix and size agree and only the cap can refuse it. The file one byte over is 4 + (65536 -
    // 3) = 65537 bytes.
    const HostileCase cases[] = {
        {"condition of 26000 spaces", WriteLevelBytes(WithCondition("=" + std::string(26000, ' '))),
         0, LevelReadStatus::FailedCheck, "GroupList[0].Conditions[0].value"},
        {"condition of 26000 digits", WriteLevelBytes(WithCondition("=" + std::string(26000, '7'))),
         0, LevelReadStatus::FailedCheck, "longer than the 256 characters"},
        {"2 GiB with a length of 2^31", BigEndian(0x80000000u), 0x80000004u,
         LevelReadStatus::Malformed, "the file is 2147483652 bytes; level files are at most 65536"},
        {"small file with a length of 2^31", BigEndian(0x80000000u) + "abc", 0,
         LevelReadStatus::Malformed,
         "the length says 2147483648 bytes; a level message is at most"},
        {"one byte over the size cap", BigEndian(10) + std::string(kMaxLevelFileBytes - 3, '\0'), 0,
         LevelReadStatus::Malformed, "the file is 65537 bytes"},
        {"100 MB behind a valid level", WriteLevelBytes(level_fixture::SmallLevel()),
         std::uintmax_t{100} << 20, LevelReadStatus::Malformed, "the file is 104857600 bytes"},
        {"a thousand rows above a separator row", tall, 0, LevelReadStatus::FailedCheck,
         "Height 1000: cell tables have at most 100 rows"},
        {"more cells than the table holds", WriteLevelBytes([] {
             LevelMetaData level = level_fixture::SmallLevel();
             level.CellList.resize(10000);
             return level;
         }()),
         0, LevelReadStatus::FailedCheck, "CellList 10000 cells: Width x Height needs 6 cells"},
    };
    TemporaryAssets assets("velmora_hostile_levels");
    int levelNo = 0;
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own level number, so no case reads a file left by the one before.
        const std::filesystem::path path = assets.Write(++levelNo, c.bytes, c.size);
        const LevelReadResult result = ReadLevelFile(levelNo);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_FALSE(result.level.has_value());
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find(" more)"), std::string::npos) << result.message;
        // Size and length problems are found while parsing, so the call without load checks must
        // refuse them too. The FailedCheck cases are left out because their refusal comes from
        // those checks.
        if (c.status == LevelReadStatus::Malformed) {
            // levelc --dump reads files the same way.
            EXPECT_EQ(ParseLevelFile(path).status, LevelReadStatus::Malformed);
        }
    }
}

TEST(LevelFileReader, AFileAtTheSizeCapIsRead) {
    // A valid level padded with ignored bytes up to the cap exactly.
    std::string bytes = WriteLevelBytes(level_fixture::SmallLevel());
    // The prefix still gives the length of the level alone, so the padding counts towards the file
    // size but not the message.
    bytes.resize(kMaxLevelFileBytes, 'x');
    EXPECT_TRUE(ReadLevelBytes(bytes, 1).IsOk());
    // One "=", kMaxConditionTextLength - 2 spaces and one digit add up to exactly the limit, which
    // must still be accepted.
    const std::string atBound = "=" + std::string(kMaxConditionTextLength - 2, ' ') + "3";
    const LevelReadResult result = ReadLevelBytes(WriteLevelBytes(WithCondition(atBound)), 1);
    EXPECT_TRUE(result.IsOk()) << result.message;
}

TEST(LevelFileReader, EveryShippedLevelLoads) {
    // Returns to the default assets folder, so the levels read here are the real ones.
    engine::Paths::Reset();
    const std::filesystem::path stages = engine::Paths::Asset("Stages");
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(stages)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        int levelNo = 0;
        // Parses the leading digits in base ten, so "0012_stage" gives 12 and leaves end at
        // "_stage". Building a string_view from end works because the std::string is
        // null-terminated.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), levelNo);
        ASSERT_EQ(error, std::errc{});
        ASSERT_EQ(std::string_view(end), "_stage");
        const LevelReadResult result = ReadLevelFile(levelNo);
        EXPECT_TRUE(result.IsOk()) << result.message;
        ++loaded;
    }
    // Without a lower bound, an empty folder would pass with nothing loaded.
    EXPECT_GE(loaded, 10);
}

// Random bytes and mutations of a valid file: never a crash, and whatever parses writes out
// and reads back as the same level.
TEST(LevelFileReader, SurvivesRandomAndMutatedBytes) {
    // The fixed seed makes each run produce the same inputs, so a failure can be repeated.
    engine::SeededRandom random(1234);
    const std::string valid = WriteLevelBytes(FullLevel());
    int parsed = 0;
    for (int iteration = 0; iteration < 3000; ++iteration) {
        std::string bytes;
        if (iteration % 3 == 0) {
            const int size = random.Range(0, 64);
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<char>(random.Range(0, 256)));
            // About half of the longer random inputs trade their first four bytes for a correct
            // length prefix. Without this nearly all would fail on the length, and the field
            // parsing would hardly see random data.
            if (size >= 4 && random.Range(0, 2) == 0) bytes = File(bytes.substr(4));
        } else {
            bytes = valid;
            const int mutations = random.Range(1, 6);
            for (int m = 0; m < mutations; ++m) {
                // Used directly as an index, so the upper bound of Range must be exclusive. At
                // most five edits are made, so erasing cannot empty the much longer valid file.
                const int at = random.Range(0, static_cast<int>(bytes.size()));
                switch (random.Range(0, 4)) {
                    case 0:
                        bytes[at] = static_cast<char>(random.Range(0, 256));
                        break;
                    case 1:
                        // Flips a single bit, which turns a tag into a neighbouring field or wire
                        // type more often than a random byte would.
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
        // A level is present exactly when the read succeeded, for any input.
        ASSERT_EQ(result.IsOk(), result.level.has_value());
        if (!result.IsOk()) continue;
        ++parsed;
        // The level is compared, not the bytes: a mutated input may use an encoding the writer
        // does not reproduce, such as fields out of order.
        const LevelReadResult again = ParseLevelBytes(WriteLevelBytes(*result.level));
        ASSERT_TRUE(again.IsOk()) << again.message;
        ASSERT_EQ(*again.level, *result.level);
        (void)ReadLevelBytes(bytes, 1);
    }
    // Guards the round-trip check itself, which is skipped for inputs that fail to parse.
    EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace board
