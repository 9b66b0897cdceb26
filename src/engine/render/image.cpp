/*
 * Decodes image files into RGBA8 pixels and writes such pixels out as PNG. A load reads the whole
 * file into memory and tells SVG from bitmap by content. An SVG first has its natural size taken
 * from the text of its root element, then is rasterised at that size times the scale; a bitmap is
 * decoded as it is. Either result is converted to one pixel format and copied into an Image that
 * owns its bytes. SDL objects are held in smart pointers, so early returns release them too.
 */
#include "engine/render/image.h"

#include "engine/storage/files.h"
#include "engine/util/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Closes only the stream: one made by SDL_RWFromConstMem doesn't own the memory it reads, so the
// bytes have to outlive it.
struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

// A raster larger than this is refused: a hostile or mistaken size would ask for gigabytes.
constexpr int kMaxSvgRasterSide = 16384;
// The side bound alone would let through 16384 x 16384, which is 1 GiB of RGBA. 16384 x 2048 is
// exactly 2^25 pixels and still passes.
constexpr std::int64_t kMaxSvgRasterPixels = std::int64_t{1} << 25;  // 128 MiB of RGBA

// A length of the root element: absent, or a positive number of pixels, or neither (a unit, a
// sign, no number), which the caller refuses.
struct SvgLength {
    bool present = false;
    std::optional<float> pixels;
};

// Matches the attribute as a whole name, so "width" skips "stroke-width", then reads the quoted
// number. "24" and "24px" both give 24; "50%", "2em" and "-3" come back present but without
// pixels.
SvgLength ReadSvgLength(std::string_view tag, std::string_view attribute) {
    std::size_t at = 0;
    while (true) {
        at = tag.find(attribute, at);
        if (at == std::string_view::npos) return {};
        const bool startsWord =
            at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0;
        // Moves past the name before the test, so a rejected hit isn't found again and tag[at] is
        // the character that has to be '='.
        at += attribute.size();
        if (startsWord && at < tag.size() && tag[at] == '=') break;
    }
    ++at;  // past '='
    if (at >= tag.size()) return {.present = true};
    const char quote = tag[at];
    if (quote != '"' && quote != '\'') return {.present = true};
    const std::size_t close = tag.find(quote, at + 1);
    if (close == std::string_view::npos) return {.present = true};
    // Copied because strtof needs a terminating null, which a view into the file doesn't have at
    // the closing quote.
    const std::string value(tag.substr(at + 1, close - at - 1));
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    const std::string_view unit(end);
    // An end still at the start means no number was read. Writing !(number > 0) refuses NaN along
    // with zero and negatives.
    if (end == value.c_str() || !(number > 0.0f) || (!unit.empty() && unit != "px"))
        return {.present = true};
    return {.present = true, .pixels = number};
}

struct SvgSize {
    float width = 0.0f;
    float height = 0.0f;
};

// The root <svg> element, past any comment before it (a comment may mention "<svg" too).
std::optional<std::string_view> RootSvgTag(std::string_view text) {
    std::size_t from = 0;
    while (true) {
        const std::size_t start = text.find("<svg", from);
        if (start == std::string_view::npos) return std::nullopt;
        const std::size_t comment = text.find("<!--", from);
        if (comment != std::string_view::npos && comment < start) {
            // Searching from comment + 4 keeps the dashes of the opening "<!--" from counting as
            // part of the close. A comment that never closes hides everything after it, so there
            // is no root.
            const std::size_t commentEnd = text.find("-->", comment + 4);
            if (commentEnd == std::string_view::npos) return std::nullopt;
            from = commentEnd + 3;
            continue;
        }
        const std::size_t end = text.find('>', start);
        return text.substr(start, end == std::string_view::npos ? end : end - start);
    }
}

