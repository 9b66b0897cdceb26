#pragma once
#include "engine/core/engine.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {

// An object template: a name plus the function that builds a fresh copy (adds its components and
// children). Prefabs live for the whole program (static or owned by a long-lived table); pools
// key on their address.
class Prefab final {
public:
    using Build = std::function<void(GameObject&)>;

    Prefab(std::string name, Build build) : _name(std::move(name)), _build(std::move(build)) {}
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }

    // Whether new copies start active.
    [[nodiscard]] bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // A new copy at the scene root (or under `parent`). The copy is built inactive and, when the
    // prefab is active, activated once complete, so each Awake already sees its siblings and
    // children. The build sets no activity on the copy itself: the prefab's flag decides.
    GameObject& Instantiate(GameObject* parent = nullptr) const {
        GameObject& copy = InstantiateInactive(parent);
        if (_active) copy.SetActive(true);
        return copy;
    }
    // A copy built inactive whatever the prefab's flag (pools make their spare copies this way).
    GameObject& InstantiateInactive(GameObject* parent = nullptr) const {
        GameObject& copy = Engine::Current().CreateGameObject(_name, parent);
        copy.SetActive(false);
        if (_build) _build(copy);
        return copy;
    }

private:
    std::string _name;
    Build _build;
    bool _active = true;
};

}  // namespace engine
