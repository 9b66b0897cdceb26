#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads; none when the file is missing or unreadable.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file in the same folder, flushes it to disk, renames it over `path` and
// flushes the folder, so a reader (or the next run after a kill or a power cut) sees either the
// old file or the new one, never a torn one.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
