/*
 * Keeps two cached flags on each scene-tree node, active and marked for destroy, in step with its
 * ancestors, and runs component hooks when activity changes. SetActive and SetParent change one
 * node, let RefreshHierarchyState push the flags down the subtree, then call NotifyActivation if
 * that node's effective activity flipped. Ownership moves as a unique_ptr between a parent's child
 * list and the engine's roots.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/routine_runner.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : _engine(engine), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component never outlives the objects below it.
    _children.clear();
    _components.clear();
}

// Reads the parent's cached flags instead of walking up the tree, so a parent must be refreshed
// before its children; the recursion keeps that order.
void GameObject::RefreshHierarchyState() {
    const bool active = _active && (_parent == nullptr || _parent->_activeInHierarchy);
    const bool dying = _destroyRequested || (_parent != nullptr && _parent->_destroyInHierarchy);
    // Nothing below can have changed either.
    if (active == _activeInHierarchy && dying == _destroyInHierarchy) return;
    _activeInHierarchy = active;
    _destroyInHierarchy = dying;
    for (const auto& component : _components)
        _engine.SyncComponentBits(*component);
    for (auto& child : _children)
        child->RefreshHierarchyState();
}

void GameObject::SetActive(bool active) {
    if (_active == active) return;
    const bool before = ActiveInHierarchy();
    _active = active;
    RefreshHierarchyState();
    // Under an inactive parent only _active changes: both readings are false and no hook runs.
    const bool after = ActiveInHierarchy();
    if (before != after) NotifyActivation(after);
}

void GameObject::NotifyActivation(bool activeNow) {
    // Indexes, not iterators: a hook may add components or children. The activity is read again
    // after every hook: one that flipped it has already notified this subtree itself.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_activeInHierarchy != activeNow) return;
        Component& component = *_components[i];
        if (activeNow) {
            component.WakeAndEnable();
        } else {
            component.NotifyDisable();
            // A disable hook that switched the object back on has already re-enabled its
            // components; stopping routines now could end ones just started.
            if (_activeInHierarchy) return;
            if (auto* routines = _engine.FindService<RoutineRunner>()) {
                routines->StopRoutines(component);
            }
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_activeInHierarchy != activeNow) return;
        // A child that is itself switched off was inactive before and stays so, so its subtree
        // gets no hooks.
        if (_children[i]->_active) _children[i]->NotifyActivation(activeNow);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._gameObject = this;
    _components.push_back(std::move(component));
    _engine.RegisterComponent(ref);
    ref.WakeAndEnable();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (const GameObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) return;  // would make a cycle
    }
    // World values depend on the old parent, so they are read before detaching.
    const Vec3 position = _transform.Position();
    const float rotation = _transform.Rotation();
    const Vec3 scale = _transform.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    std::unique_ptr<GameObject> self = _engine.Detach(*this);
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(self));
        // A node put under a parent takes that parent's scene, kPersistentScene included; one made
        // a root keeps the id it had.
        if (_sceneId != parent->_sceneId) SetSceneRecursive(parent->_sceneId);
    } else {
        _engine._roots.push_back(std::move(self));
    }
    RefreshHierarchyState();
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vec3 parentScale =
            parent != nullptr ? parent->transform().LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives local 3; under a parent scale of 0
        // the division is skipped and local becomes 6.
        auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        _transform.SetLocalScale({safeDivide(scale.x, parentScale.x),
                                  safeDivide(scale.y, parentScale.y),
                                  safeDivide(scale.z, parentScale.z)});
    }
    const bool isActive = ActiveInHierarchy();
    // Hooks run last, so they see the new parent and the final transform.
    if (wasActive != isActive) NotifyActivation(isActive);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

void GameObject::SetSceneRecursive(int sceneId) {
    _sceneId = sceneId;
    for (auto& child : _children)
        child->SetSceneRecursive(sceneId);
}

}  // namespace engine
