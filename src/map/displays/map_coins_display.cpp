/*
 * Keeps the header's coin label in step with the inventory and reacts to coins landing on it.
 * Start subscribes to the shown amount, and each change leads to Refresh, which writes the coins
 * held less those still on their way. PlayHitAnimation lowers the delayed amount, then bumps the
 * coin and spawns a pooled sparkle that a routine hands back later.
 */
#include "map/displays/map_coins_display.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "map/map_art.h"
#include "persistence/player/inventory_helper.h"
#include "shell/pools/object_pool.h"
#include "shell/util/int_extensions.h"

#include <string>

namespace map {

namespace {

// Gold sparks bursting off the counter's coin, drawn over the header.
constexpr int kSparkOrder = 130;

// World space leaves sparks where they were emitted, even if the emitting object moves.
void BuildCoinSparkle(engine::GameObject& object) {
    engine::ParticleSettings s = GoldSparks(8, {1.2f, 2.4f});
    s.space = engine::ParticleSpace::World;
    auto& system = object.AddComponent<engine::ParticleSystem>(std::move(s));
    system.SetSortingLayerId(Layer("UI"));
    system.SetSortingOrder(kSparkOrder);
}

// The wait can outlast the particle, hence the handle and the check after it. The system is
// stopped before going back to the pool so that it does not sit there emitting.
engine::Routine ReturnAfter(float seconds, engine::Handle<engine::GameObject> particle) {
    co_await engine::WaitSeconds{seconds};
    engine::GameObject* spent = particle.Get();
    if (spent == nullptr) co_return;
    if (auto* system = spent->GetComponent<engine::ParticleSystem>()) system->Stop();
    shell::ObjectPool::Instance().Recycle(spent);
}

}  // namespace

// Built on the first call and kept for the rest of the program, so its address can be stored in
// CoinCollectParticle.
const engine::Prefab& CoinCollectParticleTemplate() {
    static const engine::Prefab prefab("CoinCollectParticle", BuildCoinSparkle);
    return prefab;
}

void MapCoinsDisplay::Start() {
    if (CoinCollectParticle != nullptr)
        shell::ObjectPool::Instance().CreatePool(*CoinCollectParticle, kCoinParticlePoolSize);
    // The callback captures this, so the watch is kept as a member and dropped in OnDestroy.
    _shownCoinsWatch =
        persistence::InventoryHelper::Instance().WatchShownCoins([this] { Refresh(); });
    Refresh();
}

void MapCoinsDisplay::OnDestroy() {
    _shownCoinsWatch.reset();
    hitSeq.Kill();
}

// With 500 coins held and 30 on their way the label reads 470. Unchanged text is not set again.
void MapCoinsDisplay::Refresh() {
    engine::TextLabel* text = CoinText.Get();
    if (text == nullptr) return;
    const persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    std::string shown =
        shell::IntExtensions::FormatInt(inventory.CachedCoin() - inventory.DelayedCoins());
    if (text->Text() != shown) text->SetText(std::move(shown));
}

void MapCoinsDisplay::PlayHitAnimation(int amount) {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    // Done before the frame check, so a landing whose animation is skipped still counts: 30
    // delayed less 10 leaves 20.
    inventory.SetDelayedCoins(inventory.DelayedCoins() - amount);
    const std::int64_t frame = engine::Time::FrameCount();
    // After a bump in frame 10, frame 11 is skipped and frame 12 passes. The initial -2 lets even
    // frame 0 through.
    if (frame - lastFrame < 2) return;
    lastFrame = frame;
    engine::GameObject* coin = CoinTransform.Get();
    if (coin == nullptr) return;
    // Each bump starts from full size, so one that interrupts another does not shrink the coin
    // further.
    coin->transform().SetLocalScale(1.0f);
    hitSeq.Kill();
    hitSeq = engine::MakeSequence();
    hitSeq.Append(engine::ScaleTween(*coin, kHitScale, kHitHalfSeconds))
        .Append(engine::ScaleTween(*coin, 1.0f, kHitHalfSeconds));
    if (CoinCollectParticle == nullptr) return;
    engine::GameObject& particle =
        shell::ObjectPool::Instance().Spawn(*CoinCollectParticle, coin->transform().Position());
    if (auto* system = particle.GetComponent<engine::ParticleSystem>()) system->Play();
    (void)StartRoutine(
        ReturnAfter(kCoinParticleSeconds, engine::Handle<engine::GameObject>(particle)));
}

}  // namespace map
