#pragma once
#include "engine/core/game_object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Where in the frame a system is run. The first touch and the back key (Input) are read at the
// very start of the Input phase, before its systems; Routines comes right after Update.
enum class FramePhase { Input, Routines, Tweens, Render };

// A per-engine singleton (tween runner, input, renderer, ...): made on first use by
// Engine::GetService<T>() with the engine as argument, destroyed with the engine, after every
// object. A test's fresh engine therefore starts with fresh services.
class Service {
public:
    virtual ~Service() = default;
    // For a service that keeps time of its own (tweens, routines): when it next needs a frame, on
    // the Time::UnscaledNow() clock (now for every frame); none when it waits on nothing.
    [[nodiscard]] virtual std::optional<double> NextWake() const { return std::nullopt; }
};

namespace detail {
// A process-wide index per service type, handed out on first use, so finding a service is an
// array read (components poll for some every frame).
[[nodiscard]] std::size_t NewServiceSlot();
template <class T>
[[nodiscard]] std::size_t ServiceSlot() {
    static const std::size_t slot = NewServiceSlot();
    return slot;
}
}  // namespace detail

// The progress of a scene load. LoadScene completes at the end of the frame that asked;
// LoadSceneAsync one frame later, reporting 0.9 until then.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
};

// The run-time: owns every game object, runs the frame (input, Start of new components, Update,
// routines, tweens, LateUpdate, rendering, deferred destroys, scene loads) and the scenes. One is
// current at a time; tests make their own and step it by hand. A system that throws is logged
// and removed; the frame goes on.
class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* TryCurrent();

    // --- objects
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Takes effect at the end of the frame; children go with their parent. Until then the object
    // is as good as gone (see Component).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Marks a root object (and its subtree) to survive scene loads.
    void DontDestroyOnLoad(GameObject& object);
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    // The first live component of that type, in creation order (active or not).
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    [[nodiscard]] std::span<const std::unique_ptr<GameObject>> Roots() const { return _roots; }

    // --- services
    template <class T>
    [[nodiscard]] T& GetService() {
        const std::size_t slot = detail::ServiceSlot<T>();
        if (slot < _services.size() && _services[slot]) return static_cast<T&>(*_services[slot]);
        // Made before taking the slot: its constructor may ask for other services.
        auto made = std::make_unique<T>(*this);
        T& service = *made;
        if (slot >= _services.size()) _services.resize(slot + 1);
        _services[slot] = std::move(made);
        _serviceOrder.push_back(slot);
        return service;
    }
    template <class T>
    [[nodiscard]] T* FindService() const {
        const std::size_t slot = detail::ServiceSlot<T>();
        return slot < _services.size() ? static_cast<T*>(_services[slot].get()) : nullptr;
    }

    // --- the frame
    // Runs one frame that lasted `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    void StepFrames(int frames, float unscaledDelta = 1.0f / 60.0f);
    // Runs `callback` once a frame in `phase`; the id removes it again (also from inside a
    // system: the others of that pass still run).
    int AddSystem(FramePhase phase, std::function<void()> callback);
    void RemoveSystem(int id);
    // Between frames: when the next frame is needed, on the Time::UnscaledNow() clock. Now while
    // input, a scene load, a destroy or a component's Start waits; else the earliest a service
    // asks for (a playing tween, a routine's wait); none when only an outside event can change
    // anything. Update hooks are not asked (see FramePacer): a timer
    // one polls tells WakeAfter.
    [[nodiscard]] std::optional<double> NextWake() const;
    // Called from an Update hook that polls a timer: that many scaled seconds on, the hook wants
    // a frame. Holds for the frame that said it, so a hook says it again each frame it polls.
    void WakeAfter(double gameSeconds);

    // --- scenes
    void RegisterScene(std::string name, std::function<void()> build);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    std::shared_ptr<const SceneLoadOperation> LoadScene(std::string_view name);
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(std::string_view name);
    [[nodiscard]] const std::string& ActiveSceneName() const { return _activeSceneName; }
    [[nodiscard]] int ActiveSceneId() const { return _activeSceneId; }
    // Called after each scene load with the new scene's name; the id removes it again (also from
    // inside a callback).
    int OnSceneLoaded(std::function<void(const std::string&)> callback);
    void RemoveOnSceneLoaded(int id);

    // --- application events
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

