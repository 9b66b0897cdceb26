/*
 * Scales the burst counts of the listed particle systems for one play and puts the originals back
 * on recycling. The first SetParticleCount copies the template's bursts, and later calls scale
 * from that copy, so multipliers do not build up.
 */
#include "items/effects/burst_modifier_particle_player.h"

namespace items {

void BurstModifierParticlePlayer::SetParticleCount(float multiplier) {
    if (_bursts.empty()) {
        _bursts.reserve(BurstModifierParticles.size());
        for (const auto& handle : BurstModifierParticles) {
            const engine::ParticleSystem* system = handle.Get();
            const auto bursts =
                system != nullptr ? system->Bursts() : std::span<const engine::ParticleBurst>{};
            // A missing system still gets an empty entry, keeping the indices of both lists in
            // step.
            _bursts.emplace_back(bursts.begin(), bursts.end());
        }
    }
    for (std::size_t i = 0; i < BurstModifierParticles.size(); ++i) {
        engine::ParticleSystem* system = BurstModifierParticles[i].Get();
        if (system == nullptr) continue;
        _scaled = _bursts[i];
        for (engine::ParticleBurst& burst : _scaled) {
            // Truncation can reach zero: a count of 3 at 0.5 becomes 1, a count of 1 becomes 0.
            burst.minCount = static_cast<int>(static_cast<float>(burst.minCount) * multiplier);
            burst.maxCount = static_cast<int>(static_cast<float>(burst.maxCount) * multiplier);
        }
        system->SetBursts(_scaled);
    }
    _isDirty = true;
}

void BurstModifierParticlePlayer::DoRecycle() {
    // Without a scaled play since the last recycle there is nothing to restore.
    if (!_bursts.empty() && _isDirty) {
        for (std::size_t i = 0; i < BurstModifierParticles.size(); ++i) {
            if (engine::ParticleSystem* system = BurstModifierParticles[i].Get()) {
                system->SetBursts(_bursts[i]);
            }
        }
        _isDirty = false;
    }
    ParticlePlayer::DoRecycle();
}

}  // namespace items