// SDL2_image's SVG loader sizes the picture from the width/height it is asked for, so the natural
// size is needed first; it is read from the root element, which avoids a throw-away raster. None
// unless width and height are positive pixel lengths, or absent with a positive viewBox: given
// any other size, the loader keeps its parsed picture when it gives up, and leaks it.
std::optional<SvgSize> NaturalSvgSize(std::string_view text) {
    const std::optional<std::string_view> root = RootSvgTag(text);
    if (!root) return std::nullopt;
    const std::string_view tag = *root;
    const SvgLength width = ReadSvgLength(tag, "width");
    const SvgLength height = ReadSvgLength(tag, "height");
    // A length that is there but unusable refuses the file even when the viewBox is good.
    if ((width.present && !width.pixels) || (height.present && !height.pixels)) return std::nullopt;
    if (width.pixels && height.pixels) return SvgSize{*width.pixels, *height.pixels};
    // "viewBox=" is 8 characters, so box + 8 is the opening quote and box + 9 the first character
    // of the values. Without a closing quote the count comes out huge, and substr stops at the end
    // of the tag.
    const std::size_t box = tag.find("viewBox=");
    if (box == std::string_view::npos || box + 9 >= tag.size()) return std::nullopt;
    const std::string values(tag.substr(box + 9, tag.find(tag[box + 8], box + 9) - box - 9));
    float x = 0, y = 0, w = 0, h = 0;
    // Spaces and commas both separate: "0 0 24 12" and "0,0,24,12" each give 24 x 12. Fewer than
    // four numbers is refused.
    if (std::sscanf(values.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) != 4 ||
        !(w > 0) || !(h > 0)) {
        return std::nullopt;
    }
    return SvgSize{w, h};
}

// `scale` goes in as the wanted factor and comes out as the one applied: unchanged for an SVG, 1
// for a bitmap.
SurfacePtr LoadSurface(const std::filesystem::path& path, float& scale) {
    const auto bytes = ReadFile(path);
    if (!bytes) {
        LogError("image: cannot read ", path.string());
        return nullptr;
    }
    RwPtr rw(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())));
    if (!rw) return nullptr;
    if (IMG_isSVG(rw.get())) {
        const std::optional<SvgSize> natural = NaturalSvgSize(*bytes);
        if (!natural) {
            LogError("image: ", path.string(),
                     " gives no positive size in pixels (width and height, or a viewBox); not "
                     "drawn");
            return nullptr;
        }
        // A side of 24 at scale 1.5 gives 36, and one that rounds to 0 becomes 1. The sizes stay
        // doubles until the bounds have passed, so the casts to int below can't overflow.
        const double width = std::max(1.0, std::round(double{natural->width} * scale));
        const double height = std::max(1.0, std::round(double{natural->height} * scale));
        if (width > kMaxSvgRasterSide || height > kMaxSvgRasterSide ||
            width * height > static_cast<double>(kMaxSvgRasterPixels)) {
            LogError("image: ", path.string(), " would rasterise at ", width, "x", height,
                     " pixels, past the bound of ", kMaxSvgRasterSide, " a side and ",
                     kMaxSvgRasterPixels, " in all; not drawn");
            return nullptr;
        }
        SurfacePtr surface(
            IMG_LoadSizedSVG_RW(rw.get(), static_cast<int>(width), static_cast<int>(height)));
        if (!surface) LogError("image: cannot rasterise ", path.string(), ": ", IMG_GetError());
        return surface;
    }
    scale = 1.0f;
    // The 0 tells SDL2_image not to close the stream; `rw` does that, and a second close would be
    // a double free.
    SurfacePtr surface(IMG_Load_RW(rw.get(), 0));
    if (!surface) LogError("image: cannot decode ", path.string(), ": ", IMG_GetError());
    return surface;
}

}  // namespace

// Packs the bytes as 0xRRGGBBAA whatever the machine's byte order: 255, 128, 0, 255 gives
// 0xFF8000FF. In an image 4 wide, (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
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
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which is the layout
    // Image promises.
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
    // Copied row by row because the surface's pitch may be larger than the row's pixels, while
    // Image rows have no padding.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

// The surface borrows the image's pixels instead of copying them, so the image has to stay alive
// until the write is done; freeing the surface leaves them alone.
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
