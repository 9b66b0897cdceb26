/*
 * Copies a level between its protobuf messages and the plain structs, in both directions. FromWire
 * runs a Converter, which walks the message tree from the level down, carries a path for its error
 * texts and stops at the first record of the wrong type or text that is not UTF-8. ToWire walks
 * the structs the same way and reports no errors. Records with undefined field numbers travel as
 * serialized bytes in unknownFields: Common saves them while reading and Unknown puts them back
 * while writing.
 */
#include "board/levelfile/wire_conversion.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstdint>
#include <string_view>

namespace board {
namespace {

namespace wire = velmora::levelfile::wire;
namespace pb = google::protobuf;

// Gives the number the protobuf encoding uses for the record's type, for the error text in Common.
// 4 is missing because it marks the end of a group and is not a field of its own.
int WireTypeOf(const pb::UnknownField& field) {
    switch (field.type()) {
        case pb::UnknownField::TYPE_VARINT:
            return 0;
        case pb::UnknownField::TYPE_FIXED64:
            return 1;
        case pb::UnknownField::TYPE_LENGTH_DELIMITED:
            return 2;
        case pb::UnknownField::TYPE_GROUP:
            return 3;
        case pb::UnknownField::TYPE_FIXED32:
            return 5;
    }
    return -1;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Through unsigned char, since plain char may be signed and a byte such as 0xC3 would then
        // compare as negative.
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // 0xC0 and 0xC1 are left out of this range, as they could only begin overlong two-byte
            // forms. The overlong check further down therefore needs no case for extra == 1.
            extra = 1;
            point = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            point = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            point = lead & 0x07u;
        } else {
            return false;
        }
        // The lead and its extra bytes must fit in what is left. For E2 82 at the end, 2 bytes
        // remain and extra is 2, so it is refused before text[i + 2] is read.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            // Each continuation byte adds 6 bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            point = (point << 6) | (next & 0x3Fu);
        }
        // E0 80 80 comes to 0 and is overlong, ED A0 80 comes to 0xD800 and F4 90 80 80 to
        // 0x110000. Their lead bytes alone are valid, so only the finished value shows the error.
        const bool overlong = (extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000);
        if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

// The methods that return bool give false only after error is set, and their callers return at
// once, so error names the first problem met.
class Converter final {
public:
    std::optional<std::string> error;

    bool Level(const wire::LevelMetaData& in, LevelMetaData& out) {
        const std::string path = "LevelMetaData";
        if (!Common(in, path, out.unknownFields)) return false;
        if (!Text(in.name(), path + ".Name", out.Name)) return false;
        out.Width = in.width();
        out.Height = in.height();
        out.MoveCount = in.movecount();
        out.GoalList.resize(in.goallist_size());
        for (int i = 0; i < in.goallist_size(); ++i) {
            // The index goes into the path, so a bad name in the second goal reads
            // "LevelMetaData.GoalList[1].Name is not valid UTF-8".
            if (!Goal(in.goallist(i), Index(path + ".GoalList", i), out.GoalList[i])) return false;
        }
        out.CellList.resize(in.celllist_size());
        for (int i = 0; i < in.celllist_size(); ++i) {
            if (!Cell(in.celllist(i), Index(path + ".CellList", i), out.CellList[i])) return false;
        }
        out.GroupList.resize(in.grouplist_size());
        for (int i = 0; i < in.grouplist_size(); ++i) {
            if (!Group(in.grouplist(i), Index(path + ".GroupList", i), out.GroupList[i])) {
                return false;
            }
        }
        out.Stars.assign(in.stars().begin(), in.stars().end());
        // Presence is kept apart from content: a tutorial record without fields gives a set
        // optional holding defaults, a missing one leaves Tutorial unset, and ToWire writes the
        // two differently.
        if (in.has_tutorial()) {
            out.Tutorial.emplace();
            if (!Tutorial(in.tutorial(), path + ".Tutorial", *out.Tutorial)) return false;
        }
        return true;
    }

private:
    static std::string Index(const std::string& path, int i) {
        return fmt::format("{}[{}]", path, i);
    }

