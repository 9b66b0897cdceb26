#include "engine/render/image.h"

#include "engine/storage/files.h"
#include "engine/util/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

// SDL2_image's SVG loader sizes the picture from the width/height it is asked for, so the natural
// size is needed first. Reading it from the root element avoids a throw-away rasterisation.
std::optional<float> SvgLength(std::string_view tag, std::string_view attribute) {
    std::size_t at = 0;
    while (true) {
        at = tag.find(attribute, at);
        if (at == std::string_view::npos) return std::nullopt;
        const bool startsWord =
            at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0;
        at += attribute.size();
        if (startsWord && at < tag.size() && tag[at] == '=') break;
    }
    ++at;  // past '='
    if (at >= tag.size()) return std::nullopt;
    const char quote = tag[at];
    if (quote != '"' && quote != '\'') return std::nullopt;
    const std::size_t close = tag.find(quote, at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string value(tag.substr(at + 1, close - at - 1));
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || number <= 0.0f) return std::nullopt;
    const std::string_view unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;  // %, em, mm...: let the viewBox decide
    return number;
}

struct SvgSize {
    float width = 0.0f;
    float height = 0.0f;
};

std::optional<SvgSize> NaturalSvgSize(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', start);
    const std::string_view tag = text.substr(start, end - start);
    const auto width = SvgLength(tag, "width");
    const auto height = SvgLength(tag, "height");
    if (width && height) return SvgSize{*width, *height};
    const std::size_t box = tag.find("viewBox=");
    if (box == std::string_view::npos || box + 9 >= tag.size()) return std::nullopt;
    const std::string values(tag.substr(box + 9, tag.find(tag[box + 8], box + 9) - box - 9));
    float x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(values.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) != 4 || w <= 0 ||
        h <= 0) {
        return std::nullopt;
    }
    return SvgSize{w, h};
}

SurfacePtr LoadSurface(const std::filesystem::path& path, float& scale) {
    const auto bytes = ReadFile(path);
    if (!bytes) {
        LogError("image: cannot read ", path.string());
        return nullptr;
    }
    RwPtr rw(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())));
    if (!rw) return nullptr;
    if (IMG_isSVG(rw.get())) {
        int width = 0;
        int height = 0;
        if (auto natural = NaturalSvgSize(*bytes)) {
            width = std::max(1, static_cast<int>(std::lround(natural->width * scale)));
            height = std::max(1, static_cast<int>(std::lround(natural->height * scale)));
        }
        if (width == 0) scale = 1.0f;  // no readable size: SDL_image draws it at its own
        SurfacePtr surface(IMG_LoadSizedSVG_RW(rw.get(), width, height));
        if (!surface) LogError("image: cannot rasterise ", path.string(), ": ", IMG_GetError());
        return surface;
    }
    scale = 1.0f;
    SurfacePtr surface(IMG_Load_RW(rw.get(), 0));
    if (!surface) LogError("image: cannot decode ", path.string(), ": ", IMG_GetError());
    return surface;
}

}  // namespace

std::uint32_t Image::PixelRgba(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) |
           (std::uint32_t{rgba[at + 2]} << 8) | std::uint32_t{rgba[at + 3]};
}

std::optional<Image> LoadImageFile(const std::filesystem::path& path, float scale) {
    float applied = scale;
    SurfacePtr loaded = LoadSurface(path, applied);
    if (!loaded) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        LogError("image: cannot convert ", path.string(), ": ", SDL_GetError());
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.scale = applied;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.IsEmpty()) {
        LogError("image: nothing to save to ", path.string());
        return false;
    }
    // SDL only reads the pixels; the cast is for its C signature.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        LogError("image: cannot write ", path.string(), ": ", IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
