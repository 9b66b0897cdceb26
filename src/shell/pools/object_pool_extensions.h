/*
 * Gives callers the pool's operations as plain static calls, with no pool object to hold on to.
 * The usual path is CreatePool, then Spawn, then Recycle, which makes the copy available to a
 * later Spawn. The pool is looked up anew on each call, so nothing here goes stale when the scene
 * changes. Even a count or a Recycle makes the scene's pool if there is none yet.
 */
#pragma once
#include "shell/pools/object_pool.h"

#include <concepts>
#include <functional>
#include <vector>

namespace shell {

// What the rest of the program calls: each forwards to the current scene's ObjectPool, which is
// made on first use in each scene.
struct ObjectPoolExtensions final {
    // A size of 0 still matters: it registers the prefab, so its spawned copies are recorded and
    // can be reused. A second call does not enlarge a pool: after sizes 5 and then 10, the first
    // pool stands.
    static void CreatePool(const engine::Prefab& prefab, int initialPoolSize = 0) {
        ObjectPool::Instance().CreatePool(prefab, initialPoolSize);
    }
    static void DoActionInPool(const engine::Prefab& prefab,
                               const std::function<void(engine::GameObject&)>& action) {
        ObjectPool::Instance().DoActionInPool(prefab, action);
    }
    // T has to be written out at the call, since it cannot be deduced from a lambda.
    template <std::derived_from<engine::Component> T>
    static void DoActionInPool(const engine::Prefab& prefab,
                               const std::function<void(T&)>& action) {
        ObjectPool::Instance().DoActionInPool<T>(prefab, action);
    }

    static engine::GameObject& Spawn(const engine::Prefab& prefab, engine::Vec3 localPosition = {},
                                     float localRotationDegrees = 0.0f) {
        return ObjectPool::Instance().Spawn(prefab, localPosition, localRotationDegrees);
    }
    // The copy is spawned and active even when the result is null, so T should be a component the
    // prefab builds.
    template <std::derived_from<engine::Component> T>
    static T* Spawn(const engine::Prefab& prefab, engine::Vec3 localPosition = {},
                    float localRotationDegrees = 0.0f) {
        return ObjectPool::Instance().Spawn<T>(prefab, localPosition, localRotationDegrees);
    }

    // A bare nullptr does not compile here, as it fits both overloads; a null pointer of either
    // type is ignored.
    static void Recycle(engine::GameObject* copy) { ObjectPool::Instance().Recycle(copy); }
    static void Recycle(engine::Component* component) { ObjectPool::Instance().Recycle(component); }
    // Safe on any state of the pool: dead and already pooled copies are skipped.
    static void RecycleAll(const engine::Prefab& prefab) {
        ObjectPool::Instance().RecycleAll(prefab);
    }

    [[nodiscard]] static int CountPooled(const engine::Prefab& prefab) {
        return ObjectPool::Instance().CountPooled(prefab);
    }
    // Copies of a prefab that had no pool when they were spawned are not recorded, so they do not
    // count.
    [[nodiscard]] static int CountSpawned(const engine::Prefab& prefab) {
        return ObjectPool::Instance().CountSpawned(prefab);
    }

    [[nodiscard]] static std::vector<engine::GameObject*> GetPooled(const engine::Prefab& prefab) {
        return ObjectPool::Instance().GetPooled(prefab);
    }
    static std::vector<engine::GameObject*>& GetPooled(const engine::Prefab& prefab,
                                                       std::vector<engine::GameObject*>& list,
                                                       bool appendList = false) {
        return ObjectPool::Instance().GetPooled(prefab, list, appendList);
    }
    template <std::derived_from<engine::Component> T>
    [[nodiscard]] static std::vector<T*> GetPooled(const engine::Prefab& prefab) {
        return ObjectPool::Instance().GetPooled<T>(prefab);
    }
    [[nodiscard]] static std::vector<engine::GameObject*> GetSpawned(const engine::Prefab& prefab) {
        return ObjectPool::Instance().GetSpawned(prefab);
    }
    static std::vector<engine::GameObject*>& GetSpawned(const engine::Prefab& prefab,
                                                        std::vector<engine::GameObject*>& list,
                                                        bool appendList = false) {
        return ObjectPool::Instance().GetSpawned(prefab, list, appendList);
    }
    template <std::derived_from<engine::Component> T>
    [[nodiscard]] static std::vector<T*> GetSpawned(const engine::Prefab& prefab) {
        return ObjectPool::Instance().GetSpawned<T>(prefab);
    }

    static void DestroyPooled(const engine::Prefab& prefab) {
        ObjectPool::Instance().DestroyPooled(prefab);
    }
    // Reaches further than DestroyPooled: with 3 spare and 2 spawned copies, the 2 are recycled
    // first and then all 5 are destroyed.
    static void DestroyAllPooled(const engine::Prefab& prefab) {
        ObjectPool::Instance().DestroyAll(prefab);
    }
};

}  // namespace shell
