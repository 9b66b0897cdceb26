#pragma once
#include "board/kinds/match_type.h"
#include "engine/util/math.h"
#include "items/effects/particle_templates.h"
#include "shell/audio/audio_tag.h"

namespace items {

// The board's sounds play once a frame, however many items of a kind ask.
void PlayItemSound(shell::AudioTag tag);
// An effect of the particle pool at a world position, tinted with a cube colour when given one.
void PlayItemParticle(ParticleTemplate effect, engine::Vec3 position,
                      board::MatchType color = board::MatchType::None);

}  // namespace items
