/*
 * Pins the seeded generator to fixed results, checks its ranges and spread, and shows that the
 * game's draws and the draws for looks run separately. The first tests own their SeededRandom; the
 * last one uses the shared generators and so reseeds them before each run.
 */
#include "engine/util/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace engine {
namespace {

// Golden draws, worked out apart from this code from the generator's published definition: a
// change here changes every seeded run.
TEST(SeededRandom, DrawsTheSameValuesOnEveryPlatform) {
    std::mt19937 generator(5489u);
    generator.discard(9999);
    EXPECT_EQ(generator(), 4123659995u) << "the generator is the standard's";

    struct Case {
        const char* name;
        std::uint32_t seed;
        int min;
        int maxExclusive;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {"a die", 5489u, 0, 6, {4, 0, 5, 5, 0, 5, 5, 1, 3, 1, 0, 3}},
        {"an offset range", 42u, -5, 100, {34, 78, 94, 14, 71, 76, 57, 57}},
        {"every int but the last", 7u, INT_MIN, INT_MAX, {-1819742034, -1171069757, 1202242072}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeededRandom random(c.seed);
        std::vector<int> draws;
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            draws.push_back(random.Range(c.min, c.maxExclusive));
        EXPECT_EQ(draws, c.draws);
    }

    SeededRandom random(42u);
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i)
        floats.push_back(random.Range(-1.0f, 2.0f));
    // Hexadecimal floats name exact bit patterns, so the comparison needs no tolerance.
    EXPECT_EQ(floats,
              (std::vector<float>{0x1.fa594p-4f, 0x1.63beb8p+0f, 0x1.da2608p+0f, -0x1.cc7d04p-2f}));
}

TEST(SeededRandom, StaysInsideItsRangesAndGivesEachValueAlike) {
    SeededRandom random(1u);
    constexpr int kDraws = 60000;
    int counts[6] = {};
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(0, 6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++counts[value];
    }
    // Each value should come up about 10000 times, give or take 1000. The seed is fixed, so the
    // outcome does not vary from run to run.
    for (const int count : counts)
        EXPECT_NEAR(count, kDraws / 6, kDraws / 60);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(0.5f, 0.75f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 0.75f);
    }
    // An empty or reversed range gives back its minimum.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(3, 1), 3);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, DrawsForLooksLeaveTheGamesDrawsAlone) {
    // Seeds on each call, so both runs start alike and differ only in the extra draws for looks.
    const auto gameDraws = [](bool withLooks) {
        SeedRandom(7);
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) {
            if (withLooks) LooksRandom().Range(0, 100);
            draws.push_back(Random().Range(0, 1000));
        }
        return draws;
    };
    EXPECT_EQ(gameDraws(true), gameDraws(false));
    SeedRandom(7);
    const int first = LooksRandom().Range(0, 1 << 30);
    SeedRandom(7);
    EXPECT_EQ(LooksRandom().Range(0, 1 << 30), first);  // a seed repeats the looks too
}

}  // namespace
}  // namespace engine
