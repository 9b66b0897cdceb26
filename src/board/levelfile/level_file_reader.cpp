/*
 * Turns the bytes of a level file into a LevelMetaData, or into a status and a message saying why
 * there is none. ParseMessage checks the length prefix and parses the protobuf message; ToModel
 * then converts that to the model. ReadLevelBytes adds the load checks on both sides of the
 * conversion, while ParseLevelBytes leaves them out. The two functions that open a file get their
 * bytes from ReadBounded first. A failing step hands back a finished LevelReadResult for its
 * callers to pass on, and nothing is kept between calls.
 */
#include "board/levelfile/level_file_reader.h"

#include "board/levelfile/level_checks.h"
#include "board/levelfile/wire_conversion.h"
#include "engine/storage/paths.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <variant>

namespace board {
namespace {

namespace wire = velmora::levelfile::wire;

constexpr std::size_t kLengthPrefixBytes = 4;
// The prefix counts toward the file limit, so a message may have at most 65536 - 4 = 65532 bytes.
constexpr std::size_t kMaxMessageBytes = kMaxLevelFileBytes - kLengthPrefixBytes;
static_assert(kMaxMessageBytes <= std::numeric_limits<int>::max(), "the library takes an int");
// Our messages nest four deep; the rest of the budget is for unknown groups.
constexpr int kMaxNesting = 16;

LevelReadResult Failure(LevelReadStatus status, std::string message) {
    return {.status = status, .level = std::nullopt, .message = std::move(message)};
}

std::string TooBig(std::uintmax_t size) {
    return fmt::format("the file is {} bytes; level files are at most {}", size,
                       kMaxLevelFileBytes);
}

// The message of a level file, or why there is none.
std::optional<LevelReadResult> ParseMessage(std::string_view bytes, wire::LevelMetaData& message) {
    if (bytes.empty()) return Failure(LevelReadStatus::Empty, "the file is empty");
    if (bytes.size() > kMaxLevelFileBytes) {
        return Failure(LevelReadStatus::Malformed, TooBig(bytes.size()));
    }
    if (bytes.size() < kLengthPrefixBytes) {
        return Failure(LevelReadStatus::Malformed,
                       fmt::format("{} bytes are too few for the 4-byte length", bytes.size()));
    }
    std::uint32_t length = 0;
    // The first byte is the most significant: 00 00 01 2C gives 1 * 256 + 44 = 300. Without the
    // cast, a byte of 0x80 or more would be sign-extended where char is signed and set all the
    // higher bits.
    for (std::size_t i = 0; i < kLengthPrefixBytes; ++i) {
        length = (length << 8) | static_cast<unsigned char>(bytes[i]);
    }
    // Tested before the comparison with the bytes at hand, so an absurd length is reported as over
    // the limit rather than as a short file.
    if (length > kMaxMessageBytes) {
        return Failure(LevelReadStatus::Malformed,
                       fmt::format("the length says {} bytes; a level message is at most {}",
                                   length, kMaxMessageBytes));
    }
    // Cannot wrap below zero, as at least four bytes are known to be there. A file of 10 bytes
    // leaves 6: a length of 7 is refused, while 5 passes and leaves the last byte unread.
    const std::size_t available = bytes.size() - kLengthPrefixBytes;
    if (length > available) {
        return Failure(LevelReadStatus::Malformed,
                       fmt::format("the length says {} bytes but {} follow", length, available));
    }

    // Reads the caller's buffer in place and ends after `length` bytes, so trailing bytes do not
    // reach the parser.
    google::protobuf::io::CodedInputStream input(
        reinterpret_cast<const std::uint8_t*>(bytes.data() + kLengthPrefixBytes),
        static_cast<int>(length));
    input.SetRecursionLimit(kMaxNesting);
    // A zero tag or a stray end-group stops the library early without failing: only a parse that
    // used up every byte of the message counts.
    if (!message.ParseFromCodedStream(&input) || !input.ConsumedEntireMessage()) {
        return Failure(LevelReadStatus::Malformed,
                       "the message is broken (a length past its end, a broken number, an "
                       "invalid field or wire type, or nesting deeper than " +
                           std::to_string(kMaxNesting) + ")");
    }
    // No result means success here: `message` is filled and the caller goes on.
    return std::nullopt;
}

LevelReadResult ToModel(const wire::LevelMetaData& message) {
    LevelMetaData level;
    // FromWire gives the text of its error, or nothing once `level` is filled.
    if (auto error = FromWire(message, level)) {
        return Failure(LevelReadStatus::Malformed, std::move(*error));
    }
    return {.status = LevelReadStatus::Ok, .level = std::move(level), .message = {}};
}

// At most kMaxLevelFileBytes + 1 bytes of the file (one more tells that it grew since its size was
// looked at), or why there are none. A file too big is refused by its size, unread.
std::variant<std::string, LevelReadResult> ReadBounded(const std::filesystem::path& path) {
    // Opened at the end, so that tellg gives the size before a byte is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Failure(LevelReadStatus::Missing, "no such level file");
    const std::streamoff size = in.tellg();
    if (size < 0) return Failure(LevelReadStatus::Missing, "the file cannot be read");
    if (static_cast<std::uintmax_t>(size) > kMaxLevelFileBytes) {
        return Failure(LevelReadStatus::Malformed, TooBig(static_cast<std::uintmax_t>(size)));
    }
    in.seekg(0);
    // Asking for one byte past the limit makes a file that grew after the size check come out as
    // 65537 bytes, which ParseMessage refuses, instead of a cut-off copy that might still parse.
    std::string bytes(kMaxLevelFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read with eofbit and failbit, which is the normal
    // case here; badbit is what marks a real read error.
    if (in.bad()) return Failure(LevelReadStatus::Missing, "the file cannot be read");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::string_view ToString(LevelReadStatus status) {
    switch (status) {
        case LevelReadStatus::Ok:
            return "ok";
        case LevelReadStatus::Missing:
            return "missing";
        case LevelReadStatus::Empty:
            return "empty";
        case LevelReadStatus::Malformed:
            return "malformed";
        case LevelReadStatus::FailedCheck:
            return "failed check";
    }
    // Reached for a value that is none of the enumerators. With no default label, compilers can
    // warn when a new status has no case.
    return "unknown";
}

std::string LevelResourcePath(int levelNo) {
    return fmt::format("Stages/{:04d}_stage", levelNo);
}

LevelReadResult ParseLevelBytes(std::string_view bytes) {
    wire::LevelMetaData message;
    if (auto failure = ParseMessage(bytes, message)) return std::move(*failure);
    return ToModel(message);
}

LevelReadResult ReadLevelBytes(std::string_view bytes, int levelNo) {
    wire::LevelMetaData message;
    if (auto failure = ParseMessage(bytes, message)) return std::move(*failure);
    // Before the model is built: a table too big is refused without copying its cells.
    if (auto problem = TableSizeProblem(message.width(), message.height(),
                                        static_cast<std::size_t>(message.celllist_size()))) {
        return Failure(LevelReadStatus::FailedCheck, problem->Text());
    }
    LevelReadResult result = ToModel(message);
    // A failed result holds no level, so it has to leave before the dereference below.
    if (!result.IsOk()) return result;
    if (auto problem = FirstProblem(*result.level, levelNo, CheckScope::Load)) {
        return Failure(LevelReadStatus::FailedCheck, problem->Text());
    }
    return result;
}

LevelReadResult ParseLevelFile(const std::filesystem::path& path) {
    auto bytes = ReadBounded(path);
    if (auto* failure = std::get_if<LevelReadResult>(&bytes)) return std::move(*failure);
    return ParseLevelBytes(std::get<std::string>(bytes));
}

LevelReadResult ReadLevelFile(int levelNo) {
    const std::string path = LevelResourcePath(levelNo);
    auto bytes = ReadBounded(engine::Paths::Asset(path));
    LevelReadResult result = std::holds_alternative<LevelReadResult>(bytes)
                                 ? std::move(std::get<LevelReadResult>(bytes))
                                 : ReadLevelBytes(std::get<std::string>(bytes), levelNo);
    // Success keeps its message empty; a failure reads like "Stages/0007_stage: the file is
    // empty".
    if (!result.IsOk()) result.message = path + ": " + result.message;
    return result;
}

}  // namespace board
