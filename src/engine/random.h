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

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 5489u) : _engine(seed) {}
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;

private:
    std::mt19937 _engine;
};

// The process-wide source; seeded with a fixed value until --seed or a test says otherwise.
RandomSource& Random();
void SetRandomSource(std::unique_ptr<RandomSource> source);
void SeedRandom(std::uint32_t seed);

}  // namespace engine
