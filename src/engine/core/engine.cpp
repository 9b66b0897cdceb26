/*
 * Owns the object tree, runs the frame and carries out destroys and scene loads at its end.
 * Components sit in a flat list beside an array of state bits, and the frame's passes pick whom to
 * call from the bits alone, so each change to a component's state has to go through
 * SyncComponentBits. Hooks may destroy, add or load at any point: requests are queued, list slots
 * are nulled instead of erased, and Step settles it all after rendering. NextWake then tells when
 * another frame is needed.
 */
#include "engine/core/engine.h"

#include "engine/core/routine_runner.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
// The engine built last. Each one puts its predecessor back when it dies, so nested engines have
// to be destroyed in reverse order.
Engine* gCurrent = nullptr;

// Shared by all engines in the process, so a slot number means the same in each of them.
std::size_t gServiceSlots = 0;

// Lists the object itself and then everything below it, parents ahead of their children.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.Children())
        CollectSubtree(*child, out);
}
}  // namespace

std::size_t detail::NewServiceSlot() {
    return gServiceSlots++;
}

// _previous is taken in the initializer, before the line below overwrites gCurrent.
Engine::Engine() : _previous(gCurrent) {
    gCurrent = this;
    Time::Reset();
    Input::Reset();  // touches queued for another engine are not this one's
}

Engine::~Engine() {
    // Objects go before services, because retiring their components still looks up the routine
    // runner.
    std::vector<GameObject*> everything;
    for (const auto& root : _roots)
        everything.push_back(root.get());
    DestroyNow(std::move(everything));
    // One at a time from the back: a dying service may still look another up.
    while (!_serviceOrder.empty()) {
        const std::size_t slot = _serviceOrder.back();
        _serviceOrder.pop_back();
        _services[slot].reset();
    }
    Input::Reset();
    gCurrent = _previous;
}

// Needs a living engine; TryCurrent returns null where there may be none.
Engine& Engine::Current() {
    return *gCurrent;
}
Engine* Engine::TryCurrent() {
    return gCurrent;
}

// --- objects

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent != nullptr) {
        ref._parent = parent;
        // The child starts out with its parent's state: under an inactive parent it is inactive,
        // and under one about to be destroyed it counts as such too.
        ref._activeInHierarchy = parent->_activeInHierarchy;
        ref._destroyInHierarchy = parent->_destroyInHierarchy;
        ref._sceneId = parent->_sceneId;
        parent->_children.push_back(std::move(object));
    } else {
        ref._sceneId = _activeSceneId;
        _roots.push_back(std::move(object));
    }
    return ref;
}

// Only marks the object; ProcessDestroys frees it at the end of the frame. A handle is queued
// because the object may be gone by then, freed along with a parent.
void Engine::Destroy(GameObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    object.RefreshHierarchyState();
    _pendingObjectDestroys.emplace_back(object);
}

void Engine::Destroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    // Clears the live bit now, so the passes still to come this frame skip the component.
    SyncComponentBits(component);
    _pendingComponentDestroys.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // A scene change looks only at the scene ids of roots, so an object left under a parent would
    // be destroyed with it.
    if (object.Parent() != nullptr) object.SetParent(nullptr);
    object.SetSceneRecursive(kPersistentScene);
}

GameObject* Engine::Find(std::string_view name) const {
    std::vector<GameObject*> pending;
    for (const auto& root : _roots)
        pending.push_back(root.get());
    // Goes level by level, the list growing as it is read, so of two objects with the same name
    // the one nearer the root wins. Inactive objects are found as well.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (pending[i]->Name() == name && !pending[i]->IsDestroyRequested()) return pending[i];
        for (const auto& child : pending[i]->Children())
            pending.push_back(child.get());
    }
    return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& Engine::SiblingsOf(GameObject& object) {
    return object._parent != nullptr ? object._parent->_children : _roots;
}

