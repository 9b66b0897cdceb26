#pragma once
#include "engine/core/component.h"
#include "engine/render/draw_command.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Fonts;
class SpriteCache;

// What a renderer needs besides itself to make its draw commands. Without a sprite cache,
// sprites draw as they were handed out.
struct DrawContext {
    Fonts& fonts;
    const SpriteCache* sprites = nullptr;
};

// Base of components that draw: sorting layer and order, material and stencil, and a creation
// sequence that breaks sorting ties. Every live one is listed, so the frame loop collects them
// with CollectDrawCommands without walking the scene.
class RenderComponent : public Component {
public:
    RenderComponent();
    ~RenderComponent() override;

    [[nodiscard]] int SortingLayerId() const { return _sortingLayer; }
    void SetSortingLayerId(int id) { _sortingLayer = id; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] MaterialId SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialId material) { _material = material; }
    // An explicit stencil mode wins; otherwise the material's "_Stencil", "_StencilComp",
    // "_StencilReadMask" and "_ColorMask" properties decide, and its shader whether passing
    // fragments write the stencil (see StencilTraitsOf).
    [[nodiscard]] StencilMode Stencil() const;
    void SetStencil(std::optional<StencilMode> stencil) { _stencil = stencil; }
    [[nodiscard]] std::uint64_t Sequence() const { return _sequence; }

    // Appends this renderer's quads for the current frame.
    virtual void AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) = 0;

protected:
    // A command with this renderer's sorting, material, stencil and world transform filled in.
    [[nodiscard]] DrawCommand BaseCommand() const;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    MaterialId _material = MaterialId::Default;
    std::optional<StencilMode> _stencil;
    std::uint64_t _sequence;
    std::size_t _registryIndex;  // where the live list holds this renderer
};

// The material's stencil state (see RenderComponent::Stencil); off when it has none.
[[nodiscard]] StencilMode StencilFromMaterial(MaterialId material);

// Appends the commands of every enabled renderer on an active object, in creation order (the
// renderer sorts them). `out` is not cleared, so a caller reusing it avoids allocations.
void CollectDrawCommands(std::vector<DrawCommand>& out, DrawContext& context);

}  // namespace engine
