/*
 * Converts levels between JSON text and LevelMetaData, in both directions. LevelFromJson parses
 * the text and runs a JsonReader over it, which refuses unknown keys and wrong types and stops at
 * the first error, naming the path of the offending value. LevelToJson goes the other way and
 * writes even a level whose cells do not fit its size; cell data the JSON form cannot show, and
 * unknown fields, are reported in the dump's notes. Both directions share the shorthand for a lone
 * Frame property, and both list board rows in CellList order while positions count y from the
 * bottom row.
 */
#include "board/levelfile/level_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>

namespace board {
namespace {

using Json = nlohmann::ordered_json;

// A cell or group member whose one property is this pair is written in short, as a position in
// "frames" or as "frame": true. Reading and dumping use the same constants, so the short form
// turns back into the same property.
constexpr std::string_view kFrameKey = "Frame";
constexpr std::string_view kFrameValue = "1";

// Reads one JSON level; the first error stops it.
class JsonReader final {
public:
    // Set by Fail, and meaningful once Level has returned nothing. Callers pass a false straight
    // up, so no later error overwrites the first.
    std::string error;

    // Board has to come before Bubbles, Frames and CellProperties, since it sets the size that
    // Position checks against and creates the cells they write to. Of the root keys only moves and
    // board are required; the others may be absent and leave the model's defaults. On failure the
    // half-built level is dropped.
    std::optional<LevelMetaData> Level(const Json& root) {
        LevelMetaData level;
        if (!Object(root, "level",
                    {"name", "moves", "stars", "goals", "board", "bubbles", "frames", "properties",
                     "groups", "tutorial"})) {
            return std::nullopt;
        }
        if (!OptionalText(root, "name", "name", level.Name)) return std::nullopt;
        if (!RequiredInt(root, "moves", "moves", level.MoveCount)) return std::nullopt;
        if (!IntList(root, "stars", "stars", level.Stars)) return std::nullopt;
        if (!Goals(root, level)) return std::nullopt;
        if (!Board(root, level)) return std::nullopt;
        if (!Bubbles(root, level) || !Frames(root, level) || !CellProperties(root, level)) {
            return std::nullopt;
        }
        if (!Groups(root, level)) return std::nullopt;
        if (!Tutorial(root, level)) return std::nullopt;
        return level;
    }

private:
    // Returns false so that a check can record its error and give up in one statement. The text
    // comes out like "goals[1].count: is missing".
    bool Fail(const std::string& path, const std::string& message) {
        error = fmt::format("{}: {}", path, message);
        return false;
    }

    // A misspelled key is refused rather than ignored: "move" in the root gives `level: unknown
    // key "move"`. Absent keys pass; the Required readers catch those that matter.
    bool Object(const Json& value, const std::string& path,
                std::initializer_list<std::string_view> keys) {
        if (!value.is_object()) return Fail(path, "must be an object");
        for (const auto& [key, member] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                return Fail(path, fmt::format("unknown key \"{}\"", key));
            }
        }
        return true;
    }

    static const Json* Find(const Json& object, std::string_view key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // Takes whole numbers that fit 32 bits. A literal such as 3.0 is floating point to the JSON
    // library and is refused. `out` is written on success alone.
    bool Int(const Json& value, const std::string& path, std::int32_t& out) {
        if (!value.is_number_integer()) return Fail(path, "must be an integer");
        const auto number = value.get<std::int64_t>();
        // The library stores non-negative literals as unsigned 64-bit, and reading a huge one as
        // signed wraps: 18446744073709551615 becomes -1, which would pass the range test below.
        // The unsigned value is therefore compared first.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()}) {
            return Fail(path, "is out of range");
        }
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return Fail(path, "is out of range");
        }
        out = static_cast<std::int32_t>(number);
        return true;
    }

    // The lookup needs the bare key, while the error needs the full place, such as
    // "groups[0].members[2].id"; hence both parameters.
    bool RequiredInt(const Json& object, std::string_view key, const std::string& path,
                     std::int32_t& out) {
        const Json* value = Find(object, key);
        if (value == nullptr) return Fail(path, "is missing");
        return Int(*value, path, out);
    }

