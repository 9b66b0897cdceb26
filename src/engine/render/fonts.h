#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/glyph_atlas.h"

namespace engine {

class Renderer;

inline constexpr std::string_view kFontRegular = "fonts/DejaVuSans.ttf";
inline constexpr std::string_view kFontBold = "fonts/DejaVuSans-Bold.ttf";

// The glyph atlases of the run, one per font file and pixel size, made on first use. Paths are
// relative to the assets folder. The renderer must outlive it.
class Fonts final {
public:
    explicit Fonts(Renderer& renderer) : _renderer(renderer) {}

    [[nodiscard]] GlyphAtlas& Get(std::string_view path, int pixelSize);
    void Clear() { _atlases.clear(); }

private:
    Renderer& _renderer;
    std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>, std::less<>> _atlases;
};

}  // namespace engine
