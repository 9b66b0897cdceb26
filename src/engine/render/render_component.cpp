#include "engine/render/render_component.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/materials.h"

namespace engine {
namespace {

// Live renderers in creation order. A renderer adds itself on construction and leaves on
// destruction, so every pointer here is alive.
std::vector<RenderComponent*>& Registry() {
    static std::vector<RenderComponent*> renderers;
    return renderers;
}

std::uint64_t gNextSequence = 1;

}  // namespace

RenderComponent::RenderComponent() : _sequence(gNextSequence++) {
    Registry().push_back(this);
}

RenderComponent::~RenderComponent() {
    auto& renderers = Registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

StencilMode RenderComponent::Stencil() const {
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
    return command;
}

StencilMode StencilFromMaterial(MaterialId id) {
    StencilMode mode;
    const Material* material = Materials::Instance().Get(id);
    if (material == nullptr) return mode;
    const auto reference = material->GetInt("_Stencil");
    const auto compare = material->GetInt("_StencilComp");
    if (reference && compare && *compare >= 1 && *compare <= 8) {
        mode.reference = static_cast<std::uint8_t>(std::clamp(*reference, 0, 255));
        mode.compare = static_cast<StencilCompare>(*compare);
        mode.readMask = static_cast<std::uint8_t>(
            std::clamp(material->GetInt("_StencilReadMask").value_or(255), 0, 255));
    }
    if (const auto colorMask = material->GetFloat("_ColorMask")) mode.colorWrite = *colorMask != 0;
    return mode;
}

void CollectDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) {
    for (RenderComponent* renderer : Registry()) {
        if (renderer->IsActiveAndEnabled()) renderer->AppendDrawCommands(out, context);
    }
}

}  // namespace engine
