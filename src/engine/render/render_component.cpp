/*
 * Keeps the list of live renderers and turns their settings into draw commands. Constructors and
 * destructors maintain the list, and CollectDrawCommands walks it each time it is called, letting
 * each eligible renderer append its own quads. BaseCommand gives those quads their shared fields,
 * with the stencil taken from the renderer or worked out from its material.
 */
#include "engine/render/render_component.h"

#include "engine/core/game_object.h"
#include "engine/render/gl/mask_shaders.h"
#include "engine/render/materials.h"

#include <algorithm>

namespace engine {
namespace {

// Live renderers in creation order, null where one left and the list was not compacted yet.
// Each renderer knows its index, so leaving is O(1) even when a whole scene goes.
struct RendererList {
    std::vector<RenderComponent*> renderers;
    std::size_t dead = 0;
};

RendererList& Registry() {
    static RendererList list;
    return list;
}

std::uint64_t gNextSequence = 1;
}  // namespace

// The index is read before the push, so it is the slot this renderer is about to take. Sequences
// are not reused, unlike slots, which change on compaction.
RenderComponent::RenderComponent()
    : _sequence(gNextSequence++), _registryIndex(Registry().renderers.size()) {
    Registry().renderers.push_back(this);
}

RenderComponent::~RenderComponent() {
    RendererList& list = Registry();
    list.renderers[_registryIndex] = nullptr;
    ++list.dead;
    // Compacting once half is dead keeps a scene's teardown linear.
    if (list.dead * 2 <= list.renderers.size()) return;
    std::size_t kept = 0;
    // Compacts in place: `kept` never passes the slot being read, so nothing unread is overwritten
    // and creation order holds. With four renderers, the second death still returns above (2 * 2
    // <= 4) and the third compacts the list to one.
    for (RenderComponent* renderer : list.renderers) {
        if (renderer == nullptr) continue;
        renderer->_registryIndex = kept;
        list.renderers[kept++] = renderer;
    }
    list.renderers.resize(kept);
    list.dead = 0;
}

StencilMode RenderComponent::Stencil() const {
    // An explicit mode replaces the material's as a whole; the two are not merged.
    return _stencil ? *_stencil : StencilFromMaterial(_material);
}

DrawCommand RenderComponent::BaseCommand() const {
    DrawCommand command;
    command.transform = transform().WorldMatrix();
    command.sortingLayer = _sortingLayer;
    command.sortingOrder = _sortingOrder;
    command.sequence = _sequence;
    command.material = _material;
    command.stencil = Stencil();
    command.renderQueue = Materials::Instance().GetOrDefault(_material).RenderQueue();
    return command;
}

StencilMode StencilFromMaterial(MaterialId id) {
    StencilMode mode;
    const Material* material = Materials::Instance().Get(id);
    if (material == nullptr) return mode;
    const auto reference = material->GetInt("_Stencil");
    const auto compare = material->GetInt("_StencilComp");
    // Without both properties, or with a comparison outside 1 to 8, the default test stays, though
    // the colour mask and shader below still apply. A reference of 300 is clamped to 255 rather
    // than wrapping to 44.
    if (reference && compare && *compare >= 1 && *compare <= 8) {
        mode.reference = static_cast<std::uint8_t>(std::clamp(*reference, 0, 255));
        mode.compare = static_cast<StencilCompare>(*compare);
        mode.readMask = static_cast<std::uint8_t>(
            std::clamp(material->GetInt("_StencilReadMask").value_or(255), 0, 255));
    }
    if (const auto colorMask = material->GetFloat("_ColorMask")) mode.colorWrite = *colorMask != 0;
    // Comes after "_ColorMask" so that a shader that draws no colour wins over a mask that allows
    // it.
    if (const auto traits = StencilTraitsOf(material->Shader())) {
        mode.write = traits->writesStencil;
        if (!traits->drawsColour) mode.colorWrite = false;
    }
    return mode;
}

void CollectDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) {
    const std::vector<RenderComponent*>& renderers = Registry().renderers;
    // Indexing with the size read anew each pass stays valid if a renderer is added during the
    // walk and the vector reallocates.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        RenderComponent* renderer = renderers[i];
        if (renderer != nullptr && renderer->IsActiveAndEnabled() &&
            !renderer->IsDestroyRequested()) {
            renderer->AppendDrawCommands(out, context);
        }
    }
}

}  // namespace engine
