#include "board/levelfile/level_file_reader.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>

#include <cstdint>

#include "board/levelfile/level_checks.h"
#include "board/levelfile/wire_conversion.h"
#include "engine/files.h"
#include "engine/paths.h"

namespace board {
namespace {

constexpr std::size_t kLengthPrefixBytes = 4;
// Our messages nest four deep; the rest of the budget is for unknown groups.
constexpr int kMaxNesting = 16;

LevelReadResult Failure(LevelReadStatus status, std::string message) {
    return {.status = status, .level = std::nullopt, .message = std::move(message)};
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
    return "unknown";
}

std::string LevelResourcePath(int levelNo) {
    return fmt::format("Stages/{:04d}_stage", levelNo);
}

LevelReadResult ParseLevelBytes(std::string_view bytes) {
    if (bytes.empty()) return Failure(LevelReadStatus::Empty, "the file is empty");
    if (bytes.size() < kLengthPrefixBytes) {
        return Failure(LevelReadStatus::Malformed,
                       fmt::format("{} bytes are too few for the 4-byte length", bytes.size()));
    }
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthPrefixBytes; ++i) {
        length = (length << 8) | static_cast<unsigned char>(bytes[i]);
    }
    const std::size_t available = bytes.size() - kLengthPrefixBytes;
    if (length > available) {
        return Failure(LevelReadStatus::Malformed,
                       fmt::format("the length says {} bytes but {} follow", length, available));
    }

    velmora::levelfile::wire::LevelMetaData message;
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
    LevelMetaData level;
    if (auto error = FromWire(message, level)) {
        return Failure(LevelReadStatus::Malformed, std::move(*error));
    }
    return {.status = LevelReadStatus::Ok, .level = std::move(level), .message = {}};
}

LevelReadResult ReadLevelBytes(std::string_view bytes, int levelNo) {
    LevelReadResult result = ParseLevelBytes(bytes);
    if (!result.IsOk()) return result;
    const std::vector<LevelProblem> problems = CheckLevel(*result.level, levelNo, CheckScope::Load);
    if (problems.empty()) return result;
    std::string message = problems.front().Text();
    if (problems.size() > 1) message += fmt::format(" (and {} more)", problems.size() - 1);
    return Failure(LevelReadStatus::FailedCheck, std::move(message));
}

LevelReadResult ReadLevelFile(int levelNo) {
    const std::string path = LevelResourcePath(levelNo);
    const std::optional<std::string> bytes = engine::ReadFile(engine::Paths::Asset(path));
    if (!bytes) return Failure(LevelReadStatus::Missing, path + ": no such level file");
    LevelReadResult result = ReadLevelBytes(*bytes, levelNo);
    if (!result.IsOk()) result.message = path + ": " + result.message;
    return result;
}

}  // namespace board
