#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/render_component.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {

// Every pointer here is alive: a collider leaves in its destructor.
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

// Larger is drawn later, so it is on top.
std::tuple<int, int, std::uint64_t> StackingOf(const Collider2D& collider) {
    int layer = SortingLayers::kDefaultLayerId;
    int order = 0;
    if (const auto* renderer = collider.gameObject().GetComponent<RenderComponent>()) {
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
    Registry().push_back(&collider);
}

void Physics2D::Unregister(const Collider2D& collider) {
    std::erase(Registry(), &collider);
}

}  // namespace engine
