/*
 * Checks how prefab copies move between waiting in the pool and being handed out, mostly through
 * the static calls of ObjectPoolExtensions, which act on the current ObjectPool. CreatePool has to
 * come first for a prefab: without it Spawn makes plain copies that Recycle destroys, and with it
 * copies are recorded while out and kept, inactive, when they come back. Destroyed objects go away
 * only when the frame ends, so tests hold a handle and call EndFrame before they ask whether a
 * copy is still alive.
 */
#include "shell/pools/object_pool.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

constexpr float kFrameSeconds = 0.25f;
constexpr const char* kLevelScene = "Level";

// Counts its wake-ups, so a test can tell when a copy's components first ran.
class Probe final : public engine::Component {
public:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    int awakes = 0;
    int enables = 0;
};

// No prefab here adds it, so a lookup by this type must come back empty.
class Other final : public engine::Component {};

// Gives its copy straight back when woken.
class SelfRecycler final : public engine::Component {
public:
    // Runs while Spawn is still activating the copy, so the recycle arrives before Spawn has
    // returned.
    void OnEnable() override { ObjectPoolExtensions::Recycle(&gameObject()); }
};

struct Fixture {
    Fixture() {
        // The scene builds nothing, so whatever exists after loading it was made by the test or
        // the pool.
        engine.RegisterScene(kLevelScene, [] {});
    }
    void EndFrame() { engine.Step(kFrameSeconds); }

    engine::Engine engine;
    const engine::Prefab cube{"Cube", [](engine::GameObject& copy) { copy.AddComponent<Probe>(); }};
    const engine::Prefab coin{"Coin", [](engine::GameObject& copy) { copy.AddComponent<Probe>(); }};
};

using Pool = ObjectPoolExtensions;

TEST(ObjectPool, SpawnWithoutAPoolMakesAnUnrecordedCopyThatRecycleDestroys) {
    Fixture f;
    engine::GameObject& copy = Pool::Spawn(f.cube);
    const engine::Handle<engine::GameObject> handle = copy;
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FALSE(ObjectPool::Instance().IsSpawned(copy));
    // The pool has no record of this copy and so no queue to put it in; it is destroyed instead.
    Pool::Recycle(&copy);
    f.EndFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Pool::CountPooled(f.cube), 0);
}

TEST(ObjectPool, EmptyPoolMakesARecordedCopyThatRecycleKeeps) {
    Fixture f;
    Pool::CreatePool(f.cube);
    engine::GameObject& copy = Pool::Spawn(f.cube, {1, 2}, 90.0f);
    const engine::Handle<engine::GameObject> handle = copy;
    EXPECT_TRUE(ObjectPool::Instance().IsSpawned(copy));
    EXPECT_EQ(Pool::CountSpawned(f.cube), 1);
    EXPECT_EQ(copy.transform().LocalPosition(), (engine::Vec3{1, 2}));
    EXPECT_EQ(copy.transform().LocalRotation(), 90.0f);

    Pool::Recycle(&copy);
    // A destroyed copy would be gone after this, so a live handle proves that the copy was kept.
    f.EndFrame();
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->ActiveSelf());
    // Recycling doesn't reset the transform; the next Spawn sets it.
    EXPECT_EQ(handle->transform().LocalPosition(), (engine::Vec3{1, 2}));
    EXPECT_EQ(Pool::CountPooled(f.cube), 1);
    EXPECT_EQ(Pool::CountSpawned(f.cube), 0);
}

TEST(ObjectPool, TheCopyRecycledFirstIsSpawnedFirst) {
    Fixture f;
    Pool::CreatePool(f.cube);
    engine::GameObject& a = Pool::Spawn(f.cube);
    engine::GameObject& b = Pool::Spawn(f.cube);
    Pool::Recycle(&a);
    Pool::Recycle(&b);
    // The pool is a queue, not a stack: a went in first and comes out first.
    EXPECT_EQ(&Pool::Spawn(f.cube), &a);
    EXPECT_EQ(&Pool::Spawn(f.cube), &b);
    EXPECT_EQ(Pool::CountPooled(f.cube), 0);
}

TEST(ObjectPool, PrePooledCopiesWaitInactiveAndWakeWhenFirstSpawned) {
    Fixture f;
    Pool::CreatePool(f.cube, 3);
    // The copies are made inactive, but the prefab itself must not stay switched off.
    EXPECT_TRUE(f.cube.Active());
    const std::vector<engine::GameObject*> pooled = Pool::GetPooled(f.cube);
    ASSERT_EQ(pooled.size(), 3u);
    for (const engine::GameObject* copy : pooled) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), nullptr);
        // Components of an inactive copy don't wake, so filling a pool ahead of time runs none of
        // their code.
        EXPECT_EQ(copy->GetComponent<Probe>()->awakes, 0);
    }
    Probe* probe = Pool::Spawn<Probe>(f.cube, {3, 4}, 45.0f);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(&probe->gameObject(), pooled[0]);
    // Both counts are exactly 1: the copy woke once, on its first activation, and not already
    // while it was being pooled.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(probe->transform().LocalRotation(), 45.0f);
}

