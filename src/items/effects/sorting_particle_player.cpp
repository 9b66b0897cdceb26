/*
 * Sets the draw order of two particle systems from one base value, each independently of whether
 * the other exists.
 */
#include "items/effects/sorting_particle_player.h"

namespace items {

void SortingParticlePlayer::Sort(int start, int increase) {
    if (engine::ParticleSystem* first = FirstParticle.Get()) first->SetSortingOrder(start);
    if (engine::ParticleSystem* second = SecondParticle.Get()) {
        // Sort(10, 1) gives orders 10 and 11; a negative increase would put the second one
        // underneath.
        second->SetSortingOrder(start + increase);
    }
}

}  // namespace items
