/*
 * Adds a step scaled by frame time to its own object's rotation, so the rate holds at any frame
 * rate.
 */
#include "items/effects/disco_ray_rotate.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace items {

void DiscoRayRotate::Update() {
    engine::Transform& spin = transform();
    spin.SetLocalRotation(spin.LocalRotation() + speed * kSpinFactor * engine::Time::DeltaTime());
}

}  // namespace items