    // An absent key counts as success and leaves `out` untouched, so the default of the model's
    // field stands. A key present with null is refused as not an integer.
    bool OptionalInt(const Json& object, std::string_view key, const std::string& path,
                     std::int32_t& out) {
        const Json* value = Find(object, key);
        return value == nullptr || Int(*value, path, out);
    }

    bool OptionalText(const Json& object, std::string_view key, const std::string& path,
                      std::string& out) {
        const Json* value = Find(object, key);
        if (value == nullptr) return true;
        if (!value->is_string()) return Fail(path, "must be a string");
        out = value->get<std::string>();
        return true;
    }

    // Tests for presence first, because OptionalText would take an absent key as success. An empty
    // string counts as present.
    bool RequiredText(const Json& object, std::string_view key, const std::string& path,
                      std::string& out) {
        if (Find(object, key) == nullptr) return Fail(path, "is missing");
        return OptionalText(object, key, path, out);
    }

    // Appends to `out`, and treats an absent key like an empty list.
    bool IntList(const Json& object, std::string_view key, const std::string& path,
                 std::vector<std::int32_t>& out) {
        const Json* value = Find(object, key);
        if (value == nullptr) return true;
        if (!value->is_array()) return Fail(path, "must be a list of integers");
        for (std::size_t i = 0; i < value->size(); ++i) {
            std::int32_t number = 0;
            if (!Int((*value)[i], fmt::format("{}[{}]", path, i), number)) return false;
            out.push_back(number);
        }
        return true;
    }

    // A list under `key`, each element handed to `each` with its path.
    template <class Each>
    bool List(const Json& object, std::string_view key, const std::string& path, Each each) {
        // An absent list passes without a call to `each`. When `each` returns false it has already
        // recorded its own error, so the loop just stops.
        const Json* value = Find(object, key);
        if (value == nullptr) return true;
        if (!value->is_array()) return Fail(path, "must be a list");
        for (std::size_t i = 0; i < value->size(); ++i) {
            if (!each((*value)[i], fmt::format("{}[{}]", path, i))) return false;
        }
        return true;
    }

    // `keys` comes from the caller because a cell property allows "cell" beside key and value.
    // That extra key is let through here but not read; CellProperties looks it up itself.
    bool Entry(const Json& value, const std::string& path,
               std::initializer_list<std::string_view> keys, MapFieldEntry& out) {
        return Object(value, path, keys) && RequiredText(value, "key", path + ".key", out.key) &&
               RequiredText(value, "value", path + ".value", out.value);
    }

    bool Goals(const Json& root, LevelMetaData& level) {
        return List(root, "goals", "goals", [&](const Json& value, const std::string& path) {
            GoalMetaData goal;
            if (!Object(value, path, {"name", "count"}) ||
                !RequiredText(value, "name", path + ".name", goal.Name) ||
                !RequiredInt(value, "count", path + ".count", goal.Count)) {
                return false;
            }
            level.GoalList.push_back(std::move(goal));
            return true;
        });
    }

