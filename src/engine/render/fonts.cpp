/*
 * Finds or makes the glyph atlas for a font path and pixel size, and sums the atlases' revisions
 * into one number.
 */
#include "engine/render/fonts.h"

#include "engine/storage/paths.h"

#include <filesystem>

namespace engine {

GlyphAtlas& Fonts::Get(std::string_view path, int pixelSize) {
    if (auto found = _atlases.find(std::pair(path, pixelSize)); found != _atlases.end()) {
        return *found->second;
    }
    auto key = std::pair(std::string(path), pixelSize);
    const std::filesystem::path relative(path);
    const auto file = relative.is_absolute() ? relative : Paths::Asset(path);
    auto atlas = std::make_unique<GlyphAtlas>(_renderer, file, pixelSize);
    // Taken before the move empties `atlas`; the heap object stays put, so the reference holds
    // until Clear.
    GlyphAtlas& ref = *atlas;
    _atlases.emplace(std::move(key), std::move(atlas));
    return ref;
}

long Fonts::Revision() const {
    long revision = 0;
    for (const auto& [key, atlas] : _atlases)
        revision += atlas->Revision();
    return revision;
}

}  // namespace engine
