#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Engine;

namespace detail {
// Whether T's Update (LateUpdate) is still Component's empty one. A declaration anywhere between
// T and Component counts, overrides that call a base version included. One the engine cannot
// name (private, overloaded) is taken as declared.
template <class T>
constexpr bool InheritsEmptyUpdate() {
    if constexpr (requires { &T::Update; }) {
        return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
        return false;
    }
}
template <class T>
constexpr bool InheritsEmptyLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
        return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    } else {
        return false;
    }
}
}  // namespace detail

// A named node of the scene tree with a transform and components. The parent (or, for a root, the
// engine) owns it; create objects through Engine::CreateGameObject and remove them with Destroy,
// which takes effect at the end of the frame. From the Destroy call on, the object and its
// subtree are as good as gone (see Component): IsDestroyRequested says so.
class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }

    [[nodiscard]] Transform& transform() { return _transform; }
    [[nodiscard]] const Transform& transform() const { return _transform; }

    [[nodiscard]] bool ActiveSelf() const { return _active; }
    // Kept up to date on every SetActive and SetParent, so the frame loop's checks are cheap.
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (none = a root). With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] std::span<const std::unique_ptr<GameObject>> Children() const {
        return _children;
    }
    [[nodiscard]] GameObject* FindChild(std::string_view name) const;

    // The scene it belongs to; kPersistentScene when it survives scene loads.
    [[nodiscard]] int SceneId() const { return _sceneId; }
    // Destroy was called on this object or an ancestor: it goes at the end of the frame.
    [[nodiscard]] bool IsDestroyRequested() const { return _destroyInHierarchy; }
    [[nodiscard]] Engine& engine() const { return _engine; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        ref._updateUnused = detail::InheritsEmptyUpdate<T>();
        ref._lateUpdateUnused = detail::InheritsEmptyLateUpdate<T>();
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T& GetComponentOrAdd() {
        if (T* existing = GetComponent<T>()) return *existing;
        return AddComponent<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const {
        return _components;
    }

private:
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // Runs Awake/OnEnable or OnDisable for this subtree after its hierarchy activity changed.
    void NotifyActivation(bool activeNow);
    void SetSceneRecursive(int sceneId);
    // Recomputes the cached hierarchy activity and destroy request here and, where they
    // changed, below.
    void RefreshHierarchyState();

    Engine& _engine;
    std::string _name;
    std::string _tag = "Untagged";
    Transform _transform{*this};
    bool _active = true;
    bool _activeInHierarchy = true;    // _active here and on every ancestor
    bool _destroyRequested = false;    // Destroy was called on this very object
    bool _destroyInHierarchy = false;  // here or on an ancestor
    int _sceneId = 0;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

inline constexpr int kPersistentScene = -1;

}  // namespace engine
