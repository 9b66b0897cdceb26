/*
 * Drives an Engine by hand, one Step at a time, and compares what its components, systems and
 * scene callbacks report with an exact expected order. Recorder appends every hook to a journal
 * owned by the test, so timing is read from strings such as "a.Awake"; smaller components count
 * calls, throw, or deactivate and destroy objects from inside a hook. Adding a component or
 * activating an object takes effect at once, while Start, the updates and the destruction itself
 * need a Step. Time, Input and Physics2D are reached through static calls, so it matters when an
 * engine is built relative to them.
 */
#include "engine/core/engine.h"

#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records every lifecycle hook it receives, with its name, into a shared journal.
class Recorder final : public Component {
public:
    // The journal is kept by reference and must outlive the component; the name is the recorder's
    // own string, so a temporary or a literal will do.
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Builds one entry from name, dot and hook: "a" and "Awake" give "a.Awake". Several recorders
    // can therefore share a journal and still be told apart.
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _name;
};

using Journal = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, before any Step. Start waits for the first Step and
// comes before that frame's Update. Clearing the journal midway leaves only what the destroy
// caused for the last comparison.
TEST(Engine, LifecycleRunsInOrderAcrossFrames) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = engine.CreateGameObject("a");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    engine.Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destroy waits for the end of the frame";
    engine.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}))
        << "a destroy-requested object no longer updates";
}

TEST(Engine, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    class Spawner final : public Component {
    public:
        explicit Spawner(Journal& j) : _journal(j) {}
        // Runs in the middle of a frame's updates, which is the case under test: the new Recorder
        // wakes inside AddComponent but gets neither Start nor LateUpdate in the frame that is
        // already running.
        void Update() override {
            // The flag limits this to one Recorder; without it the second Step would add another
            // and the journal would hold a second pair of wake entries.
            if (!_done) gameObject().AddComponent<Recorder>(_journal, "late");
            _done = true;
        }

    private:
        Journal& _journal;
        bool _done = false;
    };
    engine.CreateGameObject("host").AddComponent<Spawner>(journal);
    engine.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                "late.LateUpdate"}));
}

// The parent is switched off before the component is added, so Awake is held back and a whole Step
// passes without a Start. Switching the parent on wakes the child at once, with no Step needed.
TEST(Engine, InactiveObjectWakesOnFirstActivation) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    engine.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
    // The child's own flag was never touched: ActiveSelf stays true while ActiveInHierarchy is
    // false because of the parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
}

TEST(Engine, HandleReadsNoneOnceDestroyed) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent);
    Recorder& recorder = child.AddComponent<Recorder>(journal, "r");
    Handle<GameObject> childHandle(child);
    Handle<Recorder> recorderHandle(recorder);
    // Converting to a handle of the base type has to carry the liveness check along, as the
    // EXPECT_FALSE below shows after the component has died.
    Handle<Component> asBase = recorderHandle;
    // Only the parent is named; the child and its component go with it at the end of the next
    // Step. From then on the references child and recorder dangle, and only the handles may be
    // asked.
    engine.Destroy(parent);
    EXPECT_EQ(childHandle.Get(), &child) << "still alive until the frame ends";
    engine.Step(0.016f);
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(recorderHandle.Get(), nullptr);
    EXPECT_FALSE(asBase);
    // A new object in the freed slot must not revive the old handle.
    GameObject& reborn = engine.CreateGameObject("reborn");
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(Handle<GameObject>(reborn).Get(), &reborn);
}

TEST(Engine, SceneLoadKeepsPersistentObjects) {
    Engine engine;
    int builtB = 0;
    // Builders capture the engine by reference and run during a later Step, not at registration;
    // builtB proves that B is built exactly once.
    engine.RegisterScene("A", [&] { engine.CreateGameObject("fromA"); });
    engine.RegisterScene("B", [&] {
        ++builtB;
        engine.CreateGameObject("fromB");
    });
    engine.LoadScene("A");
    engine.Step(0.016f);
    // Made while A is the active scene, so without DontDestroyOnLoad it would be expected to
    // vanish together with "fromA".
    GameObject& keeper = engine.CreateGameObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    const auto operation = engine.LoadSceneAsync("B");
    engine.Step(0.016f);
    // An asynchronous load takes two Steps here. After the first, progress stands at 0.9 and the
    // old scene is still whole; the second removes the old objects, builds B and sets isDone.
    EXPECT_FALSE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_NE(engine.Find("fromA"), nullptr);
    engine.Step(0.016f);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(engine.Find("fromA"), nullptr);
    EXPECT_NE(engine.Find("fromB"), nullptr);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.ActiveSceneName(), "B");
}

