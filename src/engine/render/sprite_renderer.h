#pragma once
#include "engine/render/render_component.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws one sprite at its object's transform, tinted by a colour (alpha included), optionally
// mirrored. An empty sprite draws nothing.
class SpriteRenderer final : public RenderComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : _sprite(sprite) {}

    [[nodiscard]] const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // World size of the sprite before the transform's scale.
    [[nodiscard]] Vec2 Size() const { return _sprite.WorldSize(); }

    void AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) override;

private:
    Sprite _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
