#include "engine/util/random.h"

namespace engine {
namespace {
std::unique_ptr<RandomSource>& Current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>();
    return source;
}
// Its own stream, seeded apart from the game's (any fixed offset does), so that looks never
// move the game's draws.
constexpr std::uint32_t kLooksSeedOffset = 0x9E3779B9u;
SeededRandom& Looks() {
    static SeededRandom source(5489u + kLooksSeedOffset);
    return source;
}
}  // namespace

std::uint32_t SeededRandom::Below(std::uint32_t span) {
    std::uint64_t product = std::uint64_t{_engine()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;  // 2^32 mod span
        while (low < threshold) {
            product = std::uint64_t{_engine()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int SeededRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(std::int64_t{min} + Below(span));
}

float SeededRandom::Range(float min, float max) {
    if (max <= min) return min;
    constexpr float kPerStep = 0x1p-24f;  // a float holds every multiple of it in [0, 1) exactly
    const float unit = static_cast<float>(_engine() >> 8) * kPerStep;
    // Two statements: a compiler may fuse a multiply-add inside one (phone compilers do), which
    // rounds differently.
    const float offset = (max - min) * unit;
    return min + offset;
}

RandomSource& Random() {
    return *Current();
}
void SetRandomSource(std::unique_ptr<RandomSource> source) {
    Current() = source ? std::move(source) : std::make_unique<SeededRandom>();
}
void SeedRandom(std::uint32_t seed) {
    Current() = std::make_unique<SeededRandom>(seed);
    Looks() = SeededRandom(seed + kLooksSeedOffset);
}
RandomSource& LooksRandom() {
    return Looks();
}

}  // namespace engine
