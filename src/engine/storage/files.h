#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Whole-file reads; none when the file is missing or unreadable.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A read of a file that outside hands may have replaced: only a regular file (a FIFO would hang
// the read, a device would never end), only up to a bound.
struct BoundedRead {
    enum class Status { Ok, Missing, NotARegularFile, TooBig, Unreadable };
    Status status = Status::Missing;
    std::string bytes;   // the whole file when Ok
    std::string reason;  // what was wrong, for a log line, when not Ok
};
[[nodiscard]] BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes a temporary file in the same folder, flushes it to disk, renames it over `path` and
// flushes the folder, so a reader (or the next run after a kill or a power cut) sees either the
// old file or the new one, never a torn one.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames a damaged or unreadable file out of the way: to `path` + `infix` + the UTC time of the
// engine's clock ("20200101-000000"), with "-1", "-2"... after the time when that name is taken,
// so an earlier copy set aside within the same second is never replaced. The new path, or none
// with `error` set.
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                             std::string_view infix,
                                                             std::error_code& error);

}  // namespace engine
