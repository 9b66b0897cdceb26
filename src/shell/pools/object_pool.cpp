/*
 * Keeps inactive copies of prefabs ready and hands them out again instead of creating new ones. A
 * prefab's address selects its queue: Spawn takes from the front and records the copy as handed
 * out, and Recycle moves it to the back and switches it off. A tracked copy is listed either as
 * pooled or as spawned, and this bookkeeping is updated before a copy is switched on or off, since
 * its callbacks may call back into the pool. Prefabs without a pool are simply instantiated and
 * destroyed. Handles can outlive their objects, so dead entries are skipped or dropped when met.
 */
#include "shell/pools/object_pool.h"

#include "engine/core/engine.h"

#include <algorithm>
#include <utility>

namespace shell {
namespace {
constexpr const char* kPoolObjectName = "ObjectPool";

// Index in the high half, generation in the low half: index 2 with generation 3 gives 8589934595.
// The cast comes before the shift so that the index is widened first.
std::uint64_t Key(engine::ObjectId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}
std::uint64_t Key(const engine::Object& object) {
    return Key(object.Id());
}

// Scale is not touched, so a reused copy keeps the scale it had when it was recycled.
void Place(engine::GameObject& copy, engine::Vec3 localPosition, float localRotationDegrees) {
    copy.transform().SetLocalPosition(localPosition);
    copy.transform().SetLocalRotation(localRotationDegrees);
}
}  // namespace

// Scratch list through which GatherSpawned passes its result to RecycleGathered; being static, it
// is shared by nested calls too.
std::vector<engine::Handle<engine::GameObject>> ObjectPool::TempList;

ObjectPool::ObjectPool(std::vector<StartupPool> startupPools, StartupPoolMode mode)
    : StartupPools(std::move(startupPools)), TheStartupPoolMode(mode) {}

// Tries the live instance, then a pool found among the existing objects, and creates a host object
// last. The found one is registered here, so it can be used before its own Awake has run.
ObjectPool& ObjectPool::Instance() {
    if (ObjectPool* pool = LiveInstance::Instance()) return *pool;
    if (auto* placed = engine::Engine::Current().FindObjectOfType<ObjectPool>()) {
        placed->BecomeInstance();
        return *placed;
    }
    engine::GameObject& host = engine::CreateGameObject(kPoolObjectName);
    host.transform().SetLocalPosition({});
    host.transform().SetLocalRotation(0.0f);
    host.transform().SetLocalScale(1.0f);
    ObjectPool& pool = host.AddComponent<ObjectPool>();
    pool.BecomeInstance();
    return pool;
}

void ObjectPool::Awake() {
    BecomeInstance();
    if (TheStartupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::Start() {
    if (TheStartupPoolMode == StartupPoolMode::OnStart) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    if (_startupPoolsCreated) return;
    // Set before the loop, so a nested call made while copies are being created returns at once.
    _startupPoolsCreated = true;
    for (const StartupPool& entry : StartupPools) {
        if (entry.Template != nullptr) CreatePool(*entry.Template, entry.Size);
    }
}

// An existing pool is left as it is, even when it holds fewer copies than asked for. A size of 0
// still registers an empty pool, which is enough for Spawn to record copies and for Recycle to
// keep them.
void ObjectPool::CreatePool(const engine::Prefab& prefab, int initialPoolSize) {
    const auto [it, added] = _pooledObjects.try_emplace(&prefab);
    if (!added) return;
    Pool& pool = it->second;
    // The size is cast to int so that a negative request compares as negative and creates nothing.
    while (static_cast<int>(pool.size()) < initialPoolSize) {
        engine::GameObject& copy = prefab.InstantiateInactive();
        _pooledIds.insert(Key(copy));
        pool.emplace_back(copy);
    }
}

engine::GameObject& ObjectPool::Spawn(const engine::Prefab& prefab, engine::Vec3 localPosition,
                                      float localRotationDegrees) {
    const auto it = _pooledObjects.find(&prefab);
    // A prefab without a pool gets a plain instance with no record, which a later Recycle
    // destroys.
    if (it == _pooledObjects.end()) {
        engine::GameObject& copy = prefab.Instantiate();
        Place(copy, localPosition, localRotationDegrees);
        return copy;
    }
    Pool& pool = it->second;
    while (!pool.empty()) {
        const engine::Handle<engine::GameObject> entry = pool.front();
        pool.pop_front();
        // The id comes from the handle and not from the object, so the entry can be removed even
        // if its object is gone.
        _pooledIds.erase(Key(entry.Id()));
        engine::GameObject* copy = entry.Get();
        // Destroyed while it lay in the pool (or about to be, at the end of this frame).
        if (copy == nullptr || copy->IsDestroyRequested()) continue;
        Place(*copy, localPosition, localRotationDegrees);
        Record(*copy, prefab);  // before waking it: its OnEnable may already recycle it
        copy->SetActive(true);
        return *copy;
    }
    // The queue held no usable copy. The new one is recorded like a reused one, so the pool grows
    // when it comes back.
    engine::GameObject& copy = prefab.Instantiate();
    Place(copy, localPosition, localRotationDegrees);
    Record(copy, prefab);
    return copy;
}

void ObjectPool::Record(engine::GameObject& copy, const engine::Prefab& prefab) {
    // The running number preserves the order of handing out, which the map keyed by id does not
    // give.
    _spawnedObjects[Key(copy)] = SpawnedCopy{copy, &prefab, _spawnCount++};
}

// Switching off comes last: if OnDisable recycles the same copy again, its id is already in
// _pooledIds and the nested call returns.
void ObjectPool::PutBack(engine::GameObject& copy, Pool& pool) {
    _spawnedObjects.erase(Key(copy));
    _pooledIds.insert(Key(copy));
    pool.emplace_back(copy);
    copy.SetActive(false);
}

void ObjectPool::Recycle(engine::GameObject* copy) {
    if (copy == nullptr) return;
    // Recycling twice must neither destroy a spare copy nor pool it twice.
    if (_pooledIds.contains(Key(*copy))) return;
    const auto spawned = _spawnedObjects.find(Key(*copy));
    if (spawned == _spawnedObjects.end()) {
        engine::Destroy(*copy);
        return;
    }
    // The prefab is looked up in the record before PutBack erases that record.
    PutBack(*copy, _pooledObjects[spawned->second.prefab]);
}

// Trusts the given prefab instead of the record, so a copy that Spawn did not hand out can also
// join that prefab's pool.
void ObjectPool::Recycle(engine::GameObject* copy, const engine::Prefab& prefab) {
    if (copy == nullptr || _pooledIds.contains(Key(*copy))) return;
    const auto it = _pooledObjects.find(&prefab);
    if (it == _pooledObjects.end()) {
        _spawnedObjects.erase(Key(*copy));
        engine::Destroy(*copy);
        return;
    }
    PutBack(*copy, it->second);
}

// Fills TempList with the living spawned copies, oldest first; a null prefab means copies of any
// prefab. The pointers in `found` refer to map entries, so the map must not change between
// collecting and copying them.
void ObjectPool::GatherSpawned(const engine::Prefab* prefab) {
    std::vector<const SpawnedCopy*> found;
    for (auto it = _spawnedObjects.begin(); it != _spawnedObjects.end();) {
        if (!it->second.copy) {
            it = _spawnedObjects.erase(it);  // destroyed while handed out
            continue;
        }
        if (prefab == nullptr || it->second.prefab == prefab) found.push_back(&it->second);
        ++it;
    }
    std::sort(found.begin(), found.end(),
              [](const SpawnedCopy* a, const SpawnedCopy* b) { return a->order < b->order; });
    TempList.clear();
    for (const SpawnedCopy* entry : found)
        TempList.push_back(entry->copy);
}

void ObjectPool::RecycleGathered() {
    // Take the scratch list: a copy's OnDisable may recycle others and gather into it again.
    std::vector<engine::Handle<engine::GameObject>> gathered = std::exchange(TempList, {});
    // Copies destroyed or already recycled by an earlier callback are ignored by Recycle.
    for (const auto& handle : gathered)
        Recycle(handle.Get());
    // clear keeps the allocated memory, which goes back to TempList for the next gathering.
    gathered.clear();
    if (TempList.empty()) TempList = std::move(gathered);
}

void ObjectPool::RecycleAll(const engine::Prefab& prefab) {
    GatherSpawned(&prefab);
    RecycleGathered();
}

void ObjectPool::RecycleAll() {
    GatherSpawned(nullptr);
    RecycleGathered();
}

bool ObjectPool::IsSpawned(const engine::GameObject& copy) const {
    return _spawnedObjects.contains(Key(copy));
}

// Counts living copies, which can be fewer than the queue's length because dead entries stay until
// Spawn or DestroyPooled removes them.
int ObjectPool::CountPooled(const engine::Prefab& prefab) const {
    const auto it = _pooledObjects.find(&prefab);
    if (it == _pooledObjects.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const auto& handle) { return handle.IsAlive(); }));
}

int ObjectPool::CountSpawned(const engine::Prefab& prefab) const {
    return static_cast<int>(
        std::count_if(_spawnedObjects.begin(), _spawnedObjects.end(), [&](const auto& entry) {
            return entry.second.prefab == &prefab && entry.second.copy.IsAlive();
        }));
}

int ObjectPool::CountAllPooled() const {
    int count = 0;
    for (const auto& [prefab, pool] : _pooledObjects)
        count += CountPooled(*prefab);
    return count;
}

// The result follows queue order, so the first living copy is the next candidate for Spawn. The
// caller's list is emptied unless appendList is set, even when there is no pool.
std::vector<engine::GameObject*>& ObjectPool::GetPooled(const engine::Prefab& prefab,
                                                        std::vector<engine::GameObject*>& list,
                                                        bool appendList) const {
    if (!appendList) list.clear();
    const auto it = _pooledObjects.find(&prefab);
    if (it == _pooledObjects.end()) return list;
    for (const auto& handle : it->second) {
        if (engine::GameObject* copy = handle.Get()) list.push_back(copy);
    }
    return list;
}

std::vector<engine::GameObject*>& ObjectPool::GetSpawned(const engine::Prefab& prefab,
                                                         std::vector<engine::GameObject*>& list,
                                                         bool appendList) const {
    if (!appendList) list.clear();
    std::vector<const SpawnedCopy*> found;
    // A const method cannot prune as GatherSpawned does, so dead records are just passed over.
    for (const auto& [key, entry] : _spawnedObjects) {
        if (entry.prefab == &prefab && entry.copy.IsAlive()) found.push_back(&entry);
    }
    std::sort(found.begin(), found.end(),
              [](const SpawnedCopy* a, const SpawnedCopy* b) { return a->order < b->order; });
    for (const SpawnedCopy* entry : found)
        list.push_back(entry->copy.Get());
    return list;
}

std::vector<engine::GameObject*> ObjectPool::GetPooled(const engine::Prefab& prefab) const {
    std::vector<engine::GameObject*> list;
    // The call returns a reference to the local list, and returning by value copies it before the
    // local goes away.
    return GetPooled(prefab, list);
}

std::vector<engine::GameObject*> ObjectPool::GetSpawned(const engine::Prefab& prefab) const {
    std::vector<engine::GameObject*> list;
    return GetSpawned(prefab, list);
}

void ObjectPool::DoActionInPool(const engine::Prefab& prefab,
                                const std::function<void(engine::GameObject&)>& action) {
    const auto it = _pooledObjects.find(&prefab);
    if (it == _pooledObjects.end() || !action) return;
    const Pool snapshot = it->second;  // the action may spawn from or recycle into this pool
    // A copy that an earlier action took out of the pool is still visited; one that no longer
    // exists is skipped.
    for (const auto& handle : snapshot) {
        if (engine::GameObject* copy = handle.Get()) action(*copy);
    }
}

void ObjectPool::DestroyPooled(const engine::Prefab& prefab) {
    const auto it = _pooledObjects.find(&prefab);
    if (it == _pooledObjects.end()) return;
    // Empties the queue but leaves the prefab registered, so later spawns are still recorded and
    // can be pooled again.
    Pool pool = std::exchange(it->second, {});
    for (const auto& handle : pool) {
        _pooledIds.erase(Key(handle.Id()));
        if (engine::GameObject* copy = handle.Get()) engine::Destroy(*copy);
    }
}

void ObjectPool::DestroyAll(const engine::Prefab& prefab) {
    // Recycling first brings the handed-out copies into the pool, where the next call destroys
    // them along with the spares.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

}  // namespace shell
