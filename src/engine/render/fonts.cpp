#include "engine/render/fonts.h"

#include <filesystem>

#include "engine/paths.h"

namespace engine {

GlyphAtlas& Fonts::Get(std::string_view path, int pixelSize) {
    auto key = std::pair(std::string(path), pixelSize);
    if (auto found = _atlases.find(key); found != _atlases.end()) return *found->second;
    const std::filesystem::path relative(path);
    const auto file = relative.is_absolute() ? relative : Paths::Asset(path);
    auto atlas = std::make_unique<GlyphAtlas>(_renderer, file, pixelSize);
    GlyphAtlas& ref = *atlas;
    _atlases.emplace(std::move(key), std::move(atlas));
    return ref;
}

}  // namespace engine
