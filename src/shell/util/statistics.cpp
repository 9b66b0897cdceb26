/*
 * Turns weights into running sums and draws an index in proportion to them.
 */
#include "shell/util/statistics.h"

#include "engine/util/random.h"

namespace shell {

int Statistics::GetRandomWeightedIndex(std::span<const int> cumulativeWeights) {
    return GetRandomWeightedIndex(cumulativeWeights, engine::Random());
}

int Statistics::GetRandomWeightedIndex(std::span<const int> cumulativeWeights,
                                       engine::RandomSource& source) {
    if (cumulativeWeights.empty()) return -1;
    if (cumulativeWeights.size() == 1) return 0;
    // Weights 2, 3, 5 arrive here as 2, 5, 10: r runs from 0 to 9, and r = 4 gives index 1, the
    // first sum above it.
    const int r = source.Range(0, cumulativeWeights.back());
    for (std::size_t i = 0; i < cumulativeWeights.size(); ++i) {
        if (cumulativeWeights[i] > r) return static_cast<int>(i);
    }
    return -1;
}

void Statistics::ConvertToWeightedArray(std::span<int> weights) {
    for (std::size_t i = 1; i < weights.size(); ++i)
        weights[i] += weights[i - 1];
}

}  // namespace shell