    bool Board(const Json& root, LevelMetaData& level) {
        const Json* rows = Find(root, "board");
        if (rows == nullptr) return Fail("board", "is missing");
        if (!rows->is_array() || rows->empty()) return Fail("board", "must be a list of rows");
        // Rows are gathered first, so that they are known to agree in width before a cell is made.
        std::vector<std::vector<std::int32_t>> table;
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const std::string path = fmt::format("board[{}]", r);
            if (!(*rows)[r].is_string()) return Fail(path, "must be a string of tile ids");
            std::istringstream tokens((*rows)[r].get<std::string>());
            std::vector<std::int32_t> row;
            std::string token;
            // Splits at any whitespace, so rows may be padded to line up: "  5 100" gives the ids
            // 5 and 100.
            while (tokens >> token) {
                std::int32_t id = 0;
                const char* end = token.data() + token.size();
                const auto [stop, failure] = std::from_chars(token.data(), end, id);
                // from_chars stops at the first character it cannot use, so "12a" parses as 12
                // with `stop` short of the end, and a number too big for 32 bits comes back as a
                // failure. Both are refused, as is a leading plus sign.
                if (failure != std::errc{} || stop != end) {
                    return Fail(path, fmt::format("\"{}\" is not a tile id", token));
                }
                row.push_back(id);
            }
            // Refusing blank rows guarantees a table at least one column wide.
            if (row.empty()) return Fail(path, "is empty");
            if (!table.empty() && row.size() != table.front().size()) {
                return Fail(path, fmt::format("has {} tiles, the first row {}", row.size(),
                                              table.front().size()));
            }
            table.push_back(std::move(row));
        }
        level.Width = static_cast<std::int32_t>(table.front().size());
        level.Height = static_cast<std::int32_t>(table.size());
        // Cells go in row by row, in the order of the strings: with a width of 9, the third tile
        // of the second row lands at index 9 + 2 = 11. Each cell gets a tiled object, which Frames
        // and CellProperties rely on when they dereference it without a test.
        for (const auto& row : table) {
            for (const std::int32_t id : row) {
                CellMetaData cell;
                cell.TiledObject.emplace().Id = id;
                level.CellList.push_back(std::move(cell));
            }
        }
        return true;
    }

    // [x, y] (and more numbers when `extra` allows), x from the left, y from the bottom row.
    bool Position(const Json& value, const std::string& path, const LevelMetaData& level,
                  std::size_t extra, std::vector<std::int32_t>& out) {
        // `extra` is how many optional numbers may follow x and y: 1 for bubbles, 0 elsewhere. A
        // third number has to fit 32 bits but gets no other range check.
        if (!value.is_array() || value.size() < 2 || value.size() > 2 + extra) {
            return Fail(path, extra == 0 ? "must be [x, y]" : "must be [x, y] or [x, y, count]");
        }
        out.assign(value.size(), 0);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!Int(value[i], fmt::format("{}[{}]", path, i), out[i])) return false;
        }
        // Uses the size Board has set, which keeps the CellAt call that follows inside CellList.
        // On a table 9 wide and 10 high, x runs from 0 to 8 and y from 0 to 9.
        if (out[0] < 0 || out[0] >= level.Width || out[1] < 0 || out[1] >= level.Height) {
            return Fail(path, fmt::format("({}, {}) is off the board", out[0], out[1]));
        }
        return true;
    }

    // Precondition: Position has accepted x and y, as the vector access has no bounds check of its
    // own.
    CellMetaData& CellAt(LevelMetaData& level, int x, int y) {
        return level.CellList[static_cast<std::size_t>(level.CellIndex(x, y))];
    }

    bool Bubbles(const Json& root, LevelMetaData& level) {
        return List(root, "bubbles", "bubbles", [&](const Json& value, const std::string& path) {
            std::vector<std::int32_t> at;
            if (!Position(value, path, level, 1, at)) return false;
            // [3, 0] sets the count to 1 and [3, 0, 2] sets it to 2. For a position listed twice
            // the last count wins, because this assigns.
            CellAt(level, at[0], at[1]).BubbleCount = at.size() == 3 ? at[2] : 1;
            return true;
        });
    }

    bool Frames(const Json& root, LevelMetaData& level) {
        return List(root, "frames", "frames", [&](const Json& value, const std::string& path) {
            std::vector<std::int32_t> at;
            if (!Position(value, path, level, 0, at)) return false;
            // Unlike a bubble count this appends, so a cell listed twice gets two Frame entries.
            CellAt(level, at[0], at[1])
                .TiledObject->Properties.push_back(
                    {std::string(kFrameKey), std::string(kFrameValue), {}});
            return true;
        });
    }

    bool CellProperties(const Json& root, LevelMetaData& level) {
        return List(
            root, "properties", "properties", [&](const Json& value, const std::string& path) {
                MapFieldEntry entry;
                if (!Entry(value, path, {"cell", "key", "value"}, entry)) return false;
                const Json* cell = Find(value, "cell");
                if (cell == nullptr) return Fail(path + ".cell", "is missing");
                std::vector<std::int32_t> at;
                if (!Position(*cell, path + ".cell", level, 0, at)) return false;
                // Goes after whatever Frames has put on the cell: a cell named in both lists
                // carries its Frame entry first.
                CellAt(level, at[0], at[1]).TiledObject->Properties.push_back(std::move(entry));
                return true;
            });
    }

    bool Member(const Json& value, const std::string& path, TiledObjectMetaData& out) {
        if (!Object(value, path, {"id", "ratio", "frame", "properties"}) ||
            !RequiredInt(value, "id", path + ".id", out.Id) ||
            !OptionalInt(value, "ratio", path + ".ratio", out.Ratio)) {
            return false;
        }
        // `false` means the same as leaving the key out. For true, the Frame entry comes first and
        // the entries from "properties" are added after it.
        if (const Json* frame = Find(value, "frame")) {
            if (!frame->is_boolean()) return Fail(path + ".frame", "must be true or false");
            if (frame->get<bool>()) {
                out.Properties.push_back({std::string(kFrameKey), std::string(kFrameValue), {}});
            }
        }
        return List(value, "properties", path + ".properties",
                    [&](const Json& entry, const std::string& at) {
                        return Entry(entry, at, {"key", "value"}, out.Properties.emplace_back());
                    });
    }

    bool Groups(const Json& root, LevelMetaData& level) {
        return List(root, "groups", "groups", [&](const Json& value, const std::string& path) {
            // Filled in place. The reference stays valid through the callback because GroupList
            // does not grow again until the next element.
            GroupMetaData& group = level.GroupList.emplace_back();
            if (!Object(value, path,
                        {"name", "ratio", "perTurn", "useForDrop", "dropInterval", "dropColumns",
                         "conditionAndIsUsed", "members", "conditions"}) ||
                !RequiredText(value, "name", path + ".name", group.Name) ||
                !OptionalInt(value, "ratio", path + ".ratio", group.Ratio) ||
                !OptionalInt(value, "perTurn", path + ".perTurn", group.GeneratePerTurn) ||
                !OptionalInt(value, "dropInterval", path + ".dropInterval", group.DropInterval) ||
                !IntList(value, "dropColumns", path + ".dropColumns", group.DropPosList)) {
                return false;
            }
            if (const Json* drop = Find(value, "useForDrop")) {
                // Takes true and false as 1 and 0, and also a plain integer, which is the form
                // LevelToJson writes, so a value such as 2 survives a dump and a read.
                if (drop->is_boolean()) {
                    group.UseForDrop = drop->get<bool>() ? 1 : 0;
                } else if (!Int(*drop, path + ".useForDrop", group.UseForDrop)) {
                    return false;
                }
            }
            if (const Json* used = Find(value, "conditionAndIsUsed")) {
                if (!used->is_boolean()) {
                    return Fail(path + ".conditionAndIsUsed", "must be true or false");
                }
                group.ConditionAndIsUsed = used->get<bool>();
            }
            return List(value, "members", path + ".members",
                        [&](const Json& member, const std::string& at) {
                            return Member(member, at, group.Items.emplace_back());
                        }) &&
                   List(value, "conditions", path + ".conditions",
                        [&](const Json& entry, const std::string& at) {
                            return Entry(entry, at, {"key", "value"},
                                         group.Conditions.emplace_back());
                        });
        });
    }

    bool Tutorial(const Json& root, LevelMetaData& level) {
        const Json* value = Find(root, "tutorial");
        if (value == nullptr) return true;
        // Created as soon as the key exists: an empty object gives a tutorial with default fields,
        // which is not the same as no tutorial.
        TutorialMetaData& tutorial = level.Tutorial.emplace();
        return Object(*value, "tutorial", {"level", "highlights", "text"}) &&
               OptionalInt(*value, "level", "tutorial.level", tutorial.Level) &&
               IntList(*value, "highlights", "tutorial.highlights", tutorial.Highlights) &&
               OptionalText(*value, "text", "tutorial.text", tutorial.Text);
    }
};

