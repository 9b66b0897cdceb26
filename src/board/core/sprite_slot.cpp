/*
 * Keeps path, tint and sorting in its own fields and copies them to the engine's renderer once
 * Awake has found or added one. Setters called earlier only store, and Awake then pushes what they
 * stored. The sprite alone can lag behind: its pending flag stays set until a render service is
 * found, and LateUpdate retries while it is set.
 */
#include "board/core/sprite_slot.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"

namespace board {

void SpriteSlot::Awake() {
    engine::SpriteRenderer& renderer = gameObject().GetComponentOrAdd<engine::SpriteRenderer>();
    _renderer = renderer;
    renderer.SetColor(_color);
    renderer.SetSortingLayerId(_sorting.LayerId);
    renderer.SetSortingOrder(_sorting.Order);
    LoadSpriteIfRendering();
}

void SpriteSlot::OnEnable() {
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetEnabled(true);
}

void SpriteSlot::OnDisable() {
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetEnabled(false);
}

void SpriteSlot::LateUpdate() {
    // The board may be built before the engine starts drawing; load the art once it does.
    if (_spritePending) LoadSpriteIfRendering();
}

void SpriteSlot::SetSpritePath(std::string_view path) {
    // The same path is skipped only when nothing is pending; otherwise it gets another try at
    // loading.
    if (path == _spritePath && !_spritePending) return;
    _spritePath = path;
    _spritePending = true;
    LoadSpriteIfRendering();
}

void SpriteSlot::SetColor(engine::Color color) {
    _color = color;
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetColor(color);
}

void SpriteSlot::SetSorting(Sorting sorting) {
    _sorting = sorting;
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->SetSortingLayerId(sorting.LayerId);
        renderer->SetSortingOrder(sorting.Order);
    }
}

engine::SpriteRenderer* SpriteSlot::Renderer() const {
    return _renderer.Get();
}

void SpriteSlot::LoadSpriteIfRendering() {
    engine::SpriteRenderer* renderer = Renderer();
    if (renderer == nullptr) return;
    // Headless runs have no render service: the path is all the model needs.
    auto* service = gameObject().engine().FindService<engine::RenderService>();
    // Leaving here keeps the pending flag, so a later LateUpdate tries again.
    if (service == nullptr) return;
    // An empty path assigns a blank sprite, which clears art shown before.
    renderer->SetSprite(_spritePath.empty() ? engine::Sprite{} : service->LoadSprite(_spritePath));
    _spritePending = false;
}

}  // namespace board
