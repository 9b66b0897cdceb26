/*
 * Steps an Engine by hand and checks the order of component hooks, handles, scene loads, the
 * clock, transforms, services and touch input. Recorder writes each hook to a journal that the
 * test owns, and the test compares the whole list after each Step. Waking happens as soon as a
 * component is added to an active object, whereas starting, updating and destroying happen within
 * a Step. An object whose destruction has been requested still receives the updates of that last
 * frame.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

// Records every lifecycle hook it receives, with its name, into a shared journal.
class Recorder final : public Component {
public:
    // Holds a reference to the caller's journal, which therefore has to live longer than the
    // component; the name is moved into a member.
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
    // "late" and "Start" become "late.Start", the form in which the tests list what they expect.
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _name;
};

using Journal = std::vector<std::string>;

// The first comparison is made before any Step, so it shows that Awake and OnEnable belong to
// AddComponent. The remaining hooks follow in one frame, Start ahead of Update.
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
    // The request does not silence the object: it goes through Update and LateUpdate once more,
    // and only then come OnDisable and OnDestroy, all in the same Step.
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Engine, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    class Spawner final : public Component {
    public:
        explicit Spawner(Journal& j) : _journal(j) {}
        // Adds the Recorder while the frame's updates are under way. It wakes on the spot, but its
        // Start, Update and LateUpdate are all left to the next frame.
        void Update() override {
            if (!_done) gameObject().AddComponent<Recorder>(_journal, "late");
            // Set after the first call, so later frames add nothing and the second comparison
            // stays exact.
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

TEST(Engine, InactiveObjectWakesOnFirstActivation) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent);
    // Comes before AddComponent on purpose: on an active object the Recorder would wake at once
    // and the journal could not stay empty.
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    engine.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
    // Being inactive is inherited from the parent and not stored in the child, whose own flag
    // still reads true.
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
    // A handle to the derived type converts to one of the base type, and the converted one has to
    // go empty as well when the component dies.
    Handle<Component> asBase = recorderHandle;
    engine.Destroy(parent);
    EXPECT_EQ(childHandle.Get(), &child) << "still alive until the frame ends";
    // The destruction requested above is carried out here and takes the child and its component
    // along. Afterwards the plain references are invalid, and just the handles can be queried.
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
    engine.RegisterScene("A", [&] { engine.CreateGameObject("fromA"); });
    // Registration stores the builder without running it; the counter later shows one run for one
    // load.
    engine.RegisterScene("B", [&] {
        ++builtB;
        engine.CreateGameObject("fromB");
    });
    engine.LoadScene("A");
    engine.Step(0.016f);
    GameObject& keeper = engine.CreateGameObject("keeper");
    // Exempts the object from the clearing that comes with B. "fromA" has no such mark and is gone
    // afterwards.
    engine.DontDestroyOnLoad(keeper);
    const auto operation = engine.LoadSceneAsync("B");
    engine.Step(0.016f);
    // Needs two Steps: the first leaves the operation at 0.9 with the old scene untouched, the
    // second swaps the scenes and completes it.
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

// At scale 0.5 the second step of 1.0 counts as 0.5. Scaled time is thus 0.5 + 0.5 = 1.0, against
// 0.5 + 1.0 = 1.5 unscaled.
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
    // Restores the normal scale, which was changed through a static call and not on this engine
    // object.
    Time::SetTimeScale(1.0f);
}

TEST(Transform, WorldFollowsParentAndReparentKeepsWorld) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalScale(2.0f);
    parent.transform().SetLocalRotation(90.0f);
    GameObject& child = engine.CreateGameObject("child", &parent);
    child.transform().SetLocalPosition({1, 0});
    // The parent applies scale, then rotation, then translation: (1, 0) becomes (2, 0), then (0,
    // 2), then (10, 2).
    const Vec3 world = child.transform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    // Detaching folds the parent's transform into the child's local values, scale included, so the
    // child stays where it is in the world. Attaching it again reverses this and yields (1, 0).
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

class CountingService final : public Service {
public:
    explicit CountingService(Engine&) { ++created; }
    ~CountingService() override { ++destroyed; }
    // Static, so they can be read after the service has died. They only ever grow, and the test
    // compares them with exactly 1.
    static inline int created = 0;
    static inline int destroyed = 0;
};

TEST(Engine, ServiceIsMadeOnceAndDiesWithItsEngine) {
    {
        Engine engine;
        // Looking a service up does not create it; the first GetService does, and the second
        // returns the same address.
        EXPECT_EQ(engine.FindService<CountingService>(), nullptr);
        CountingService& first = engine.GetService<CountingService>();
        EXPECT_EQ(&engine.GetService<CountingService>(), &first);
        EXPECT_EQ(CountingService::created, 1);
    }
    // Read after the inner scope has closed, since it is the engine's destructor that ends the
    // service.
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
            // A frame without a touch is noted as Canceled, so the list has one entry per frame
            // and shows gaps as well as touches.
            phases.push_back(Input::TouchCount() > 0 ? Input::GetTouch(0).phase
                                                     : TouchPhase::Canceled);
        }
        std::vector<TouchPhase> phases;
    };
    Input::ScriptTap({10, 10});
    Engine engine;  // a new engine drops what was queued before it
    auto& watcher = engine.CreateGameObject("watcher").AddComponent<TouchWatcher>();
    engine.Step(0.016f);
    Input::ScriptTap({10, 10});
    // One scripted tap is spread over two frames, first Began and then Ended, which is why two
    // frames are run here.
    engine.StepFrames(2, 0.016f);
    EXPECT_EQ(watcher.phases, (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Began,
                                                       TouchPhase::Ended}));
}

}  // namespace
}  // namespace engine
