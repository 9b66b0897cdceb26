/*
 * Spawns effects from the object pool and sets them up for the board. Awake makes this the live
 * instance and creates the pools; both spawning routes mark the player as pooled before it can
 * start. Play asks for a copy that is not yet running, applies the request's position, mirroring,
 * rotation, sorting and colour, and starts it last.
 */
#include "items/effects/particle_pool.h"

#include "board/core/item.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"
#include "items/effects/particle_player.h"
#include "items/effects/solid_color_particle_player.h"
#include "items/effects/sorting_particle_player.h"
#include "shell/pools/object_pool.h"

#include <cmath>
#include <string>
#include <vector>

namespace items {
namespace {

constexpr std::string_view kHolderName = "ParticlePool";

// Names already reported as unknown, so a bad name logs once, not once per blast.
std::vector<std::string>& ReportedUnknown() {
    // A function static outlives any one pool, so a name reported in one scene stays quiet in
    // later ones.
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void ParticlePool::Awake() {
    BecomeInstance();
    for (const ParticleTemplateRow& row : kParticleTemplates) {
        CreatePool(ParticlePrefab(row.id), row.prewarmCount);
    }
}

void ParticlePool::OnDestroy() {
    LeaveInstance();
}

void ParticlePool::CreatePool(const engine::Prefab& prefab, int count) {
    shell::ObjectPool::Instance().CreatePool(prefab, count);
}

ParticlePlayer* ParticlePool::PlayParticle(const engine::Prefab& prefab, engine::Vec3 position,
                                           bool playAuto) {
    auto* player = shell::ObjectPool::Instance().Spawn<ParticlePlayer>(prefab, position);
    // Null is passed on to the caller, which must expect it.
    if (player == nullptr) return nullptr;
    player->CreatedFromPool = true;
    if (playAuto) player->Play();
    return player;
}

ParticlePlayer* ParticlePool::PlayParticle(const engine::Prefab& prefab, board::Item& owner,
                                           bool playAuto) {
    auto* player = shell::ObjectPool::Instance().Spawn<ParticlePlayer>(prefab);
    if (player == nullptr) return nullptr;
    engine::GameObject& effect = player->gameObject();
    effect.SetParent(&owner.gameObject(), false);
    effect.transform().SetLocalPosition({});
    // Marked before playing: a player that recycles at once must go back to the pool.
    player->CreatedFromPool = true;
    // The clean-up callback may run long after this call, so it captures handles and looks the
    // objects up then, instead of keeping pointers.
    const engine::Handle<ParticlePlayer> handle(*player);
    const engine::Handle<engine::GameObject> ownerObject(owner.gameObject());
    const board::Item::CleanUpId subscription =
        owner.SubscribeCleanUpResources([handle, ownerObject] {
            ParticlePlayer* played = handle.Get();
            if (played == nullptr) return;
            // An effect with no parent still counts as this owner's; only a different parent
            // spares it.
            engine::GameObject* parent = played->gameObject().Parent();
            if (parent != nullptr && parent != ownerObject.Get()) return;  // re-parented: not ours
            // Taken off the owner first, so the pooled copy is no longer under an object that is
            // being removed.
            played->gameObject().SetParent(nullptr);
            played->HardStop();
        });
    // Handed over before Play, so a recycle can already find the subscription and cancel it.
    player->SetOwner(owner, subscription);
    if (playAuto) player->Play();
    return player;
}

void ParticlePool::Play(const board::ParticleRequest& request) {
    const std::optional<ParticleTemplate> id = ParticleTemplateNamed(request.name);
    if (!id) {
        std::vector<std::string>& reported = ReportedUnknown();
        if (std::find(reported.begin(), reported.end(), request.name) == reported.end()) {
            reported.emplace_back(request.name);
            engine::LogWarning("particles: no effect template \"", request.name,
                               "\"; nothing plays");
        }
        return;
    }
    // Spawned without playing, because the settings below must be in place before the effect
    // starts.
    ParticlePlayer* player = request.parent != nullptr ? PlayParticle(*id, *request.parent, false)
                                                       : PlayParticle(*id, request.position, false);
    if (player == nullptr) return;
    // The owner route left the copy at local zero; the requested position replaces that and the
    // parent stays.
    if (request.parent != nullptr) player->transform().SetPosition(request.position);
    // A pooled copy may come back turned over from its last use.
    engine::Vec3 scale = player->transform().LocalScale();
    // Works from the magnitude: a copy that comes back with x = -1 becomes 1 for a plain request
    // and stays -1 for a mirrored one. Negating the old value would flip it on every other use.
    scale.x = request.mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    player->transform().SetLocalScale(scale);
    player->transform().SetLocalRotation(request.rotation);
    if (auto* sorted = dynamic_cast<SortingParticlePlayer*>(player); sorted && request.sortFrom) {
        sorted->Sort(*request.sortFrom, 1);
    }
    // This player takes the item type itself. The others are given a cube colour, and only when
    // the type is a cube's; otherwise no colour is set.
    if (auto* cube = dynamic_cast<SolidColorParticlePlayer*>(player)) {
        cube->SetColor(request.colorType);
        cube->EnableSmokeParticle(request.smoke);
        // Zero or less means no change was asked for, not a burst of nothing.
        if (request.burstCount > 0) cube->SetParticleCount(static_cast<float>(request.burstCount));
    } else if (board::IsCubeItemType(request.colorType)) {
        player->SetMatchColor(board::CubeColorOf(request.colorType));
    }
    player->Play();
}

ParticlePool& CreateParticlePool() {
    return engine::CreateGameObject(std::string(kHolderName)).AddComponent<ParticlePool>();
}

}  // namespace items