// Takes the object out of its parent's list or the roots and hands over ownership; dropping the
// result frees it. The object must still be in that list.
std::unique_ptr<GameObject> Engine::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& sibling) { return sibling.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object._parent = nullptr;
    object.RefreshHierarchyState();
    return owned;
}

// _components and _componentBits run in parallel and must grow together. The bits can only be
// filled in once the component is in its slot, since SyncComponentBits checks for that.
void Engine::RegisterComponent(Component& component) {
    component._registryIndex = _components.size();
    _components.push_back(&component);
    _componentBits.push_back(0);
    SyncComponentBits(component);
}

void Engine::SyncComponentBits(const Component& component) {
    const std::size_t index = component._registryIndex;
    // A component that isn't registered still has some index, 0 by default, so the slot has to
    // hold this very component before its bits are written.
    if (index >= _components.size() || _components[index] != &component) return;
    std::uint8_t bits = 0;
    if (IsLive(component)) bits |= kLiveBit;
    if (component._started) bits |= kStartedBit;
    if (component._updateUnused) bits |= kUpdateUnusedBit;
    if (component._lateUpdateUnused) bits |= kLateUpdateUnusedBit;
    _componentBits[index] = bits;
}

// Empties the slot instead of erasing it, so the indices of the others and of running loops stay
// valid. Outside a frame, a list of 10 is compacted at the sixth death: 6 * 2 is more than 10, 5 *
// 2 is not.
void Engine::UnregisterComponent(const Component& component) {
    const std::size_t index = component._registryIndex;
    if (index >= _components.size() || _components[index] != &component) return;
    _components[index] = nullptr;
    _componentBits[index] = 0;
    ++_deadComponents;
    // Loops over the list may be running inside a frame: the frame's end compacts. Outside one,
    // compacting once half is dead keeps a scene's teardown linear.
    if (!_inFrame && _deadComponents * 2 > _components.size()) CompactComponents();
}

// Closes the gaps in place and keeps the order. `kept` never passes the slot being read, so
// nothing is overwritten before it has moved.
void Engine::CompactComponents() {
    std::size_t kept = 0;
    for (Component* component : _components) {
        if (component == nullptr) continue;
        // Has to read through the old index, which the next line replaces.
        _componentBits[kept] = _componentBits[component->_registryIndex];
        component->_registryIndex = kept;
        _components[kept++] = component;
    }
    _components.resize(kept);
    _componentBits.resize(kept);
    _deadComponents = 0;
}

// Retires the components of all the subtrees first and only then frees the objects, so an
// OnDestroy hook can still reach the others of the batch.
void Engine::DestroyNow(std::vector<GameObject*> objects) {
    // Parents listed with their children would be freed twice: keep only the topmost ones.
    std::vector<Handle<GameObject>> tops;
    std::vector<GameObject*> all;
    for (GameObject* object : objects) {
        bool underAnother = false;
        for (const GameObject* p = object->Parent(); p != nullptr; p = p->Parent()) {
            if (std::find(objects.begin(), objects.end(), p) != objects.end()) underAnother = true;
        }
        if (underAnother) continue;
        tops.emplace_back(*object);
        CollectSubtree(*object, all);
    }
    // Handles, because a hook run while retiring may free a component listed here.
    std::vector<Handle<Component>> components;
    for (GameObject* object : all) {
        for (const auto& component : object->Components())
            components.emplace_back(*component);
    }
    RetireComponents(components);
    for (const Handle<GameObject>& top : tops) {
        if (GameObject* object = top.Get()) Detach(*object).reset();
    }
}

