/*
 * Carries one effect from start to hand-back. Play sets Acting, Update polls the main system while
 * it is set, and DoRecycle ends the cycle by pooling or destroying the object. SoftStop leaves the
 * hand-back to that polling, while HardStop does it at once.
 */
#include "items/effects/particle_player.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "shell/pools/object_pool.h"

namespace items {
namespace {

// The finished-check of playing effects skips every 20th frame (periodic work is spread out).
constexpr std::int64_t kSlowCheckFrames = 20;

}  // namespace

void ParticlePlayer::Play() {
    Acting = true;
    if (engine::ParticleSystem* main = MainParticle.Get()) main->Play();
}

void ParticlePlayer::Update() {
    if (!Acting) return;
    // An effect that ends during frame 40 is noticed on frame 41 at the earliest.
    if (engine::Time::FrameCount() % kSlowCheckFrames == 0) return;
    DoRecycleControl();
}

void ParticlePlayer::DoRecycleControl() {
    const engine::ParticleSystem* main = MainParticle.Get();
    // A missing main system counts as finished, so such an effect does not stay acting.
    if (main == nullptr || !main->IsPlaying()) DoRecycle();
}

void ParticlePlayer::DoRecycle() {
    ForgetOwner();
    if (!CreatedFromPool) {
        Acting = false;
        engine::Destroy(gameObject());
        return;
    }
    if (engine::ParticleSystem* main = MainParticle.Get()) {
        // Rewinds the main system and puts it back under its old parent before the object is
        // pooled; otherwise a detached system would be left behind in the scene.
        main->SetTime(0.0f);
        if (engine::GameObject* home = _mainParticleHome.Get()) {
            main->gameObject().SetParent(home, false);
            main->transform().SetLocalPosition({});
        }
    }
    _mainParticleHome.Reset();
    Acting = false;
    gameObject().SetParent(nullptr);
    shell::ObjectPool::Instance().Recycle(&gameObject());
}

void ParticlePlayer::DoStop() {
    if (engine::ParticleSystem* main = MainParticle.Get()) main->Stop();
}

void ParticlePlayer::SoftStop() {
    if (Acting) DoStop();
}

void ParticlePlayer::HardStop() {
    if (!Acting) return;
    DoStop();
    DoRecycle();
}

void ParticlePlayer::PlayWithoutParent() {
    if (engine::ParticleSystem* main = MainParticle.Get()) {
        engine::GameObject& object = main->gameObject();
        // When the main system sits on the effect's own object, no home is stored: restoring it
        // would put the whole effect back under its old parent.
        if (engine::GameObject* parent = object.Parent();
            parent != nullptr && &object != &gameObject()) {
            _mainParticleHome = *parent;
        }
        object.SetParent(nullptr);
    }
    Play();
}

void ParticlePlayer::SetOwner(board::Item& owner, board::Item::CleanUpId subscription) {
    // Cancels the earlier subscription while its id is still known; the assignments below
    // overwrite it.
    ForgetOwner();
    _owner = owner;
    _ownerSubscription = subscription;
}

void ParticlePlayer::ForgetOwner() {
    if (board::Item* owner = _owner.Get(); owner != nullptr && _ownerSubscription) {
        owner->UnsubscribeCleanUpResources(*_ownerSubscription);
    }
    _owner.Reset();
    _ownerSubscription.reset();
}

}  // namespace items