TEST(ObjectPool, SecondCreatePoolKeepsTheFirstPool) {
    Fixture f;
    Pool::CreatePool(f.cube, 2);
    const std::vector<engine::GameObject*> first = Pool::GetPooled(f.cube);
    Pool::CreatePool(f.cube, 5);
    // The same pointers in the same order: the second call neither adds copies up to 5 nor
    // replaces the two already there.
    EXPECT_EQ(Pool::GetPooled(f.cube), first);
}

TEST(ObjectPool, CopyDestroyedInThePoolIsSkippedBySpawn) {
    Fixture f;
    Pool::CreatePool(f.cube, 2);
    const std::vector<engine::GameObject*> pooled = Pool::GetPooled(f.cube);
    engine::GameObject* survivor = pooled[1];
    // The object still exists until the frame ends, so the pool can't rely on the handle being
    // empty to notice that it is on its way out.
    engine::Destroy(*pooled[0]);
    EXPECT_EQ(&Pool::Spawn(f.cube), survivor);  // a copy about to be destroyed is skipped too
    f.EndFrame();
    EXPECT_EQ(Pool::CountPooled(f.cube), 0);
    // The pool has run dry but is still registered, so the new copy is recorded.
    EXPECT_TRUE(ObjectPool::Instance().IsSpawned(Pool::Spawn(f.cube)));
}

TEST(ObjectPool, SceneLoadGivesAFreshEmptyPool) {
    Fixture f;
    Pool::CreatePool(f.cube, 2);
    // The pool object belongs to the scene and goes with it. Instance() then makes a new one,
    // which knows none of the earlier prefabs, so CreatePool has to be called again after a load.
    const engine::Handle<ObjectPool> oldPool = ObjectPool::Instance();
    EXPECT_EQ(ObjectPool::Instance().gameObject().Name(), "ObjectPool");
    f.engine.LoadScene(kLevelScene);
    f.EndFrame();
    EXPECT_FALSE(oldPool);

    ObjectPool& pool = ObjectPool::Instance();
    EXPECT_EQ(pool.gameObject().SceneId(), f.engine.ActiveSceneId());
    EXPECT_EQ(pool.CountPooled(f.cube), 0);
    EXPECT_FALSE(pool.IsSpawned(pool.Spawn(f.cube)));  // not pooled again yet
}

TEST(ObjectPool, RecyclingTwiceIsHarmless) {
    Fixture f;
    Pool::CreatePool(f.cube);
    engine::GameObject& copy = Pool::Spawn(f.cube);
    const engine::Handle<engine::GameObject> handle = copy;
    Pool::Recycle(&copy);
    // The copy is no longer recorded as out, yet it must not be treated like an unrecorded copy
    // and destroyed.
    Pool::Recycle(&copy);
    // This overload names the prefab directly and must not queue the copy a second time either.
    ObjectPool::Instance().Recycle(&copy, f.cube);
    f.EndFrame();
    ASSERT_TRUE(handle);
    EXPECT_EQ(Pool::CountPooled(f.cube), 1);
    EXPECT_EQ(&Pool::Spawn(f.cube), &copy);
    // Had the copy been queued twice, two callers would now share one object.
    EXPECT_NE(&Pool::Spawn(f.cube), &copy);
}

TEST(ObjectPool, RecycleAllOfAPrefabLeavesOtherPrefabsOut) {
    Fixture f;
    Pool::CreatePool(f.cube);
    Pool::CreatePool(f.coin);
    std::vector<engine::GameObject*> cubes;
    for (int i = 0; i < 3; ++i)
        cubes.push_back(&Pool::Spawn(f.cube));
    engine::GameObject& coin = Pool::Spawn(f.coin);

    Pool::RecycleAll(f.cube);
    EXPECT_EQ(Pool::GetPooled(f.cube), cubes);  // in the order they were spawned
    EXPECT_EQ(Pool::CountSpawned(f.cube), 0);
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_EQ(Pool::CountSpawned(f.coin), 1);

    ObjectPool::Instance().RecycleAll();
    EXPECT_EQ(Pool::CountPooled(f.coin), 1);
    // Three cubes from the first call and one coin from the second.
    EXPECT_EQ(ObjectPool::Instance().CountAllPooled(), 4);
}

TEST(ObjectPool, CopiesDestroyedWhileHandedOutAreForgotten) {
    Fixture f;
    Pool::CreatePool(f.cube);
    engine::GameObject& kept = Pool::Spawn(f.cube);
    engine::Destroy(Pool::Spawn(f.cube));
    f.EndFrame();
    // Two copies were handed out and one has died, so only the live one counts, and RecycleAll
    // must not queue the dead one.
    EXPECT_EQ(Pool::CountSpawned(f.cube), 1);
    Pool::RecycleAll(f.cube);
    EXPECT_EQ(Pool::GetPooled(f.cube), (std::vector<engine::GameObject*>{&kept}));
}

