/*
 * Keeps one quad in the scene that wears a stencil-clearing material. Awake sets up the mesh
 * filter and renderer and builds the quad, and OnDestroy gives back the material made here. Size
 * and pivot both feed BuildQuad, which needs the mesh filter Awake adds, so values set earlier are
 * only stored until then. Callers reach the component through Instance, which falls back to a walk
 * through the scene.
 */
#include "shell/masking/clear_stencil_buffer_component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"

#include <string>

namespace shell {
namespace {

constexpr std::string_view kRectMeshName = "RectMesh";

ClearStencilBufferComponent* FindIn(const engine::GameObject& object) {
    if (auto* found = object.GetComponent<ClearStencilBufferComponent>()) return found;
    for (const auto& child : object.Children()) {
        if (auto* found = FindIn(*child)) return found;
    }
    return nullptr;
}

}  // namespace

ClearStencilBufferComponent* ClearStencilBufferComponent::Instance() {
    if (ClearStencilBufferComponent* known = LiveInstance::Instance()) return known;
    const engine::Engine* current = engine::Engine::TryCurrent();
    if (current == nullptr) return nullptr;
    for (const auto& root : current->Roots()) {
        if (ClearStencilBufferComponent* found = FindIn(*root)) {
            // Registering the hit spares later calls the walk through the whole scene.
            found->BecomeInstance();
            return found;
        }
    }
    return nullptr;
}

void ClearStencilBufferComponent::Awake() {
    if (ClearStencilBufferComponent* other = LiveInstance::Instance();
        other != nullptr && other != this)
        engine::LogWarning("ClearStencilBufferComponent is already in the scene!");
    BecomeInstance();
    gameObject().SetName(std::string(kObjectName));
    (void)gameObject().GetComponentOrAdd<engine::MeshFilter>();
    auto& renderer = gameObject().GetComponentOrAdd<engine::MeshRenderer>();
    renderer.SetSortingOrder(kSortingOrder);
    // A renderer that already has another material keeps it; _material then stays empty and
    // OnDestroy has nothing to free.
    if (renderer.SharedMaterial() == engine::MaterialId::Default) {
        _material = engine::Materials::Instance().Create(SHADER_MASK_CLEAR, SHADER_MASK_CLEAR);
        renderer.SetSharedMaterial(*_material);
    }
    BuildQuad();
}

void ClearStencilBufferComponent::OnDestroy() {
    LeaveInstance();
    if (_material) engine::Materials::Instance().Destroy(*_material);
}

void ClearStencilBufferComponent::SetSize(engine::Vec2 size) {
    _size = size;
    BuildQuad();
}

void ClearStencilBufferComponent::SetPivot(engine::Vec2 pivot) {
    _pivot = pivot;
    BuildQuad();
}

void ClearStencilBufferComponent::BuildQuad() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (filter == nullptr) return;
    // The pivot is a fraction of the size, counted from the lower-left corner: 100 x 100 with
    // pivot 0.5, 0.5 starts at -50, -50, which puts the object's origin in the middle.
    const engine::Rect position{-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
    filter->SetMesh({std::string(kRectMeshName), {{position, {0, 0, 1, 1}}}});
}

}  // namespace shell
