#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/engine.h"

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

    // A new copy at the scene root (or under `parent`). A copy made while the prefab is inactive
    // is built inactive, so its components only wake when it is first activated.
    GameObject& Instantiate(GameObject* parent = nullptr) const {
        GameObject& copy = Engine::Current().CreateGameObject(_name, parent);
        if (!_active) copy.SetActive(false);
        if (_build) _build(copy);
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
