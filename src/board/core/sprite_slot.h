#pragma once
#include "board/core/sorting.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <string>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace board {

// The board's hold on one sprite of an item or a cell: which asset it shows, its tint, where it
// sorts and whether it shows. The model reads and writes only this; it keeps the engine's sprite
// renderer on the same object in step, loading the asset once the engine renders, so the board
// behaves the same headless and in a window.
class SpriteSlot final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // An asset path ("sprites/cube_red.svg"); empty shows nothing.
    [[nodiscard]] const std::string& SpritePath() const { return _spritePath; }
    void SetSpritePath(std::string_view path);
    [[nodiscard]] engine::Color Color() const { return _color; }
    void SetColor(engine::Color color);
    [[nodiscard]] Sorting GetSorting() const { return _sorting; }
    void SetSorting(Sorting sorting);
    void SetSortingOrder(int order) { SetSorting({_sorting.LayerId, order}); }
    // Shown when enabled on an active object.
    [[nodiscard]] bool Visible() const { return IsActiveAndEnabled(); }

private:
    [[nodiscard]] engine::SpriteRenderer* Renderer() const;
    void LoadSpriteIfRendering();

    std::string _spritePath;
    engine::Color _color = engine::Color::White();
    Sorting _sorting;
    engine::Handle<engine::SpriteRenderer> _renderer;
    bool _spritePending = false;
};

}  // namespace board
