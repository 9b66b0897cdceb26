/*
 * Plays an effect only when its shadow list is non-empty and every system in it is alive;
 * otherwise the effect recycles itself at once. Before playing, it walks the list two entries at a
 * time and gives both the same random seed, so neighbours in the list must belong together.
 */
#include "items/effects/shadow_particle_player.h"

#include "engine/util/random.h"

#include <algorithm>

namespace items {
namespace {

constexpr int kSeedEnd = 10000;  // seeds are drawn from 0..9999

}  // namespace

void ShadowParticlePlayer::Play() {
    // The empty test is needed because all_of is true for an empty list.
    const bool complete = !Shadows.empty() && std::ranges::all_of(Shadows, [](const auto& shadow) {
        return shadow.IsAlive();
    });
    if (!complete) {
        Acting = true;
        DoRecycle();
        return;
    }
    // An odd last entry gets a seed of its own.
    for (std::size_t i = 0; i < Shadows.size(); i += 2) {
        const auto seed = static_cast<std::uint32_t>(engine::LooksRandom().Range(0, kSeedEnd));
        // With five entries the pairs are 0 and 1, 2 and 3, then 4 alone; min keeps k inside the
        // list.
        for (std::size_t k = i; k < std::min(i + 2, Shadows.size()); ++k) {
            engine::ParticleSystem* shadow = Shadows[k].Get();
            // Automatic seeding has to be off, or the system would pick its own seed and the pair
            // would scatter differently.
            shadow->SetUseAutoRandomSeed(false);
            shadow->SetRandomSeed(seed);
        }
    }
    ParticlePlayer::Play();
}

}  // namespace items
