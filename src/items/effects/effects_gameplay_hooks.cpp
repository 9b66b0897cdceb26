/*
 * Turns the board's requests into effects by passing them to the live particle pool, the special
 * items and other managers. The combo hint is the part that keeps state: a list pairs each hinted
 * item with its glow, so that hiding can find the glow to stop. Both halves of a pair are handles,
 * because the item or the glow may go away between two calls.
 */
#include "items/effects/effects_gameplay_hooks.h"

#include <algorithm>

#include "board/collect/collect_animation.h"
#include "board/collect/collect_manager.h"
#include "board/items/special_item.h"
#include "items/effects/particle_pool.h"
#include "items/effects/sorting_particle_player.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/object_pool_extensions.h"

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

void EffectsGameplayHooks::DisplayComboHint(board::Item& special, bool show) {
    // Entries of items or glows that have gone are dropped on the way.
    std::erase_if(_hints, [](const auto& hint) { return !hint.first || !hint.second; });
    // Compares object identity, so two special items of the same kind keep separate glows.
    const auto shown = std::ranges::find_if(
        _hints, [&special](const auto& hint) { return hint.first.Get() == &special; });
    if (!show) {
        if (shown == _hints.end()) return;
        if (ParticlePlayer* glow = shown->second.Get(); glow != nullptr && glow->Acting) {
            // Only emission ends here; particles already out finish before the player recycles
            // itself.
            glow->SoftStop();
        }
        _hints.erase(shown);
        return;
    }
    // Already glowing: a repeated request keeps the running effect instead of stacking a second
    // one.
    if (shown != _hints.end()) return;
    ParticlePool* pool = ParticlePool::Instance();
    if (pool == nullptr) return;
    ParticlePlayer* glow = pool->PlayParticle(ParticleTemplate::ComboHintParticle, special);
    // Nothing is recorded when no glow was spawned, so the next request tries again.
    if (glow == nullptr) return;
    if (auto* sorted = dynamic_cast<SortingParticlePlayer*>(glow)) {
        // Asked before the item sorts its sprite over the hint: its sorting is still the row's.
        sorted->Sort(special.GetSorting().Order + board::SpecialItem::kComboHintOrderOffset, 1);
    }
    _hints.emplace_back(special, *glow);
}

bool EffectsGameplayHooks::AreThereActiveDialogs() const {
    return shell::DialogManager::Instance().AreThereActiveDialogs();
}

}  // namespace items
