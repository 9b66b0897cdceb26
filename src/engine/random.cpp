/*
 * Holds the process-wide source behind one owning pointer; replacing or reseeding it destroys the
 * old source, so references from Random() must not be kept.
 */
#include "engine/random.h"

namespace engine {
namespace {
std::unique_ptr<RandomSource>& Current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>();
    return source;
}
}  // namespace

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // The distribution includes both ends: Range(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
}

float SeededRandom::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

RandomSource& Random() {
    return *Current();
}
void SetRandomSource(std::unique_ptr<RandomSource> source) {
    Current() = source ? std::move(source) : std::make_unique<SeededRandom>();
}
void SeedRandom(std::uint32_t seed) {
    Current() = std::make_unique<SeededRandom>(seed);
}

}  // namespace engine
