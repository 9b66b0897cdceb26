#pragma once
#include "engine/render/glyph_atlas.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Renderer;

inline constexpr std::string_view kFontRegular = "fonts/DejaVuSans.ttf";
inline constexpr std::string_view kFontBold = "fonts/DejaVuSans-Bold.ttf";

// The glyph atlases of the run, one per font file and pixel size, made on first use. Paths are
// relative to the assets folder. The renderer must outlive it.
class Fonts final {
public:
    explicit Fonts(Renderer& renderer) : _renderer(renderer) {}

    // Looking up a known atlas allocates nothing, so labels may ask every frame.
    [[nodiscard]] GlyphAtlas& Get(std::string_view path, int pixelSize);
    void Clear() { _atlases.clear(); }
    // Changes whenever any atlas's texture coordinates moved (see GlyphAtlas::Revision).
    [[nodiscard]] long Revision() const;

private:
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, int>(a.first, a.second) <
                   std::pair<std::string_view, int>(b.first, b.second);
        }
    };

    Renderer& _renderer;
    std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>, KeyLess> _atlases;
};

}  // namespace engine
