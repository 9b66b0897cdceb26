/*
 * Stores each raster as one file, a fixed header followed by raw pixels, in a folder named at
 * construction. Hash serves three ends: it names the entry, ties it to its source bytes and checks
 * the pixels. Store writes a temporary file and renames it; Find rebuilds the same path and treats
 * each mismatch as a miss, so the caller just rasterises again. No state is kept in memory besides
 * the folder.
 */
#include "engine/render/raster_cache.h"

#include "engine/util/log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::array<char, 8> kMagic{'V', 'L', 'M', 'R', 'A', 'S', 'T', '1'};
// Larger rasters than this are never written, so a foreign header can't ask for a huge buffer.
constexpr int kMaxSide = 8192;

// The entry's fixed-size head; the pixels (width * height * 4 bytes, RGBA rows top-down) follow.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t sourceHash = 0;
    std::uint64_t sourceBytes = 0;
    std::uint32_t scaleBits = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t imageScaleBits = 0;
    std::uint64_t pixelsHash = 0;
};
// The header is written and read as raw memory. Its fields add up to 8 + 3 * 8 + 4 * 4 = 48 bytes,
// so this also proves there is no padding. A changed layout needs a new magic, or old entries
// would be misread.
static_assert(sizeof(Header) == 48);

// A fast 64-bit hash, eight bytes a step; enough to tell files and torn entries apart.
std::uint64_t Hash(std::span<const std::uint8_t> bytes) {
    // The length is mixed in first, so inputs of zero bytes that differ only in length start from
    // different states.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ bytes.size();
    std::size_t i = 0;
    // Whole words first, then the tail byte by byte: 20 bytes take two word steps and four single
    // ones. memcpy is used because the data may not be aligned for a 64-bit read.
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * 0x100000001B3ull;
        hash ^= hash >> 29;
    }
    for (; i < bytes.size(); ++i)
        hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    hash ^= hash >> 32;
    return hash * 0xD6E8FEB86659FD93ull;
}

}  // namespace

std::optional<std::filesystem::path> RasterCache::DefaultDir() {
    // An unset, empty or relative value falls through to HOME, so the cache never lands in a
    // folder relative to the working directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/')
        return std::filesystem::path(cache) / "velmora";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".cache" / "velmora";
    return std::nullopt;
}

std::filesystem::path RasterCache::EntryPath(std::span<const std::uint8_t> source,
                                             float scale) const {
    // The scale goes in by its exact bits, so 1.0f ends the name in "-3f800000.raster" and the
    // slightest difference in scale gives another entry.
    return _dir /
           fmt::format("{:016x}-{:08x}.raster", Hash(source), std::bit_cast<std::uint32_t>(scale));
}

std::optional<Image> RasterCache::Find(std::span<const std::uint8_t> source, float scale) const {
    std::ifstream in(EntryPath(source, scale), std::ios::binary);
    if (!in) return std::nullopt;
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The name already carries the hash and scale, but a file can be renamed or damaged, so the
    // header must agree as well. The side limits come before the resize below and cap it at 8192 *
    // 8192 * 4 bytes, 256 MiB.
    const bool matches = header.magic == kMagic && header.sourceHash == Hash(source) &&
                         header.sourceBytes == source.size() &&
                         header.scaleBits == std::bit_cast<std::uint32_t>(scale) &&
                         header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
                         header.height <= kMaxSide;
    if (!matches) return std::nullopt;
    Image image;
    image.width = header.width;
    image.height = header.height;
    image.scale = std::bit_cast<float>(header.imageScaleBits);
    image.rgba.resize(static_cast<std::size_t>(header.width) *
                      static_cast<std::size_t>(header.height) * 4);
    if (!in.read(reinterpret_cast<char*>(image.rgba.data()),
                 static_cast<std::streamsize>(image.rgba.size())))
        return std::nullopt;
    // Nothing may follow, and the pixels must be the ones written.
    if (in.peek() != std::ifstream::traits_type::eof() || Hash(image.rgba) != header.pixelsHash)
        return std::nullopt;
    return image;
}

bool RasterCache::Store(std::span<const std::uint8_t> source, float scale,
                        const Image& image) const {
    // Find works out how many bytes to read from width and height alone, so a buffer of any other
    // size must not be stored. The side limit is the one Find applies.
    if (image.IsEmpty() || image.width > kMaxSide || image.height > kMaxSide ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    Header header;
    header.sourceHash = Hash(source);
    header.sourceBytes = source.size();
    header.scaleBits = std::bit_cast<std::uint32_t>(scale);
    header.width = image.width;
    header.height = image.height;
    header.imageScaleBits = std::bit_cast<std::uint32_t>(image.scale);
    header.pixelsHash = Hash(image.rgba);
    std::error_code error;
    // A failure here is not examined: without the folder the stream below can't open, and the
    // check after the writes reports it.
    std::filesystem::create_directories(_dir, error);
    const std::filesystem::path entry = EntryPath(source, scale);
    // A cache needs no flush to disk: an entry torn by a power cut fails its hash and is made
    // again. The process id keeps two running games from writing one temporary file.
    const std::filesystem::path temporary = entry.string() + fmt::format(".{}.tmp", ::getpid());
    {
        // The enclosing block closes the stream before the rename, so buffered bytes are handed
        // over before the entry gets its final name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(image.rgba.data()),
                  static_cast<std::streamsize>(image.rgba.size()));
        if (!out) {
            LogWarning("raster cache: cannot write ", temporary.string());
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // Replaces an existing entry of that name in one step; both paths share a folder, so this
    // never crosses file systems.
    std::filesystem::rename(temporary, entry, error);
    if (error) {
        // Logged before the remove, which overwrites `error`.
        LogWarning("raster cache: cannot place ", entry.string(), ": ", error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