TEST(ObjectPool, EnumerationListsAndActions) {
    Fixture f;
    Pool::CreatePool(f.cube, 2);
    Pool::CreatePool(f.coin, 1);
    Probe* spawned = Pool::Spawn<Probe>(f.cube);
    EXPECT_EQ(Pool::GetSpawned<Probe>(f.cube), (std::vector<Probe*>{spawned}));
    EXPECT_TRUE(Pool::GetSpawned<Other>(f.cube).empty());

    std::vector<engine::GameObject*> list = Pool::GetPooled(f.coin);
    // One coin is already in the list and one of the two cubes is handed out, so appending gives
    // 2. Without the flag the list is replaced and holds just the cube.
    Pool::GetPooled(f.cube, list, /*appendList=*/true);
    EXPECT_EQ(list.size(), 2u);
    Pool::GetPooled(f.cube, list);
    EXPECT_EQ(list.size(), 1u);

    std::vector<std::string> visited;
    // The prefab already has a pool, so this changes nothing and one cube is still waiting.
    Pool::CreatePool(f.cube);
    Pool::DoActionInPool(f.coin, [&](engine::GameObject& copy) { visited.push_back(copy.Name()); });
    Pool::DoActionInPool<Probe>(f.cube, [&](Probe& probe) {
        visited.push_back(probe.gameObject().Name());
        Pool::Spawn(f.cube);  // changing the pool mid-walk is safe
    });
    // The cube shows up once although its own callback spawned it out of the pool.
    EXPECT_EQ(visited, (std::vector<std::string>{"Coin", "Cube"}));
}

TEST(ObjectPool, DestroyPooledEmptiesThePoolButKeepsItRegistered) {
    Fixture f;
    Pool::CreatePool(f.cube, 2);
    engine::GameObject& out = Pool::Spawn(f.cube);
    // Takes only the waiting copy; the one handed out lives on until DestroyAllPooled below, which
    // destroys both kinds.
    Pool::DestroyPooled(f.cube);
    f.EndFrame();
    EXPECT_EQ(Pool::CountPooled(f.cube), 0);
    EXPECT_TRUE(out.ActiveSelf());
    EXPECT_TRUE(ObjectPool::Instance().IsSpawned(Pool::Spawn(f.cube)));

    const engine::Handle<engine::GameObject> handle = out;
    Pool::DestroyAllPooled(f.cube);
    f.EndFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Pool::CountSpawned(f.cube), 0);
    EXPECT_EQ(Pool::CountPooled(f.cube), 0);
}

// Each mode differs in when the listed pools are filled: while the component is created, by the
// end of the first frame, or not until CreateStartupPools is called.
TEST(ObjectPool, StartupPoolsFollowTheirMode) {
    struct Case {
        const char* name;
        ObjectPool::StartupPoolMode mode;
        int pooledOnCreate;
        int pooledAfterAFrame;
    };
    const Case cases[] = {
        {"on create", ObjectPool::StartupPoolMode::OnCreate, 2, 2},
        {"on start", ObjectPool::StartupPoolMode::OnStart, 0, 2},
        {"call manually", ObjectPool::StartupPoolMode::CallManually, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto& pool = f.engine.CreateGameObject("placed pool")
                         .AddComponent<ObjectPool>(
                             std::vector<ObjectPool::StartupPool>{{&f.cube, 2}}, c.mode);
        // A pool placed by hand serves as the instance, so no second one is created beside it.
        EXPECT_EQ(&ObjectPool::Instance(), &pool);
        EXPECT_EQ(pool.CountPooled(f.cube), c.pooledOnCreate);
        f.EndFrame();
        EXPECT_EQ(pool.CountPooled(f.cube), c.pooledAfterAFrame);
        // For the first two modes the pools already exist and both calls do nothing. In the manual
        // mode the first call makes the two copies and the second adds none.
        pool.CreateStartupPools();
        pool.CreateStartupPools();
        EXPECT_EQ(pool.CountPooled(f.cube), 2);
    }
}

TEST(ObjectPool, CopyRecycledByItsOwnOnEnableStaysPooled) {
    Fixture f;
    const engine::Prefab boomerang{
        "Boomerang", [](engine::GameObject& copy) { copy.AddComponent<SelfRecycler>(); }};
    Pool::CreatePool(boomerang, 1);
    // Spawn must not record the copy as handed out after activating it, or it would be both
    // waiting and out. The reference it returns is to a copy that is already inactive again.
    engine::GameObject& copy = Pool::Spawn(boomerang);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_FALSE(ObjectPool::Instance().IsSpawned(copy));
    EXPECT_EQ(Pool::CountPooled(boomerang), 1);
}

TEST(ObjectPool, ComponentRecycleGivesTheCopyBack) {
    Fixture f;
    Pool::CreatePool(f.cube);
    Probe* probe = Pool::Spawn<Probe>(f.cube);
    Pool::Recycle(probe);
    EXPECT_EQ(Pool::CountPooled(f.cube), 1);
    // Recycle also takes components, so the cast picks the overload. A null pointer is ignored and
    // the count stays the same.
    Pool::Recycle(static_cast<engine::GameObject*>(nullptr));
    EXPECT_EQ(Pool::CountPooled(f.cube), 1);
}

}  // namespace
}  // namespace shell
