/*
 * Writes and reads whole byte strings through zlib's gzFile calls, piece by piece.
 */
#include "engine/storage/gzip_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace engine {

bool WriteGzipFile(const std::filesystem::path& file, std::string_view bytes) {
    gzFile out = gzopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        // gzwrite returns its count as an int, so one call takes at most INT_MAX bytes.
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX));
        ok = gzwrite(out, bytes.data(), chunk) == static_cast<int>(chunk);
        bytes.remove_prefix(chunk);
    }
    // gzclose writes out what is still buffered and can fail too; it comes first so the file is
    // closed even after a failed write.
    return gzclose(out) == Z_OK && ok;
}

std::optional<std::string> ReadGzipFile(const std::filesystem::path& file) {
    gzFile in = gzopen(file.c_str(), "rb");
    if (in == nullptr) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> buffer{};
    int read = 0;
    while ((read = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        bytes.append(buffer.data(), static_cast<std::size_t>(read));
    const bool ok = read == 0;
    gzclose(in);
    if (!ok) return std::nullopt;
    return bytes;
}

}  // namespace engine