// Works in passes over the whole batch: OnDisable and the end of routines for all, then OnDestroy
// for all, then routines once more. No OnDestroy therefore runs before the batch has been
// disabled.
void Engine::RetireComponents(std::span<const Handle<Component>> components) {
    RoutineRunner* routines = FindService<RoutineRunner>();
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        if (component == nullptr) continue;
        component->NotifyDisable();
        // Their frames go while every component of the batch is still whole: a routine's locals
        // may touch their owner as they die.
        if (routines != nullptr) routines->StopRoutines(*component);
    }
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        // A component whose object was never active had no Awake and so gets no OnDestroy.
        if (component != nullptr && component->_awoken) {
            component->Guard("OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    // The hooks above may have started routines on the batch.
    routines = FindService<RoutineRunner>();
    if (routines == nullptr) return;
    for (const Handle<Component>& handle : components) {
        if (Component* component = handle.Get()) routines->StopRoutines(*component);
    }
}

// --- the frame

bool Engine::IsLive(const Component& component) {
    // Reads the flags kept on the object itself rather than walking up its parents.
    const GameObject* object = component._gameObject;
    return component._enabled && !component._destroyRequested && object != nullptr &&
           object->_activeInHierarchy && !object->_destroyInHierarchy;
}

// Runs one frame in a fixed order: input, Start, Update, routines, tweens, LateUpdate, render.
// Destroys and the scene load come last, when no pass over the components is running any more.
void Engine::Step(float unscaledDelta) {
    _inFrame = true;
    // A deadline set with WakeAfter lasts until the next frame begins, so whoever still needs one
    // asks again each frame.
    _polledWake.reset();
    Time::BeginFrame(_frame, unscaledDelta);
    Input::BeginFrame();
    RunSystems(FramePhase::Input);

    // Counted once: components added by a hook this frame start next frame.
    const std::size_t count = _components.size();
    // A full pass of its own, so the components due to start have done so before the first Update
    // of the frame.
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        Component* component = _components[i];
        assert(component == nullptr || ((_componentBits[i] & kLiveBit) != 0) == IsLive(*component));
        // Live but not yet started. An emptied slot has bits 0 and fails the test, so the pointer
        // below isn't null.
        if ((_componentBits[i] & (kLiveBit | kStartedBit)) != kLiveBit) continue;
        // Recorded in both the field and the bits before the call, so Start runs once even if it
        // throws.
        component->_started = true;
        _componentBits[i] |= kStartedBit;
        component->Guard("Start", [component] { component->Start(); });
    }
    constexpr std::uint8_t kRunsUpdate = kLiveBit | kStartedBit;
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        // The bits are read when the component's turn comes, so one disabled or destroyed by an
        // earlier hook is skipped. One enabled only after the Start pass lacks the started bit and
        // waits for the next frame.
        if ((_componentBits[i] & (kRunsUpdate | kUpdateUnusedBit)) == kRunsUpdate) {
            Component* component = _components[i];
            component->Guard("Update", [component] { component->Update(); });
        }
    }
    RunSystems(FramePhase::Routines);
    RunSystems(FramePhase::Tweens);
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        if ((_componentBits[i] & (kRunsUpdate | kLateUpdateUnusedBit)) == kRunsUpdate) {
            Component* component = _components[i];
            component->Guard("LateUpdate", [component] { component->LateUpdate(); });
        }
    }
    RunSystems(FramePhase::Render);
    ProcessDestroys();
    ProcessSceneLoad();
    // _inFrame is still true here, so the deaths of this frame have left their slots empty for
    // this one compaction.
    if (_deadComponents > 0) CompactComponents();
    _inFrame = false;
    ++_frame;
    Time::EndFrame();
}

void Engine::StepFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i)
        Step(unscaledDelta);
}

int Engine::AddSystem(FramePhase phase, std::function<void()> callback) {
    _systems.push_back({_nextSystemId, phase, std::move(callback)});
    return _nextSystemId++;
}

void Engine::RemoveSystem(int id) {
    for (System& system : _systems) {
        // Only marked here, which also makes a pass in progress skip it.
        if (system.id == id) system.removed = true;
    }
    // Erasing under a running pass would shift the next system onto the current index.
    if (_runningSystems == 0) std::erase_if(_systems, [](const System& s) { return s.removed; });
}

