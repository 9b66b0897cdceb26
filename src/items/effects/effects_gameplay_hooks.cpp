#include "items/effects/effects_gameplay_hooks.h"

#include "board/items/special_item.h"
#include "items/effects/particle_pool.h"
#include "shell/dialogs/dialog_manager.h"

namespace items {

void EffectsGameplayHooks::PlayParticle(const board::ParticleRequest& request) {
    if (ParticlePool* pool = ParticlePool::Instance()) pool->Play(request);
}

void EffectsGameplayHooks::PlaySpecialItemCreation(board::Item& special) {
    if (auto* item = dynamic_cast<board::SpecialItem*>(&special)) {
        item->PlaySpecialItemCreationAnimation();
    }
}

void EffectsGameplayHooks::StartAutoExplode(board::Item& combo, engine::Tween blocker) {
    if (auto* item = dynamic_cast<board::SpecialItem*>(&combo)) item->StartAutoExplode(blocker);
}

bool EffectsGameplayHooks::AreThereActiveDialogs() const {
    return shell::DialogManager::Instance().AreThereActiveDialogs();
}

}  // namespace items