// Decides whether the short form can stand for the whole list. Two entries, another value or kept
// unknown bytes make the callers write the entries out in full.
bool IsOnlyFrame(const std::vector<MapFieldEntry>& properties) {
    return properties.size() == 1 && properties.front().key == kFrameKey &&
           properties.front().value == kFrameValue && properties.front().unknownFields.empty();
}

Json EntryJson(const MapFieldEntry& entry) {
    Json json = Json::object();
    json["key"] = entry.key;
    json["value"] = entry.value;
    return json;
}

// Counts the kept unknown bytes of a message and its children, for the dump's note.
std::size_t UnknownBytes(const TiledObjectMetaData& object) {
    std::size_t bytes = object.unknownFields.size();
    for (const MapFieldEntry& entry : object.Properties)
        bytes += entry.unknownFields.size();
    return bytes;
}

// Adds the bytes kept by goals, cells, groups with their members and conditions, and the tutorial
// to the level's own. A kind of record left out of this walk would be left out of the note in
// LevelToJson too.
std::size_t UnknownBytes(const LevelMetaData& level) {
    std::size_t bytes = level.unknownFields.size();
    for (const GoalMetaData& goal : level.GoalList)
        bytes += goal.unknownFields.size();
    for (const CellMetaData& cell : level.CellList) {
        bytes += cell.unknownFields.size();
        if (cell.TiledObject) bytes += UnknownBytes(*cell.TiledObject);
    }
    for (const GroupMetaData& group : level.GroupList) {
        bytes += group.unknownFields.size();
        for (const TiledObjectMetaData& item : group.Items)
            bytes += UnknownBytes(item);
        for (const MapFieldEntry& entry : group.Conditions)
            bytes += entry.unknownFields.size();
    }
    if (level.Tutorial) bytes += level.Tutorial->unknownFields.size();
    return bytes;
}