void Engine::RunSystems(FramePhase phase) {
    // A count rather than a flag, so that a pass nested in another leaves the erasing to the
    // outermost.
    ++_runningSystems;
    // The size is read anew each time: a system added for this phase by one of its systems still
    // runs in this pass.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i].phase != phase || _systems[i].removed) continue;
        // A copy: the system may add others (moving the list) or remove itself.
        const auto callback = _systems[i].callback;
        const int id = _systems[i].id;
        try {
            callback();
        } catch (const std::exception& e) {
            LogError("system ", id, " failed: ", e.what(), "; removed");
            // Removed so that it doesn't fail again every frame. As a pass is running, this only
            // marks it.
            RemoveSystem(id);
        } catch (...) {
            LogError("system ", id, " failed with an unknown error; removed");
            RemoveSystem(id);
        }
    }
    if (--_runningSystems == 0) {
        std::erase_if(_systems, [](const System& system) { return system.removed; });
    }
}

void Engine::ProcessDestroys() {
    // Repeats because the hooks run here may request further destroys, which have to be carried
    // out in this frame too.
    while (!_pendingObjectDestroys.empty() || !_pendingComponentDestroys.empty()) {
        // Takes the list away before any hook runs, so new requests go to a fresh one and don't
        // disturb the loop.
        auto componentHandles = std::exchange(_pendingComponentDestroys, {});
        RetireComponents(componentHandles);
        for (const auto& handle : componentHandles) {
            Component* component = handle.Get();
            if (component == nullptr) continue;
            auto& list = component->_gameObject->_components;
            // Erasing the owner frees the component, and its destructor then unregisters it.
            std::erase_if(list, [&](const auto& owned) { return owned.get() == component; });
        }
        auto objectHandles = std::exchange(_pendingObjectDestroys, {});
        std::vector<GameObject*> objects;
        for (const auto& handle : objectHandles) {
            if (GameObject* object = handle.Get()) objects.push_back(object);
        }
        DestroyNow(std::move(objects));
    }
}

// --- scenes

void Engine::RegisterScene(std::string name, std::function<void()> build) {
    // Registering a name again replaces its builder.
    _scenes[std::move(name)] = std::move(build);
}

bool Engine::HasScene(std::string_view name) const {
    return _scenes.contains(name);
}

// Called during frame 10, this loads at the end of frame 10 if no other load is ahead of it.
std::shared_ptr<const SceneLoadOperation> Engine::LoadScene(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName = std::string(name);
    _pendingLoads.push_back({operation, _frame});
    return operation;
}

// Due one frame later than LoadScene: asked for in frame 10, it shows progress 0.9 at that frame's
// end and loads at the end of frame 11.
std::shared_ptr<const SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName = std::string(name);
    _pendingLoads.push_back({operation, _frame + 1});
    return operation;
}

int Engine::OnSceneLoaded(std::function<void(const std::string&)> callback) {
    _sceneLoadedCallbacks.push_back({_nextSceneLoadedId, std::move(callback)});
    return _nextSceneLoadedId++;
}

void Engine::RemoveOnSceneLoaded(int id) {
    for (SceneLoadedCallback& entry : _sceneLoadedCallbacks) {
        // While callbacks are running the entry is only marked, so their indices don't shift;
        // RunSceneLoadedCallbacks erases it afterwards.
        if (entry.id == id) entry.removed = true;
    }
    if (!_runningSceneLoaded) {
        std::erase_if(_sceneLoadedCallbacks, [](const auto& entry) { return entry.removed; });
    }
}

void Engine::RunSceneLoadedCallbacks() {
    _runningSceneLoaded = true;
    // Counted once: a callback added by another waits for the next load.
    const std::size_t count = _sceneLoadedCallbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_sceneLoadedCallbacks[i].removed) continue;
        const auto callback = _sceneLoadedCallbacks[i].callback;  // it may add others
        try {
            callback(_activeSceneName);
        } catch (const std::exception& e) {
            LogError("scene-loaded callback failed: ", e.what());
        } catch (...) {
            LogError("scene-loaded callback failed with an unknown error");
        }
    }
    _runningSceneLoaded = false;
    std::erase_if(_sceneLoadedCallbacks, [](const auto& entry) { return entry.removed; });
}

