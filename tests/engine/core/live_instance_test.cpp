/*
 * Tests the per-class "current instance" pointer that LiveInstance gives a component, with the two
 * policies built on it: the newest takes over, or the first one stays. Both types register in
 * Awake and sign off in OnDestroy, so a change shows at once on creation but only after a Step on
 * destruction.
 */
#include "engine/core/live_instance.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The newest one takes over.
class Newest final : public Component, public LiveInstance<Newest> {
public:
    void Awake() override { BecomeInstance(); }
    void OnDestroy() override { LeaveInstance(); }
};

// The first one stays; a later copy destroys itself.
class First final : public Component, public LiveInstance<First> {
public:
    void Awake() override {
        // A refused claim leaves the first in place. The copy is only marked for destruction here,
        // within its own Awake, and lives until the frame ends.
        if (!ClaimInstance()) Engine::Current().Destroy(gameObject());
    }
    void OnDestroy() override { LeaveInstance(); }
};

class LiveInstanceTest : public ::testing::Test {
protected:
    // The instance pointers are static and outlast a test, so they are cleared on both sides of
    // it. The destructor's body runs while the engine member still exists.
    LiveInstanceTest() { ResetAll(); }
    ~LiveInstanceTest() override { ResetAll(); }
    static void ResetAll() {
        Newest::ResetSelf();
        First::ResetSelf();
    }
    template <class T>
    T& Make(const char* name) {
        return engine.CreateGameObject(name).AddComponent<T>();
    }
    Engine engine;
};

TEST_F(LiveInstanceTest, IsSetWhenCreatedAndClearedWhenDestroyed) {
    EXPECT_EQ(Newest::Instance(), nullptr);
    Newest& one = Make<Newest>("one");
    EXPECT_EQ(Newest::Instance(), &one);
    engine.Destroy(one.gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(Newest::Instance(), nullptr);
}

TEST_F(LiveInstanceTest, TheNewestTakesOverAndAnOlderOneDyingLeavesItAlone) {
    Newest& older = Make<Newest>("older");
    Newest& newer = Make<Newest>("newer");
    EXPECT_EQ(Newest::Instance(), &newer);
    // The older one calls LeaveInstance as it dies, which must not clear a pointer that now
    // belongs to the newer.
    engine.Destroy(older.gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(Newest::Instance(), &newer);
}

TEST_F(LiveInstanceTest, AClaimKeepsTheFirstAndTheCopyGoes) {
    First& first = Make<First>("first");
    (void)Make<First>("copy");
    engine.Step(kFrame);
    EXPECT_EQ(First::Instance(), &first);
    // Finding the first here does not by itself show that the copy has gone; the claim made by
    // "next" shows that the place is free.
    EXPECT_EQ(engine.FindObjectOfType<First>(), &first);
    engine.Destroy(first.gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(First::Instance(), nullptr);
    First& next = Make<First>("next");
    EXPECT_EQ(First::Instance(), &next) << "free again once the first is gone";
}

TEST_F(LiveInstanceTest, ResetSelfForgetsTheLiveOneWithoutDestroyingIt) {
    Newest& one = Make<Newest>("one");
    // Only the pointer is dropped: the component is still found in the engine, and its later
    // LeaveInstance must cope with not being the instance.
    Newest::ResetSelf();
    EXPECT_EQ(Newest::Instance(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Newest>(), &one);
    engine.Destroy(one.gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(Newest::Instance(), nullptr);
}

// Uses no fixture, because the engine has to be destroyed inside the test and no ResetSelf may
// follow.
TEST(LiveInstance, ReadsAsNoneOnceItsEngineIsGoneWithoutAnyReset) {
    Newest::ResetSelf();
    {
        auto engine = std::make_unique<Engine>();
        (void)engine->CreateGameObject("one").AddComponent<Newest>();
        ASSERT_NE(Newest::Instance(), nullptr);
    }
    EXPECT_EQ(Newest::Instance(), nullptr);
}

}  // namespace
}  // namespace engine