    // The unknown records of one message; a defined number among them had the wrong wire type.
    bool Common(const pb::Message& message, const std::string& path, std::string& unknownOut) {
        const pb::UnknownFieldSet& unknown = message.GetReflection()->GetUnknownFields(message);
        if (unknown.empty()) return true;
        const pb::Descriptor* descriptor = message.GetDescriptor();
        for (int i = 0; i < unknown.field_count(); ++i) {
            const pb::UnknownField& field = unknown.field(i);
            // The parser puts a record whose wire type does not match its field among the unknown
            // ones. Were that let through, the field would silently read as its default, so a
            // Width stored as a string ends here as an error.
            if (const pb::FieldDescriptor* known = descriptor->FindFieldByNumber(field.number())) {
                error =
                    fmt::format("{}.{} (field {}) has wire type {}, which does not fit its type",
                                path, known->name(), field.number(), WireTypeOf(field));
                return false;
            }
        }
        unknown.SerializeToString(&unknownOut);
        return true;
    }

    bool Text(const std::string& in, const std::string& path, std::string& out) {
        if (!IsValidUtf8(in)) {
            error = fmt::format("{} is not valid UTF-8", path);
            return false;
        }
        out = in;
        return true;
    }

    // && runs left to right and stops at the first failure, so a later check cannot overwrite the
    // error of an earlier one.
    bool Entry(const wire::MapFieldEntry& in, const std::string& path, MapFieldEntry& out) {
        return Common(in, path, out.unknownFields) && Text(in.key(), path + ".key", out.key) &&
               Text(in.value(), path + ".value", out.value);
    }

    bool Entries(const pb::RepeatedPtrField<wire::MapFieldEntry>& in, const std::string& path,
                 std::vector<MapFieldEntry>& out) {
        out.resize(in.size());
        for (int i = 0; i < in.size(); ++i) {
            if (!Entry(in.Get(i), Index(path, i), out[i])) return false;
        }
        return true;
    }

    // Serves both the object on a cell and the items of a group; the path tells which of them an
    // error is in.
    bool TiledObject(const wire::TiledObjectMetaData& in, const std::string& path,
                     TiledObjectMetaData& out) {
        if (!Common(in, path, out.unknownFields)) return false;
        out.Id = in.id();
        out.Ratio = in.ratio();
        return Entries(in.properties(), path + ".Properties", out.Properties);
    }

    bool Cell(const wire::CellMetaData& in, const std::string& path, CellMetaData& out) {
        if (!Common(in, path, out.unknownFields)) return false;
        out.BubbleCount = in.bubblecount();
        if (in.has_tiledobject()) {
            out.TiledObject.emplace();
            return TiledObject(in.tiledobject(), path + ".TiledObject", *out.TiledObject);
        }
        return true;
    }

    bool Group(const wire::GroupMetaData& in, const std::string& path, GroupMetaData& out) {
        if (!Common(in, path, out.unknownFields)) return false;
        if (!Text(in.name(), path + ".Name", out.Name)) return false;
        out.Ratio = in.ratio();
        out.ConditionAndIsUsed = in.conditionandisused();
        out.GeneratePerTurn = in.generateperturn();
        out.Items.resize(in.items_size());
        for (int i = 0; i < in.items_size(); ++i) {
            if (!TiledObject(in.items(i), Index(path + ".Items", i), out.Items[i])) return false;
        }
        if (!Entries(in.conditions(), path + ".Conditions", out.Conditions)) return false;
        out.DropInterval = in.dropinterval();
        out.DropPosList.assign(in.dropposlist().begin(), in.dropposlist().end());
        out.UseForDrop = in.usefordrop();
        return true;
    }

    bool Goal(const wire::GoalMetaData& in, const std::string& path, GoalMetaData& out) {
        if (!Common(in, path, out.unknownFields)) return false;
        out.Count = in.count();
        return Text(in.name(), path + ".Name", out.Name);
    }

