#pragma once
#include "engine/render/texture_id.h"
#include "engine/util/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

inline constexpr std::string_view kDefaultSpriteShader = "Sprites/Default";
// Draws like the sprite shader, inside or outside a stencil mask.
inline constexpr std::string_view kMaskedSpriteShader = "SpriteMask/Default";
// Every material starts in this queue; a higher queue draws after all of a lower one, before
// sorting layers and orders are looked at (nested stencil masks rely on it).
inline constexpr int kDefaultRenderQueue = 3000;

// A shader by name plus named float, int and colour properties the shader reads as uniforms of
// the same names. Materials live in the Materials registry and are shared by id.
class Material final {
public:
    using Value = std::variant<float, int, Color>;

    Material(std::string name, std::string shader)
        : _name(std::move(name)), _shader(std::move(shader)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    [[nodiscard]] int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) {
        ++_revision;
        _renderQueue = queue;
    }
    // Drawn by renderers that have no texture of their own (mesh quads); None draws white.
    [[nodiscard]] TextureId MainTexture() const { return _mainTexture; }
    void SetMainTexture(TextureId texture) {
        ++_revision;
        _mainTexture = texture;
    }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    // None when the property is missing or holds another kind.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;
    [[nodiscard]] std::optional<int> GetInt(std::string_view name) const;
    [[nodiscard]] std::optional<Color> GetColor(std::string_view name) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    struct Property {
        std::string name;
        Value value;
    };
    [[nodiscard]] const std::vector<Property>& Properties() const { return _properties; }
    // Same shader, queue, texture and property values (in any order): drawing with either gives
    // the same pixels, so their quads may share a draw call. Names don't count.
    [[nodiscard]] bool DrawsLike(const Material& other) const;
    // Bumped on every change, so a backend re-uploads uniforms only when needed.
    [[nodiscard]] std::uint32_t Revision() const { return _revision; }

private:
    void Set(std::string_view name, Value value);
    [[nodiscard]] const Value* Find(std::string_view name) const;

    std::string _name;
    std::string _shader;
    int _renderQueue = kDefaultRenderQueue;
    TextureId _mainTexture = TextureId::None;
    std::vector<Property> _properties;
    std::uint32_t _revision = 0;
};

}  // namespace engine
