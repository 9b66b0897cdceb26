#include "engine/physics/physics_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/render_component.h"
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// Every pointer here is alive: a collider leaves in its destructor.
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

// Deep enough for any prefab; a deeper renderer is not "the one below" a collider.
constexpr int kMaxRendererDepth = 8;

const RenderComponent* RendererAtDepth(const GameObject& object, int depth) {
    if (depth == 0) return object.GetComponent<RenderComponent>();
    for (const auto& child : object.Children()) {
        if (const RenderComponent* found = RendererAtDepth(*child, depth - 1)) return found;
    }
    return nullptr;
}

// The shallowest renderer at or below `object`, first in child order at that depth. Searched
// depth by depth, so it allocates nothing and a sibling's deep sprite never wins over a near one.
const RenderComponent* NearestRenderer(const GameObject& object) {
    for (int depth = 0; depth <= kMaxRendererDepth; ++depth) {
        if (const RenderComponent* found = RendererAtDepth(object, depth)) return found;
    }
    return nullptr;
}

// Larger is drawn later, so it is on top.
std::tuple<int, int, std::uint64_t> StackingOf(const Collider2D& collider) {
    int layer = SortingLayers::kDefaultLayerId;
    int order = 0;
    if (const RenderComponent* renderer = NearestRenderer(collider.gameObject())) {
        layer = renderer->SortingLayerId();
        order = renderer->SortingOrder();
    }
    return {SortingLayers::Instance().DrawIndex(layer), order, collider.Sequence()};
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 world, std::optional<std::string_view> tag) {
    Collider2D* best = nullptr;
    std::tuple<int, int, std::uint64_t> bestStacking{};
    for (Collider2D* collider : Registry()) {
        if (!collider->IsActiveAndEnabled() || collider->IsDestroyRequested()) continue;
        if (tag && !collider->gameObject().CompareTag(*tag)) continue;
        if (!collider->OverlapPoint(world)) continue;
        const auto stacking = StackingOf(*collider);
        if (best == nullptr || stacking > bestStacking) {
            best = collider;
            bestStacking = stacking;
        }
    }
    return best;
}

void Physics2D::Register(Collider2D& collider) {
    collider._registryIndex = Registry().size();
    Registry().push_back(&collider);
}

// The list's order means nothing (ties go by sequence), so the last one fills the gap.
void Physics2D::Unregister(const Collider2D& collider) {
    std::vector<Collider2D*>& colliders = Registry();
    const std::size_t index = collider._registryIndex;
    if (index >= colliders.size() || colliders[index] != &collider) return;
    colliders[index] = colliders.back();
    colliders[index]->_registryIndex = index;
    colliders.pop_back();
}

}  // namespace engine
