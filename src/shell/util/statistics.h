#pragma once
#include <span>

namespace engine {
class RandomSource;
}

namespace shell {

// Weighted random choice over cumulative weights.
struct Statistics final {
    // A single weight gives 0 without drawing. Otherwise draws r in [0, last weight) and returns
    // the first index whose weight is greater than r; -1 when none is (last weight <= 0).
    static int GetRandomWeightedIndex(std::span<const int> cumulativeWeights);
    // The same, drawing from `source` (what only changes looks draws from the looks source).
    static int GetRandomWeightedIndex(std::span<const int> cumulativeWeights,
                                      engine::RandomSource& source);
    // Plain weights become cumulative weights in place.
    static void ConvertToWeightedArray(std::span<int> weights);
};

}  // namespace shell
