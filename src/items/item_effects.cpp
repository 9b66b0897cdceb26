#include "items/item_effects.h"

#include "board/play/gameplay_hooks.h"

namespace items {

void PlayItemSound(shell::AudioTag tag) {
    board::GameplayHooks::Current().PlaySound(tag, shell::PlayMode::Frame);
}

void PlayItemParticle(ParticleTemplate effect, engine::Vec3 position, board::MatchType color) {
    board::GameplayHooks::Current().PlayParticle({.name = RowOf(effect).name,
                                                  .position = position,
                                                  .colorType = board::IsCubeColor(color)
                                                                   ? board::CubeItemType(color)
                                                                   : board::ItemType::None});
}

}  // namespace items