private:
    friend class GameObject;
    friend class Component;

    struct System {
        int id;
        FramePhase phase;
        std::function<void()> callback;
        bool removed = false;  // removed while systems ran; dropped after the pass
    };
    struct SceneLoadedCallback {
        int id;
        std::function<void(const std::string&)> callback;
        bool removed = false;
    };

    void RegisterComponent(Component& component);
    void UnregisterComponent(const Component& component);
    // Copies what the frame loop checks about a component into _componentBits; called whenever
    // one of those fields changes.
    void SyncComponentBits(const Component& component);
    // Drops the holes dead components left, keeping creation order.
    void CompactComponents();
    // Component::IsActiveAndEnabled, read in place for the frame loop.
    [[nodiscard]] static bool IsLive(const Component& component);
    void RunSystems(FramePhase phase);
    void ProcessDestroys();
    void ProcessSceneLoad();
    void RunSceneLoadedCallbacks();
    // Runs OnDisable/OnDestroy on every object first, then frees them, so a handler may still
    // look at another object of the same batch.
    void DestroyNow(std::vector<GameObject*> objects);
    // OnDisable, OnDestroy (after an Awake) and the end of their routines, all before any of
    // them is freed.
    void RetireComponents(std::span<const Handle<Component>> components);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);

    std::vector<std::unique_ptr<Service>> _services;  // by detail::ServiceSlot; null until made
    std::vector<std::size_t> _serviceOrder;           // services die in reverse order of creation
    std::vector<std::unique_ptr<GameObject>> _roots;
    // Creation order; null where one died and the list was not compacted yet. Each component
    // knows its index, so leaving is O(1) even when a whole scene goes.
    std::vector<Component*> _components;
    // Beside each entry of _components: whether it is live, started and has Update/LateUpdate, so
    // the frame loop skips the many idle (pooled, inactive) components without touching them.
    std::vector<std::uint8_t> _componentBits;
    static constexpr std::uint8_t kLiveBit = 1 << 0;
    static constexpr std::uint8_t kStartedBit = 1 << 1;
    static constexpr std::uint8_t kUpdateUnusedBit = 1 << 2;
    static constexpr std::uint8_t kLateUpdateUnusedBit = 1 << 3;
    std::size_t _deadComponents = 0;
    std::vector<System> _systems;
    int _nextSystemId = 1;
    int _runningSystems = 0;  // RunSystems passes in progress
    std::vector<Handle<GameObject>> _pendingObjectDestroys;
    std::vector<Handle<Component>> _pendingComponentDestroys;

    std::map<std::string, std::function<void()>, std::less<>> _scenes;
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> operation;
        std::int64_t activateAtFrame;
    };
    std::vector<PendingLoad> _pendingLoads;
    std::vector<SceneLoadedCallback> _sceneLoadedCallbacks;
    int _nextSceneLoadedId = 1;
    bool _runningSceneLoaded = false;
    std::string _activeSceneName;
    int _activeSceneId = 0;

    std::int64_t _frame = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    std::optional<double> _polledWake;  // on the unscaled clock; this frame's WakeAfter
    Engine* _previous = nullptr;
};

// Shorthands on the current engine.
inline GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr) {
    return Engine::Current().CreateGameObject(std::move(name), parent);
}
inline void Destroy(GameObject& object) {
    Engine::Current().Destroy(object);
}
inline void Destroy(Component& component) {
    Engine::Current().Destroy(component);
}
inline void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().DontDestroyOnLoad(object);
}

}  // namespace engine
