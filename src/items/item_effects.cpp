/*
 * Passes item sounds and particles on to the board's upward interface, turning template and colour
 * into the request it takes.
 */
#include "items/item_effects.h"

#include "board/core/effect_requests.h"
#include "board/upward/board_upward.h"

namespace items {

void PlayItemSound(shell::AudioTag tag) {
    board::BoardUpward::PlaySound(tag, shell::PlayMode::Frame);
}

void PlayItemParticle(ParticleTemplate effect, engine::Vec3 position, board::MatchType color) {
    // A match type that is no cube colour is sent as ItemType::None.
    board::BoardUpward::PlayParticle({.name = RowOf(effect).name,
                                      .position = position,
                                      .colorType = board::IsCubeColor(color)
                                                       ? board::CubeItemType(color)
                                                       : board::ItemType::None});
}

}  // namespace items