Json BoardRows(const LevelMetaData& level, LevelJsonDump& dump) {
    Json rows = Json::array();
    // The product is taken in 64 bits, since a file can state 100000 x 100000, which overflows an
    // int. The empty array returned here also tells LevelToJson not to look up cells by position.
    if (level.Width < 1 || level.Height < 1 ||
        static_cast<std::int64_t>(level.CellList.size()) !=
            std::int64_t{level.Width} * level.Height) {
        dump.notes.push_back(fmt::format("{} cells do not make a {} x {} table; board left empty",
                                         level.CellList.size(), level.Width, level.Height));
        return rows;
    }
    // Length of the longest id as text, minus sign included, so that columns line up: ids 5 and
    // 100 give 3, and the row reads "  5 100".
    std::size_t width = 1;
    for (const CellMetaData& cell : level.CellList) {
        const std::int32_t id = cell.TiledObject ? cell.TiledObject->Id : 0;
        width = std::max(width, std::to_string(id).size());
    }
    for (int r = 0; r < level.Height; ++r) {
        std::string row;
        for (int x = 0; x < level.Width; ++x) {
            const CellMetaData& cell =
                level.CellList[static_cast<std::size_t>(r) * level.Width + x];
            // A cell with no object appears as 0, which reading back turns into a cell that has an
            // object with id 0. LevelToJson adds a note for each such cell.
            const std::int32_t id = cell.TiledObject ? cell.TiledObject->Id : 0;
            if (x > 0) row += ' ';
            row += fmt::format("{:>{}}", id, width);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

LevelJsonResult LevelFromJson(std::string_view text) {
    // With exceptions off, bad syntax yields a discarded value, which the next line tests for.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return {std::nullopt, "not valid JSON"};
    JsonReader reader;
    std::optional<LevelMetaData> level = reader.Level(root);
    if (!level) return {std::nullopt, reader.error};
    return {std::move(level), {}};
}

LevelJsonDump LevelToJson(const LevelMetaData& level) {
    LevelJsonDump dump;
    // The ordered JSON type keeps keys as they were first assigned, so the order of the statements
    // below is the order in the text.
    Json root = Json::object();
    root["name"] = level.Name;
    root["moves"] = level.MoveCount;
    root["stars"] = level.Stars;
    Json goals = Json::array();
    for (const GoalMetaData& goal : level.GoalList) {
        // Pairs that start with a string make the library build an object here, whereas Json{x, y}
        // below builds an array of two numbers.
        goals.push_back(Json{{"name", goal.Name}, {"count", goal.Count}});
    }
    root["goals"] = goals;
    root["board"] = BoardRows(level, dump);

    Json bubbles = Json::array();
    Json frames = Json::array();
    Json properties = Json::array();
    // An empty board means the cell count did not match the size, so indexing CellList by position
    // could run past its end. Such a dump cannot be read back, as Board refuses an empty list of
    // rows.
    if (!root["board"].empty()) {
        for (int y = level.Height - 1; y >= 0; --y) {
            for (int x = 0; x < level.Width; ++x) {
                const CellMetaData& cell =
                    level.CellList[static_cast<std::size_t>(level.CellIndex(x, y))];
                // The mirror of Bubbles: 1 takes the short form, 0 is left out, and anything else,
                // negative included, is written as a third number. This comes before the object
                // test, so a cell without an object still shows its count.
                if (cell.BubbleCount == 1) bubbles.push_back(Json{x, y});
                if (cell.BubbleCount != 0 && cell.BubbleCount != 1) {
                    bubbles.push_back(Json{x, y, cell.BubbleCount});
                }
                if (!cell.TiledObject) {
                    dump.notes.push_back(
                        fmt::format("cell ({}, {}) has no object; shown as 0", x, y));
                    continue;
                }
                // The JSON form has a ratio for group members but no key for that of a cell, so
                // the value is put in a note.
                if (cell.TiledObject->Ratio != 0) {
                    dump.notes.push_back(fmt::format("cell ({}, {}) has ratio {}, not shown", x, y,
                                                     cell.TiledObject->Ratio));
                }
                // The `continue` keeps the entry from being listed under "properties" as well,
                // which would give the cell two Frame entries on reading back.
                if (IsOnlyFrame(cell.TiledObject->Properties)) {
                    frames.push_back(Json{x, y});
                    continue;
                }
                for (const MapFieldEntry& entry : cell.TiledObject->Properties) {
                    Json json = Json::object();
                    json["cell"] = Json{x, y};
                    json["key"] = entry.key;
                    json["value"] = entry.value;
                    properties.push_back(json);
                }
            }
        }
    }
    // Left out when empty, which LevelFromJson reads the same as an empty list.
    if (!bubbles.empty()) root["bubbles"] = bubbles;
    if (!frames.empty()) root["frames"] = frames;
    if (!properties.empty()) root["properties"] = properties;

    Json groups = Json::array();
    for (const GroupMetaData& group : level.GroupList) {
        Json json = Json::object();
        json["name"] = group.Name;
        json["ratio"] = group.Ratio;
        json["perTurn"] = group.GeneratePerTurn;
        json["useForDrop"] = group.UseForDrop;
        // Zero, empty and false are left out from here on, while ratio, perTurn and useForDrop
        // above appear even at 0.
        if (group.DropInterval != 0) json["dropInterval"] = group.DropInterval;
        if (!group.DropPosList.empty()) json["dropColumns"] = group.DropPosList;
        if (group.ConditionAndIsUsed) json["conditionAndIsUsed"] = true;
        Json members = Json::array();
        for (const TiledObjectMetaData& item : group.Items) {
            Json member = Json::object();
            member["id"] = item.Id;
            member["ratio"] = item.Ratio;
            // A member with Frame and a second entry lists both under "properties" and gets no
            // "frame" key, so the frame is not added twice on reading back.
            if (IsOnlyFrame(item.Properties)) {
                member["frame"] = true;
            } else if (!item.Properties.empty()) {
                Json entries = Json::array();
                for (const MapFieldEntry& entry : item.Properties)
                    entries.push_back(EntryJson(entry));
                member["properties"] = entries;
            }
            members.push_back(member);
        }
        json["members"] = members;
        if (!group.Conditions.empty()) {
            Json conditions = Json::array();
            for (const MapFieldEntry& entry : group.Conditions)
                conditions.push_back(EntryJson(entry));
            json["conditions"] = conditions;
        }
        groups.push_back(json);
    }
    root["groups"] = groups;
    // Written even if its fields are empty, so that having a tutorial survives the round trip.
    if (level.Tutorial) {
        Json tutorial = Json::object();
        tutorial["level"] = level.Tutorial->Level;
        tutorial["highlights"] = level.Tutorial->Highlights;
        tutorial["text"] = level.Tutorial->Text;
        root["tutorial"] = tutorial;
    }
    // The bytes themselves are not in the text, so a level rebuilt from this dump lacks them.
    if (const std::size_t unknown = UnknownBytes(level); unknown > 0) {
        dump.notes.push_back(
            fmt::format("{} bytes of fields this build does not know, not shown", unknown));
    }
    // Text from a level may hold bytes that are not valid UTF-8. The library's default handler
    // throws on them; this one writes the replacement character instead, so such text does not
    // come back as it was.
    dump.text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    return dump;
}

}  // namespace board
