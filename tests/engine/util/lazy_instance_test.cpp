/*
 * Checks that LazyInstance makes one shared object on first use, keeps it until Reset, and accepts
 * a maker or a ready object in its place. The instance and the counter outlive a single test, so
 * the fixture clears both.
 */
#include "engine/util/lazy_instance.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Counts how many were made, so a test sees when Get makes one.
class Counted {
public:
    Counted() { ++made; }
    explicit Counted(int value) : value(value) { ++made; }
    virtual ~Counted() = default;
    static inline int made = 0;
    int value = 0;
};

// The 7 tells an injected object from a default one, whose value is 0.
class Other final : public Counted {
public:
    Other() : Counted(7) {}
};

class LazyInstanceTest : public ::testing::Test {
protected:
    LazyInstanceTest() {
        // Reset goes first, so the count starts at zero with no instance kept.
        LazyInstance<Counted>::Reset();
        Counted::made = 0;
    }
    ~LazyInstanceTest() override { LazyInstance<Counted>::Reset(); }
};

TEST_F(LazyInstanceTest, IsMadeOnFirstUseOnceAndAfreshAfterAReset) {
    EXPECT_EQ(Counted::made, 0);
    Counted& first = LazyInstance<Counted>::Get();
    first.value = 3;
    EXPECT_EQ(&LazyInstance<Counted>::Get(), &first);
    EXPECT_EQ(Counted::made, 1);
    LazyInstance<Counted>::Reset();
    // The reference taken above is dead after the Reset, so freshness is judged by the value, 0
    // instead of 3.
    EXPECT_EQ(LazyInstance<Counted>::Get().value, 0);
    EXPECT_EQ(Counted::made, 2);
}

TEST_F(LazyInstanceTest, AMakerRunsOnlyWhenNoneIsKept) {
    int calls = 0;
    const auto make = [&calls] {
        ++calls;
        return std::make_unique<Counted>(5);
    };
    EXPECT_EQ(LazyInstance<Counted>::Get(make).value, 5);
    EXPECT_EQ(LazyInstance<Counted>::Get(make).value, 5);
    EXPECT_EQ(LazyInstance<Counted>::Get().value, 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(LazyInstanceTest, SetPutsAnInjectedOneInPlace) {
    (void)LazyInstance<Counted>::Get();
    LazyInstance<Counted>::Set(std::make_unique<Other>());
    EXPECT_EQ(LazyInstance<Counted>::Get().value, 7);
}

}  // namespace
}  // namespace engine
