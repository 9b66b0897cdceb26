/*
 * Carries out the board's effect requests with the scene's particle pool, collect manager and
 * image library. Each singleton is looked up per call and may be absent, in which case the request
 * is dropped or, for a collected piece, the goal is lowered directly. Combo hints are the one kind
 * of effect remembered between calls: _hints pairs an item with its glow so that a later call can
 * stop it.
 */
#include "items/effects/board_effects_player.h"

#include "board/collect/collect_animation.h"
#include "board/collect/collect_manager.h"
#include "board/core/effect_requests.h"
#include "board/core/level.h"
#include "board/core/special_item.h"
#include "board/panel/image_library.h"
#include "items/effects/particle_player.h"
#include "items/effects/particle_pool.h"
#include "items/effects/sorting_particle_player.h"
#include "shell/pools/object_pool_extensions.h"

#include <algorithm>

namespace items {
namespace {

// The trail's particles leave the effect object for the piece; the player takes them back when
// it recycles.
void AttachTrail(board::CollectAnimation& piece, const board::CollectRequest& request) {
    ParticlePool* pool = ParticlePool::Instance();
    const std::optional<ParticleTemplate> id =
        request.trail.empty() ? std::nullopt : ParticleTemplateNamed(request.trail);
    // No trail named, an unknown name or no pool: the piece simply flies without one.
    if (pool == nullptr || !id) return;
    ParticlePlayer* trail = pool->PlayParticle(*id, request.position, false);
    if (trail == nullptr) return;
    trail->PlayWithoutParent();
    if (engine::ParticleSystem* system = trail->MainParticle.Get()) piece.SetParticle(*system);
}

}  // namespace

void BoardEffectsPlayer::PlayParticle(const board::ParticleRequest& request) {
    if (ParticlePool* pool = ParticlePool::Instance()) pool->Play(request);
}

void BoardEffectsPlayer::StartCollect(const board::CollectRequest& request) {
    if (board::CollectManager::Instance() == nullptr || request.level == nullptr) {
        // The goal must still go down when nothing can fly, or the level would keep waiting for
        // this piece.
        if (request.level != nullptr) request.level->DecreaseGoal(request.type, true);
        return;
    }
    auto* piece = shell::ObjectPoolExtensions::Spawn<board::CollectAnimation>(
        board::CollectAnimation::Template(), request.position);
    if (piece == nullptr) return;
    // Stays empty when the request names no sprite or there is no library; Prepare is then called
    // without one.
    std::optional<engine::Sprite> sprite;
    if (board::ImageLibrary* library = board::ImageLibrary::Instance();
        library != nullptr && request.sprite) {
        sprite = library->Get(*request.sprite);
    }
    piece->Prepare(*request.level, request.type, request.sorting, sprite, request.cell)
        .StartAnimation();
    // Comes last, so that no trail is started when no piece could be spawned.
    AttachTrail(*piece, request);
}

engine::GameObject* BoardEffectsPlayer::PlayMovingParticle(std::string_view name,
                                                           engine::Vec3 position) {
    ParticlePool* pool = ParticlePool::Instance();
    const std::optional<ParticleTemplate> id = ParticleTemplateNamed(name);
    // Null tells the caller that no effect is running, so there is nothing to move or stop later.
    if (pool == nullptr || !id) return nullptr;
    ParticlePlayer* effect = pool->PlayParticle(*id, position);
    return effect != nullptr ? &effect->gameObject() : nullptr;
}

bool BoardEffectsPlayer::StopMovingParticle(engine::GameObject& effect) {
    auto* player = effect.GetComponent<ParticlePlayer>();
    // False means the effect was not stopped here, because it has no player or did not come from
    // the pool.
    if (player == nullptr || !player->CreatedFromPool) return false;
    player->SoftStop();
    return true;
}

void BoardEffectsPlayer::PlaySpecialItemCreation(board::Item& special) {
    // Items that are not special are passed over silently.
    if (auto* item = dynamic_cast<board::SpecialItem*>(&special)) {
        item->PlaySpecialItemCreationAnimation();
    }
}

void BoardEffectsPlayer::DisplayComboHint(board::Item& special, bool show) {
    // Entries of items or glows that have gone are dropped on the way.
    std::erase_if(_hints, [](const auto& hint) { return !hint.first || !hint.second; });
    // Searched after the clean-up, so a match has both a live item and a live glow.
    const auto shown = std::ranges::find_if(
        _hints, [&special](const auto& hint) { return hint.first.Get() == &special; });
    if (!show) {
        if (shown == _hints.end()) return;
        // A glow that has already ended is not stopped again, but its entry still goes.
        if (ParticlePlayer* glow = shown->second.Get(); glow != nullptr && glow->Acting) {
            glow->SoftStop();
        }
        _hints.erase(shown);
        return;
    }
    // Asking twice to show the hint keeps the first glow instead of stacking a second.
    if (shown != _hints.end()) return;
    ParticlePool* pool = ParticlePool::Instance();
    if (pool == nullptr) return;
    ParticlePlayer* glow = pool->PlayParticle(ParticleTemplate::ComboHintParticle, special);
    if (glow == nullptr) return;
    if (auto* sorted = dynamic_cast<SortingParticlePlayer*>(glow)) {
        // Asked before the item sorts its sprite over the hint: its sorting is still the row's.
        sorted->Sort(special.GetSorting().Order + board::SpecialItem::kComboHintOrderOffset, 1);
    }
    // Recorded only once a glow exists, so after a failed play the next call tries again.
    _hints.emplace_back(special, *glow);
}

}  // namespace items
