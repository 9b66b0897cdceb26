#include "items/effects/effects_gameplay_hooks.h"

#include "board/collect/collect_animation.h"
#include "board/collect/collect_manager.h"
#include "board/items/special_item.h"
#include "shell/object_pool_extensions.h"
#include "items/effects/particle_pool.h"
#include "shell/dialogs/dialog_manager.h"

namespace items {

void EffectsGameplayHooks::PlayParticle(const board::ParticleRequest& request) {
    if (ParticlePool* pool = ParticlePool::Instance()) pool->Play(request);
}

void EffectsGameplayHooks::StartCollect(const board::CollectRequest& request) {
    if (board::CollectManager::Instance() == nullptr || request.level == nullptr) {
        BuilderGameplayHooks::StartCollect(request);
        return;
    }
    auto* piece = shell::ObjectPoolExtensions::Spawn<board::CollectAnimation>(
        board::CollectAnimation::Template(), request.position);
    if (piece == nullptr) return;
    piece->Prepare(*request.level, request.type, request.sorting, std::nullopt, request.cell)
        .StartAnimation();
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