TEST(Engine, UnknownSceneIsLoggedAndIgnored) {
    Engine engine;
    LogCapture log;
    engine.LoadScene("Nowhere");
    engine.Step(0.016f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Nowhere\" is not registered"));
}

// Scaled time adds 0.5 * 1 and then 1.0 * 0.5, giving 1.0; unscaled time adds 0.5 and 1.0, giving
// 1.5. DeltaTime is that of the last frame, 1.0 * 0.5.
TEST(Engine, TimeFollowsScaleAndFrames) {
    Engine engine;
    EXPECT_EQ(Time::FrameCount(), 0);
    engine.Step(0.5f);
    Time::SetTimeScale(0.5f);
    engine.Step(1.0f);
    EXPECT_EQ(Time::FrameCount(), 2) << "between frames it counts the frames completed";
    EXPECT_DOUBLE_EQ(Time::Now(), 1.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 1.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    // The scale is set through a static call and not on the local engine, so it is put back to 1
    // before the test ends.
    Time::SetTimeScale(1.0f);
}

// The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by (10,
// 0), which gives the world position (10, 2).
TEST(Transform, WorldFollowsParentAndReparentKeepsWorld) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalScale(2.0f);
    parent.transform().SetLocalRotation(90.0f);
    GameObject& child = engine.CreateGameObject("child", &parent);
    child.transform().SetLocalPosition({1, 0});
    const Vec3 world = child.transform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    // Reparenting rewrites the local values so that the world pose stays. With no parent, local
    // equals world: position (10, 2) and the parent's scale of 2. Going back under the parent
    // restores (1, 0).
    child.SetParent(nullptr);
    EXPECT_NEAR(child.transform().LocalPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child.transform().LocalPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child.transform().LocalScale().x, 2.0f, 1e-5f);
    child.SetParent(&parent);
    EXPECT_NEAR(child.transform().LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(child.transform().LocalPosition().y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Counts constructions and destructions in statics, because the instance is gone by the time its
// destruction is checked. The counters are never reset, so the expected value of 1 relies on a
// single test making the service.
class CountingService final : public Service {
public:
    explicit CountingService(Engine&) { ++created; }
    ~CountingService() override { ++destroyed; }
    static inline int created = 0;
    static inline int destroyed = 0;
};

TEST(Engine, ServiceIsMadeOnceAndDiesWithItsEngine) {
    {
        Engine engine;
        // FindService only looks and yields null while there is none; GetService creates on the
        // first call and returns the same object afterwards.
        EXPECT_EQ(engine.FindService<CountingService>(), nullptr);
        CountingService& first = engine.GetService<CountingService>();
        EXPECT_EQ(&engine.GetService<CountingService>(), &first);
        EXPECT_EQ(CountingService::created, 1);
    }
    EXPECT_EQ(CountingService::destroyed, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Engine, ReadsTheTouchAtTheStartOfEachFrameAndStartsWithNone) {
    class TouchWatcher final : public Component {
    public:
        void Update() override {
            // Canceled serves as the mark for "no touch this frame", so that each frame adds
            // exactly one entry and the expected list reads frame by frame.
            phases.push_back(Input::TouchCount() > 0 ? Input::GetTouch(0).phase
                                                     : TouchPhase::Canceled);
        }
        std::vector<TouchPhase> phases;
    };
    // Queued before the engine exists, so it must leave no trace: the first frame records
    // Canceled. The second tap then spans two frames, Began in one and Ended in the next.
    Input::ScriptTap({10, 10});
    Engine engine;  // a new engine drops what was queued before it
    auto& watcher = engine.CreateGameObject("watcher").AddComponent<TouchWatcher>();
    engine.Step(0.016f);
    Input::ScriptTap({10, 10});
    engine.StepFrames(2, 0.016f);
    EXPECT_EQ(watcher.phases, (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Began,
                                                       TouchPhase::Ended}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Counts its own Update and LateUpdate calls.
class Counted : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;
};
// Declares no Update of its own, so it still has Component's empty ones.
class Between : public Counted {};
// Overrides that call the (empty) versions inherited through Between.
class CallsInheritedBase final : public Between {
public:
    // Reaching Component's empty Update through the base call must not end the per-frame calls:
    // the test expects 3 counts after 3 frames, not 1.
    void Update() override {
        Between::Update();
        ++updates;
    }
    void LateUpdate() override {
        Between::LateUpdate();
        ++lateUpdates;
    }
};
class DeclaresUpdate : public Counted {
public:
    void Update() override { ++updates; }
};
// Inherits its Update from a class between it and Component.
class InheritsUpdate final : public DeclaresUpdate {};

// Covers two ways in which an Update can be hard to recognise: an override that also calls the
// inherited empty one, and a final class that declares none but inherits a real one from
// DeclaresUpdate.
TEST(Engine, UpdateRunsEveryFrameWhoeverDeclaresItAndWhateverItCalls) {
    Engine engine;
    auto& calling = engine.CreateGameObject("calling").AddComponent<CallsInheritedBase>();
    auto& inheriting = engine.CreateGameObject("inheriting").AddComponent<InheritsUpdate>();
    engine.StepFrames(3);
    EXPECT_EQ(calling.updates, 3);
    EXPECT_EQ(calling.lateUpdates, 3);
    EXPECT_EQ(inheriting.updates, 3);
}

// A component whose chosen hook throws.
class Thrower final : public Component {
public:
    explicit Thrower(std::string hook) : _hook(std::move(hook)) {}
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void Update() override {
        // Counted before the possible throw, so an Update that fails still shows up as one call.
        ++updates;
        Maybe("Update");
    }
    void LateUpdate() override { Maybe("LateUpdate"); }
    int updates = 0;

private:
    // Each hook passes its own name and only the one chosen in the constructor throws, so a single
    // class covers all five cases.
    void Maybe(std::string_view hook) {
        if (hook == _hook) throw std::runtime_error("boom");
    }
    std::string _hook;
};

// Each hook name gets a fresh engine, log and journal, so the single expected error belongs to
// that hook alone. The message must carry the object's name, the hook and the exception's text.
TEST(Engine, AThrowingHookIsLoggedWithItsObjectAndDisablesOnlyItsComponent) {
    for (const char* hook : {"Awake", "OnEnable", "Start", "Update", "LateUpdate"}) {
        SCOPED_TRACE(hook);
        LogCapture log;
        Journal journal;
        Engine engine;
        GameObject& object = engine.CreateGameObject("faulty");
        auto& thrower = object.AddComponent<Thrower>(hook);
        object.AddComponent<Recorder>(journal, "sibling");
        engine.StepFrames(2);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, std::string("\"faulty\": ") + hook + " failed: boom"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(thrower.Enabled());
        // At most one: when LateUpdate throws, the Update of that frame has already run, and the
        // disabled component must not get another in the second frame.
        EXPECT_LE(thrower.updates, 1);
        // The sibling sits on the same object and was added after the thrower, yet it completes
        // both frames.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "sibling.LateUpdate"), 2)
            << "the frame goes on";
    }
}

// Both systems share a phase and the throwing one is registered first. Two frames with a single
// error show that it was dropped after its first run, while the other ran in both.
TEST(Engine, AThrowingSystemIsLoggedAndRemovedAndTheOthersRun) {
    Engine engine;
    LogCapture log;
    int later = 0;
    engine.AddSystem(FramePhase::Tweens, [] { throw std::runtime_error("boom"); });
    engine.AddSystem(FramePhase::Tweens, [&] { ++later; });
    engine.StepFrames(2);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failed: boom; removed"));
}

TEST(Engine, RemovingASystemOrASceneCallbackWhileTheyRunSkipsNoOther) {
    Engine engine;
    Journal ran;
    // Declared before the call that fills it, because the lambda captures it by reference and
    // reads the id later, when the system runs. The variable once below follows the same pattern.
    int selfRemoving = 0;
    selfRemoving = engine.AddSystem(FramePhase::Render, [&] {
        ran.push_back("system.self");
        engine.RemoveSystem(selfRemoving);
    });
    engine.AddSystem(FramePhase::Render, [&] { ran.push_back("system.next"); });
    engine.RegisterScene("A", [] {});
    int once = 0;
    once = engine.OnSceneLoaded([&](const std::string&) {
        ran.push_back("loaded.once");
        engine.RemoveOnSceneLoaded(once);
    });
    engine.OnSceneLoaded([&](const std::string&) { ran.push_back("loaded.every"); });
    engine.LoadScene("A");
    engine.Step(0.016f);
    engine.LoadScene("A");
    engine.Step(0.016f);
    // First frame: both systems run although the first removes itself, then both scene callbacks
    // do likewise. Second frame: only the two that stayed are left.
    EXPECT_EQ(ran, (Journal{"system.self", "system.next", "loaded.once", "loaded.every",
                            "system.next", "loaded.every"}));
}

// Two objects stay inactive and so never wake. One is destroyed by request during a Step, the
// other by the engine's destructor at the end of the inner scope; neither may report OnDestroy.
TEST(Engine, OnDestroyOnlyFollowsAnAwake) {
    Journal journal;
    {
        Engine engine;
        GameObject& sleeper = engine.CreateGameObject("sleeper");
        sleeper.SetActive(false);
        sleeper.AddComponent<Recorder>(journal, "destroyed");
        GameObject& kept = engine.CreateGameObject("kept");
        kept.SetActive(false);
        kept.AddComponent<Recorder>(journal, "tornDown");
        engine.Destroy(sleeper);
        engine.Step(0.016f);
    }
    // The streamed message is evaluated only when the expectation fails, that is when the journal
    // has an entry, so front() is never called on an empty vector.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST(Engine, APrefabCopyWakesWhenWholeSoAwakeSeesSiblingsAndChildren) {
    class Looker final : public Component {
    public:
        explicit Looker(Journal& seen) : _seen(seen) {}
        // Runs once per copy and notes what is already there; a "-" in the list means that the
        // sibling or the child was still missing.
        void Awake() override {
            _seen.push_back(gameObject().GetComponent<Recorder>() != nullptr ? "sibling" : "-");
            _seen.push_back(gameObject().FindChild("child") != nullptr ? "child" : "-");
        }

    private:
        Journal& _seen;
    };
    Journal seen;
    Journal journal;
    Engine engine;
    // Looker is added first on purpose: had it woken inside AddComponent, as on an ordinary active
    // object, it would have found neither the Recorder nor the child. Waking has to wait until
    // this function returns.
    const Prefab prefab("copy", [&](GameObject& copy) {
        copy.AddComponent<Looker>(seen);
        copy.AddComponent<Recorder>(journal, "sibling");
        engine.CreateGameObject("child", &copy);
    });
    GameObject& copy = prefab.Instantiate();
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(seen, (Journal{"sibling", "child"}));
    EXPECT_EQ(journal, (Journal{"sibling.Awake", "sibling.OnEnable"}));
}

// The object is inactive while both components are added, so one SetActive(true) wakes them in
// turn. Deactivator comes first and switches the object off again, so the Recorder must not wake.
TEST(Engine, AHookThatDeactivatesItsObjectEndsTheActivationThere) {
    class Deactivator final : public Component {
    public:
        void Awake() override { gameObject().SetActive(false); }
    };
    Journal journal;
    Engine engine;
    GameObject& object = engine.CreateGameObject("object");
    object.SetActive(false);
    object.AddComponent<Deactivator>();
    object.AddComponent<Recorder>(journal, "second");
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_TRUE(journal.empty()) << journal.front();
    // Deactivator has had its Awake and does not get a second one, so this time the activation
    // goes through and reaches the Recorder.
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"second.Awake", "second.OnEnable"}));
}

TEST(Engine, ADestroyRequestedObjectIsGoneForTheRestOfTheFrame) {
    class Killer final : public Component {
    public:
        Handle<GameObject> victim;
        void Update() override {
            // The handle is null until the test sets it and again after the victim has died, so
            // Update does nothing in those frames.
            if (GameObject* object = victim.Get()) Destroy(*object);
        }
    };
    Journal journal;
    Engine engine;
    Killer& killer = engine.CreateGameObject("killer").AddComponent<Killer>();
    GameObject& victim = engine.CreateGameObject("victim");
    GameObject& child = engine.CreateGameObject("child", &victim);
    child.AddComponent<Recorder>(journal, "child");
    child.AddComponent<BoxCollider2D>().SetSize({2, 2});
    child.AddComponent<SpriteRenderer>(Sprite::Whole(static_cast<TextureId>(7), 10, 10, 100.0f));
    engine.Step(0.016f);
    // Proves that the collider can be hit while the object lives; without this, the later miss
    // would say nothing.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), child.GetComponent<BoxCollider2D>());

    journal.clear();
    killer.victim = victim;
    class Peeker final : public Component {
    public:
        Handle<GameObject> child;
        // These start at the values that fail the test, so it cannot pass if the branch in
        // LateUpdate is never entered.
        bool sawChild = true;
        bool hitChild = true;
        std::size_t drawn = 1;
        void LateUpdate() override {
            // The handle still finds the child, since destruction waits for the end of the frame.
            // The request was made on its parent, and the child must report it as well.
            if (GameObject* c = child.Get(); c != nullptr && c->IsDestroyRequested()) {
                sawChild = Engine::Current().Find("child") != nullptr;
                hitChild = Physics2D::OverlapPoint({0, 0}) != nullptr;
                NullRenderer renderer;
                Fonts fonts(renderer);
                DrawContext context{fonts};
                std::vector<DrawCommand> commands;
                CollectDrawCommands(commands, context);
                drawn = commands.size();
            }
        }
    };
    Peeker& peeker = engine.CreateGameObject("peeker").AddComponent<Peeker>();
    peeker.child = child;
    engine.Step(0.016f);
    // The request came in the middle of the frame, yet the child gets no Update or LateUpdate
    // after it, only the two closing hooks.
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(peeker.sawChild);
    EXPECT_FALSE(peeker.hitChild);
    EXPECT_EQ(peeker.drawn, 0u);
}

}  // namespace
}  // namespace engine