// Handles at most one load per frame, in the order requested. A first entry that isn't due yet
// holds back those behind it.
void Engine::ProcessSceneLoad() {
    if (_pendingLoads.empty()) return;
    PendingLoad& next = _pendingLoads.front();
    if (next.activateAtFrame > _frame) {
        next.operation->progress = 0.9f;
        return;
    }
    // A copy, because erasing the entry invalidates `next`, and the hooks and the builder below
    // may queue more loads.
    const PendingLoad load = next;
    _pendingLoads.erase(_pendingLoads.begin());
    const auto scene = _scenes.find(load.operation->sceneName);
    if (scene == _scenes.end()) {
        LogError("scene \"", load.operation->sceneName, "\" is not registered; staying in \"",
                 _activeSceneName, "\"");
        load.operation->progress = 1.0f;
        // An unknown scene also ends the operation, so code waiting for isDone isn't left hanging.
        load.operation->isDone = true;
        return;
    }
    std::vector<GameObject*> leaving;
    for (const auto& root : _roots) {
        if (root->SceneId() != kPersistentScene) leaving.push_back(root.get());
    }
    DestroyNow(std::move(leaving));
    // Raised before the builder runs, so the roots it creates belong to the new scene.
    ++_activeSceneId;
    _activeSceneName = load.operation->sceneName;
    try {
        // If the builder throws, what it has made so far stays, and the load still counts as done
        // and is announced.
        scene->second();
    } catch (const std::exception& e) {
        LogError("scene \"", _activeSceneName, "\" failed while building: ", e.what());
    } catch (...) {
        LogError("scene \"", _activeSceneName, "\" failed while building");
    }
    load.operation->progress = 1.0f;
    load.operation->isDone = true;
    RunSceneLoadedCallbacks();
}

// --- application events

void Engine::SendApplicationPause(bool paused) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component* component = _components[i];
            component != nullptr && component->IsActiveAndEnabled()) {
            component->Guard("OnApplicationPause",
                             [component, paused] { component->OnApplicationPause(paused); });
        }
    }
}

// Reaches every registered component, even a disabled one or one on an inactive object.
void Engine::SendApplicationQuit() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component* component = _components[i]; component != nullptr) {
            component->Guard("OnApplicationQuit", [component] { component->OnApplicationQuit(); });
        }
    }
}

// --- pacing

std::optional<double> Engine::NextWake() const {
    const double now = Time::UnscaledNow();
    // Queued work or waiting input needs a frame at once.
    if (!_pendingLoads.empty() || !_pendingObjectDestroys.empty() ||
        !_pendingComponentDestroys.empty() || !Input::IsIdle()) {
        return now;
    }
    for (const std::uint8_t bits : _componentBits) {
        // A live component that hasn't started is waiting for its Start.
        if ((bits & (kLiveBit | kStartedBit)) == kLiveBit) return now;
    }
    // Takes the earliest deadline of WakeAfter and the services; an empty result means none of
    // them asked for a frame. Having an Update doesn't count as asking.
    std::optional<double> wake = _polledWake;
    for (const auto& service : _services) {
        if (service == nullptr) continue;
        if (const std::optional<double> at = service->NextWake(); at && (!wake || *at < *wake))
            wake = at;
    }
    return wake;
}

void Engine::WakeAfter(double gameSeconds) {
    // Paused time never brings the deadline nearer.
    if (Time::TimeScale() <= 0) return;
    const double now = Time::UnscaledNow();
    // Turns game time into unscaled time: 2 seconds at scale 0.5 are 4 on the unscaled clock. A
    // negative wait counts as zero.
    const double at = now + std::max(0.0, gameSeconds) / Time::TimeScale();
    // The earliest request wins, so a later deadline can't push back one already set.
    if (!_polledWake || at < *_polledWake) _polledWake = at;
}

}  // namespace engine
