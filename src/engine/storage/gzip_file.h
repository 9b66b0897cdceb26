#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` gzip-compressed to `file` (made anew); false when it cannot be written whole.
[[nodiscard]] bool WriteGzipFile(const std::filesystem::path& file, std::string_view bytes);
// The uncompressed bytes of a gzip file; none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadGzipFile(const std::filesystem::path& file);

}  // namespace engine