    bool Tutorial(const wire::TutorialMetaData& in, const std::string& path,
                  TutorialMetaData& out) {
        if (!Common(in, path, out.unknownFields)) return false;
        out.Level = in.level();
        out.Highlights.assign(in.highlights().begin(), in.highlights().end());
        return Text(in.text(), path + ".Text", out.Text);
    }
};

void Unknown(const std::string& bytes, pb::Message& out) {
    if (bytes.empty()) return;
    // The bytes came from a parse of the same records, so they parse again.
    out.GetReflection()->MutableUnknownFields(&out)->ParseFromString(bytes);
}

void EntriesToWire(const std::vector<MapFieldEntry>& in,
                   pb::RepeatedPtrField<wire::MapFieldEntry>& out) {
    for (const MapFieldEntry& entry : in) {
        wire::MapFieldEntry& record = *out.Add();
        record.set_key(entry.key);
        record.set_value(entry.value);
        Unknown(entry.unknownFields, record);
    }
}

void TiledObjectToWire(const TiledObjectMetaData& in, wire::TiledObjectMetaData& out) {
    out.set_id(in.Id);
    out.set_ratio(in.Ratio);
    EntriesToWire(in.Properties, *out.mutable_properties());
    Unknown(in.unknownFields, out);
}

}  // namespace

// On an error, out stays filled up to the point of failure and should be dropped. It should also
// come in default constructed: an absent Tutorial or TiledObject, or an empty unknown set, does
// not clear what is already there.
std::optional<std::string> FromWire(const wire::LevelMetaData& in, LevelMetaData& out) {
    Converter converter;
    if (!converter.Level(in, out)) return converter.error;
    return std::nullopt;
}

// Every field is written, except DropInterval and UseForDrop when 0 and sub-messages that are
// absent; the library writes repeated integers unpacked and unknown records after the known ones.
void ToWire(const LevelMetaData& in, wire::LevelMetaData& out) {
    out.set_name(in.Name);
    out.set_width(in.Width);
    out.set_height(in.Height);
    out.set_movecount(in.MoveCount);
    // The add calls append, so out has to start empty or the lists would grow behind the old
    // entries.
    for (const GoalMetaData& goal : in.GoalList) {
        wire::GoalMetaData& record = *out.add_goallist();
        record.set_name(goal.Name);
        record.set_count(goal.Count);
        Unknown(goal.unknownFields, record);
    }
    for (const CellMetaData& cell : in.CellList) {
        wire::CellMetaData& record = *out.add_celllist();
        // mutable_tiledobject creates the sub-message on first use, so it is called only for a
        // cell that has an object. Otherwise a cell without one would read back as holding an
        // object with Id 0.
        if (cell.TiledObject) TiledObjectToWire(*cell.TiledObject, *record.mutable_tiledobject());
        record.set_bubblecount(cell.BubbleCount);
        Unknown(cell.unknownFields, record);
    }
    for (const GroupMetaData& group : in.GroupList) {
        wire::GroupMetaData& record = *out.add_grouplist();
        record.set_name(group.Name);
        record.set_ratio(group.Ratio);
        record.set_conditionandisused(group.ConditionAndIsUsed);
        record.set_generateperturn(group.GeneratePerTurn);
        for (const TiledObjectMetaData& item : group.Items) {
            TiledObjectToWire(item, *record.add_items());
        }
        EntriesToWire(group.Conditions, *record.mutable_conditions());
        // Left unset at 0, the field is absent from the output, and FromWire reads an absent field
        // as 0 again, so the value survives the round trip.
        if (group.DropInterval != 0) record.set_dropinterval(group.DropInterval);
        for (const std::int32_t column : group.DropPosList)
            record.add_dropposlist(column);
        if (group.UseForDrop != 0) record.set_usefordrop(group.UseForDrop);
        Unknown(group.unknownFields, record);
    }
    for (const std::int32_t star : in.Stars)
        out.add_stars(star);
    if (in.Tutorial) {
        wire::TutorialMetaData& record = *out.mutable_tutorial();
        record.set_level(in.Tutorial->Level);
        for (const std::int32_t cell : in.Tutorial->Highlights)
            record.add_highlights(cell);
        record.set_text(in.Tutorial->Text);
        Unknown(in.Tutorial->unknownFields, record);
    }
    Unknown(in.unknownFields, out);
}

}  // namespace board
