/*
 * Checks weighted picks, shuffling and number grouping with chance taken out. A scoped object
 * installs a scripted source as the global random source and removes it at the end of the scope;
 * the helpers then receive the listed draws in turn, and the tests read back how many were asked
 * for and with what upper bound. The grouping test that changes the global culture resets it
 * before it ends.
 */
#include "engine/localization/localization.h"
#include "engine/util/random.h"
#include "shell/util/int_extensions.h"
#include "shell/util/list_extensions.h"
#include "shell/util/statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace shell {
namespace {

// Returns scripted draws and counts how many were asked for.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}
    int Range(int min, int maxExclusive) override {
        ++calls;
        lastMax = maxExclusive;
        // An empty range gives min and uses up no scripted draw, though the call has been counted.
        if (maxExclusive <= min) return min;
        // Once the script has run out, min is returned.
        const int value = _next < _draws.size() ? _draws[_next++] : min;
        // A scripted value at or over the bound is cut to the largest one allowed: 9 with a bound
        // of 9 gives 8.
        return value < maxExclusive ? value : maxExclusive - 1;
    }
    // Float draws neither use the script nor count as calls.
    float Range(float min, float) override { return min; }
    int calls = 0;
    int lastMax = 0;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

// The global random source owns the scripted one; random only looks at its counters and is valid
// until the destructor replaces the source.
struct ScopedRandom {
    explicit ScopedRandom(std::vector<int> draws) {
        auto source = std::make_unique<ScriptedRandom>(std::move(draws));
        // The pointer must be taken before the move below, which leaves source empty.
        random = source.get();
        engine::SetRandomSource(std::move(source));
    }
    ~ScopedRandom() { engine::SetRandomSource(nullptr); }
    ScriptedRandom* random;
};

TEST(Statistics, WeightedIndexPicksTheFirstWeightAboveTheDraw) {
    // The weights are already running totals, for shares of 3, 1 and 5. A draw of 3 is not below
    // the first total, so it goes to index 1, the only draw that does; 4 to 8 go to index 2.
    const std::vector<int> weights{3, 4, 9};
    const struct {
        int draw;
        int expected;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 2}, {8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        ScopedRandom random({c.draw});
        EXPECT_EQ(Statistics::GetRandomWeightedIndex(weights), c.expected);
        // The bound asked for is the last total, so draws run from 0 to 8.
        EXPECT_EQ(random.random->lastMax, 9);
    }
}

TEST(Statistics, SingleWeightDrawsNothingAndZeroWeightsGiveMinusOne) {
    ScopedRandom random({});
    EXPECT_EQ(Statistics::GetRandomWeightedIndex(std::vector<int>{5}), 0);
    EXPECT_EQ(random.random->calls, 0);
    EXPECT_EQ(Statistics::GetRandomWeightedIndex(std::vector<int>{0, 0}), -1);
}

TEST(Statistics, ConvertToWeightedArrayAccumulates) {
    std::vector<int> weights{3, 1, 5, 0};
    Statistics::ConvertToWeightedArray(weights);
    // Each entry becomes the sum up to it: 3, 3+1, 3+1+5. The final 0 repeats 9, and since the
    // first total above a draw wins, index 3 can never be picked.
    EXPECT_EQ(weights, (std::vector<int>{3, 4, 9, 9}));
}

TEST(ListExtensions, ShuffleSwapsFromTheEnd) {
    ScopedRandom random({0, 0});  // n=3: swap(0,2); n=2: swap(0,1)
    std::vector<char> list{'a', 'b', 'c'};
    ListExtensions::Shuffle(list);
    // The first swap turns a b c into c b a, the second gives b c a. The last element left needs
    // no draw, hence two calls for three elements.
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));
    EXPECT_EQ(random.random->calls, 2);
}

TEST(ListExtensions, ShuffleOfOneDrawsNothing) {
    ScopedRandom random({});
    std::vector<int> list{7};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, std::vector<int>{7});
    EXPECT_EQ(random.random->calls, 0);
}

TEST(IntExtensions, FormatIntGroupsThousands) {
    EXPECT_EQ(IntExtensions::FormatInt(1234567), "1,234,567");
    EXPECT_EQ(IntExtensions::FormatInt(999), "999");
    // The minus sign takes no part in the grouping.
    EXPECT_EQ(IntExtensions::FormatInt(-1000), "-1,000");
    EXPECT_EQ(IntExtensions::FormatInt(0), "0");
    // Coins take all 64 bits, and are shown in full.
    EXPECT_EQ(IntExtensions::FormatInt(INT64_MAX), "9,223,372,036,854,775,807");
}

TEST(IntExtensions, FormatIntGroupsAsThePlayersCultureDoes) {
    struct Case {
        const char* culture;
        std::int64_t value;
        const char* expected;
    };
    // The language at the front of the code decides, in either case and whatever follows it:
    // de_DE.UTF-8 groups with points and FR with no-break spaces.
    const Case cases[] = {
        {"tr", 1234567, "1.234.567"}, {"de_DE.UTF-8", -1234567, "-1.234.567"},
        {"pt-BR", 1000, "1.000"},     {"FR", 1234567, "1\u00A0234\u00A0567"},  // a no-break space
        {"en", 1234567, "1,234,567"}, {"xx", 1234567, "1,234,567"},  // no known culture: as English
        {"", 1234567, "1,234,567"},   {"tr", 999, "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        engine::Localization::SetCulture(c.culture);
        EXPECT_EQ(IntExtensions::FormatInt(c.value), c.expected);
    }
    // The culture is global, and other tests expect the English grouping that Reset brings back.
    engine::Localization::Reset();
    EXPECT_EQ(IntExtensions::FormatInt(1234567), "1,234,567");
}

}  // namespace
}  // namespace shell
