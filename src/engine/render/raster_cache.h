#pragma once
#include "engine/render/image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

// Rasterised images kept on disk between runs, so a start after the first reads pixels instead
// of rasterising its SVGs again. An entry is keyed by the source file's content and the raster
// scale (which carries the screen's density); one that is damaged, cut short, foreign or of
// another format is ignored, and the next Store replaces it. An entry is written beside its place
// and renamed into it, so a reader never sees half of one.
class RasterCache final {
public:
    explicit RasterCache(std::filesystem::path dir) : _dir(std::move(dir)) {}

    // The player's cache folder: $XDG_CACHE_HOME/velmora, else ~/.cache/velmora; none when
    // neither variable is set.
    [[nodiscard]] static std::optional<std::filesystem::path> DefaultDir();

    // The raster of `source` (the file's bytes) at `scale`, when a sound entry holds it.
    [[nodiscard]] std::optional<Image> Find(std::span<const std::uint8_t> source,
                                            float scale) const;
    // Keeps `image` as the raster of `source` at `scale`; false (logged) when it can't be written.
    bool Store(std::span<const std::uint8_t> source, float scale, const Image& image) const;
    // Where the entry for `source` at `scale` lives.
    [[nodiscard]] std::filesystem::path EntryPath(std::span<const std::uint8_t> source,
                                                  float scale) const;

    [[nodiscard]] const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

}  // namespace engine
