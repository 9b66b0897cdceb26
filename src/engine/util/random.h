#pragma once
#include <cstdint>
#include <memory>
#include <random>

namespace engine {

// The one random source all game code draws from. Tests inject a scripted or seeded one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [min, maxExclusive); a range with maxExclusive <= min gives min.
    virtual int Range(int min, int maxExclusive) = 0;
    // Float in [min, max] (both ends may come out).
    virtual float Range(float min, float max) = 0;
};

// The 32-bit Mersenne Twister, whose output the C++ standard fixes, mapped to ranges by our own
// code rather than the library's distributions (which differ between standard libraries): a
// seed gives the same draws on every platform.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 5489u) : _engine(seed) {}
    // Unbiased: every value of the range is equally likely.
    int Range(int min, int maxExclusive) override;
    // One draw's top 24 bits as an evenly spaced fraction of the range; max itself comes out
    // only by rounding.
    float Range(float min, float max) override;

private:
    // Uniform in [0, span), span > 0, by multiply-and-shift with rejection of the biased low
    // products (Lemire's method).
    std::uint32_t Below(std::uint32_t span);

    std::mt19937 _engine;
};

// The process-wide source; seeded with a fixed value until --seed or a test says otherwise.
RandomSource& Random();
void SetRandomSource(std::unique_ptr<RandomSource> source);
// Seeds the game's source and the looks source.
void SeedRandom(std::uint32_t seed);
// For what only changes how things look (particles): drawing here never changes what the game
// draws next, so a run with effects plays exactly as one without them.
RandomSource& LooksRandom();

}  // namespace engine
