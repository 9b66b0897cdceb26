/*
 * Ties a material in the engine's registry to the life of one owner, and swaps a renderer's
 * material without losing a mask's stencil test. OwnedMaterial stores just the id and looks the
 * material up on each Get.
 */
#include "shell/effects/effect_material.h"

#include "engine/render/draw_command.h"
#include "engine/render/render_component.h"
#include "shell/masking/sprite_mask.h"

#include <array>
#include <string_view>
#include <utility>

namespace shell {
namespace {

constexpr std::array<std::string_view, 3> kStencilProperties{
    SpriteMask::STR_STENCIL, SpriteMask::STR_STENCIL_COMPARISON, SpriteMask::STR_STENCIL_READ_MASK};

}  // namespace

OwnedMaterial::~OwnedMaterial() {
    if (_id) engine::Materials::Instance().Destroy(*_id);
}

// A moved-from optional would still hold its id, and both owners would then destroy the same
// material; the exchange empties the source.
OwnedMaterial::OwnedMaterial(OwnedMaterial&& other) noexcept : _id(std::exchange(other._id, {})) {}

OwnedMaterial& OwnedMaterial::operator=(OwnedMaterial&& other) noexcept {
    if (this != &other) {
        if (_id) engine::Materials::Instance().Destroy(*_id);
        _id = std::exchange(other._id, {});
    }
    return *this;
}

engine::Material* OwnedMaterial::Get() const {
    return _id ? engine::Materials::Instance().Get(*_id) : nullptr;
}

void PutOnRenderer(engine::RenderComponent& renderer, engine::MaterialId material) {
    engine::Materials& materials = engine::Materials::Instance();
    engine::Material* target = materials.Get(material);
    if (target == nullptr) return;
    const engine::Material* current = materials.Get(renderer.SharedMaterial());
    // Putting the same material on again skips the copy, since it already holds these values.
    if (current != nullptr && current != target &&
        current->HasProperty(SpriteMask::STR_STENCIL_COMPARISON)) {
        for (const std::string_view name : kStencilProperties) {
            if (const auto value = current->GetInt(name)) target->SetInt(name, *value);
        }
        target->SetRenderQueue(current->RenderQueue());
    }
    // The Always comparison passes whatever the reference value, so an unmasked sprite still draws
    // in full.
    if (!target->HasProperty(SpriteMask::STR_STENCIL_COMPARISON)) {
        target->SetInt(SpriteMask::STR_STENCIL, 0);
        target->SetInt(SpriteMask::STR_STENCIL_COMPARISON,
                       static_cast<int>(engine::StencilCompare::Always));
    }
    renderer.SetSharedMaterial(material);
}

}  // namespace shell
