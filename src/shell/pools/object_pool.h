#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/util/math.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace shell {

// Keeps inactive copies of prefabs and hands them out again instead of making new ones. Pools are
// keyed by the prefab's address; a handed-out copy remembers its prefab, so Recycle needs only
// the copy. One pool component lives in each scene, on an object "ObjectPool": it and its copies
// die with the scene, so each scene pools its prefabs again. The oldest spare copy is reused first.
class ObjectPool final : public engine::Component, public engine::LiveInstance<ObjectPool> {
public:
    struct StartupPool {
        const engine::Prefab* Template = nullptr;
        int Size = 0;
    };
    enum class StartupPoolMode : std::int32_t { OnCreate = 0, OnStart = 1, CallManually = 2 };

    ObjectPool() = default;
    // Startup pools as a scene places them; with OnCreate they are made as the component wakes.
    ObjectPool(std::vector<StartupPool> startupPools, StartupPoolMode mode);

    // The scene's pool: the live one, else one found in the scene, else a new "ObjectPool" (in
    // place of LiveInstance's, which never makes one).
    [[nodiscard]] static ObjectPool& Instance();

    void Awake() override;
    void Start() override;

    // Once per pool component.
    void CreateStartupPools();
    // Registers a pool with initialPoolSize spare copies, built inactive at the scene root so
    // their components wake only when first spawned. A prefab that has a pool keeps it as it is.
    void CreatePool(const engine::Prefab& prefab, int initialPoolSize = 0);

    // The oldest live spare copy, placed and activated; a new copy when the pool has none. Copies
    // of a prefab without a pool are made fresh and not recorded (Recycle destroys them).
    engine::GameObject& Spawn(const engine::Prefab& prefab, engine::Vec3 localPosition = {},
                              float localRotationDegrees = 0.0f);
    // The component of type T on the spawned copy; none when the prefab builds no T.
    template <std::derived_from<engine::Component> T>
    T* Spawn(const engine::Prefab& prefab, engine::Vec3 localPosition = {},
             float localRotationDegrees = 0.0f) {
        return Spawn(prefab, localPosition, localRotationDegrees).GetComponent<T>();
    }

    // A recorded copy goes back to its pool (deactivated, keeping its parent and position); any
    // other copy is destroyed. None, and a copy already in a pool, are ignored.
    void Recycle(engine::GameObject* copy);
    void Recycle(engine::Component* component) {
        Recycle(component != nullptr ? &component->gameObject() : nullptr);
    }
    // Gives the copy back to the prefab's pool, recorded or not; without a pool it is destroyed.
    void Recycle(engine::GameObject* copy, const engine::Prefab& prefab);
    // Recycles the recorded copies of one prefab, or of all, in the order they were spawned.
    void RecycleAll(const engine::Prefab& prefab);
    void RecycleAll();

    [[nodiscard]] bool IsSpawned(const engine::GameObject& copy) const;
    [[nodiscard]] int CountPooled(const engine::Prefab& prefab) const;
    [[nodiscard]] int CountSpawned(const engine::Prefab& prefab) const;
    [[nodiscard]] int CountAllPooled() const;

    // Spare copies in pool order / recorded copies in spawn order; pointers good for this call.
    // The list is cleared first unless appendList.
    std::vector<engine::GameObject*>& GetPooled(const engine::Prefab& prefab,
                                                std::vector<engine::GameObject*>& list,
                                                bool appendList = false) const;
    std::vector<engine::GameObject*>& GetSpawned(const engine::Prefab& prefab,
                                                 std::vector<engine::GameObject*>& list,
                                                 bool appendList = false) const;
    [[nodiscard]] std::vector<engine::GameObject*> GetPooled(const engine::Prefab& prefab) const;
    [[nodiscard]] std::vector<engine::GameObject*> GetSpawned(const engine::Prefab& prefab) const;
    template <std::derived_from<engine::Component> T>
    [[nodiscard]] std::vector<T*> GetPooled(const engine::Prefab& prefab) const {
        return ComponentsOf<T>(GetPooled(prefab));
    }
    template <std::derived_from<engine::Component> T>
    [[nodiscard]] std::vector<T*> GetSpawned(const engine::Prefab& prefab) const {
        return ComponentsOf<T>(GetSpawned(prefab));
    }

    // Runs action on each live spare copy in pool order; the action may spawn or recycle.
    void DoActionInPool(const engine::Prefab& prefab,
                        const std::function<void(engine::GameObject&)>& action);
    template <std::derived_from<engine::Component> T>
    void DoActionInPool(const engine::Prefab& prefab, const std::function<void(T&)>& action) {
        DoActionInPool(prefab, [&action](engine::GameObject& copy) {
            if (T* component = copy.GetComponent<T>()) action(*component);
        });
    }

    // Destroys the spare copies; the pool stays registered, empty.
    void DestroyPooled(const engine::Prefab& prefab);
    // Recycles the prefab's recorded copies, then destroys every spare one.
    void DestroyAll(const engine::Prefab& prefab);

private:
    struct SpawnedCopy {
        engine::Handle<engine::GameObject> copy;
        const engine::Prefab* prefab;  // prefabs live for the whole program
        std::uint64_t order;           // spawn order, for deterministic enumeration
    };
    using Pool = std::deque<engine::Handle<engine::GameObject>>;

    template <class T>
    static std::vector<T*> ComponentsOf(const std::vector<engine::GameObject*>& copies) {
        std::vector<T*> components;
        components.reserve(copies.size());
        for (engine::GameObject* copy : copies) {
            if (T* component = copy->GetComponent<T>()) components.push_back(component);
        }
        return components;
    }
    void Record(engine::GameObject& copy, const engine::Prefab& prefab);
    void PutBack(engine::GameObject& copy, Pool& pool);
    // Recorded copies (live ones; dead ones are dropped), of one prefab or of all when none.
    void GatherSpawned(const engine::Prefab* prefab);
    void RecycleGathered();

    // Scratch list of RecycleAll, kept to reuse its storage.
    static std::vector<engine::Handle<engine::GameObject>> TempList;

    std::unordered_map<const engine::Prefab*, Pool> _pooledObjects;
    std::unordered_set<std::uint64_t> _pooledIds;  // copies lying in some pool
    std::unordered_map<std::uint64_t, SpawnedCopy> _spawnedObjects;
    std::uint64_t _spawnCount = 0;
    bool _startupPoolsCreated = false;
    std::vector<StartupPool> StartupPools;
    StartupPoolMode TheStartupPoolMode = StartupPoolMode::OnCreate;
};

}  // namespace shell
