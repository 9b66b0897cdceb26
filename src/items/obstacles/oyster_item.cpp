/*
 * Runs an obstacle that opens on one hit and breaks on another soon after, timing the hits by the
 * level's moves left. A counted hit stores that number, and `ExplosionOccured` compares it with
 * the number it is given to decide whether to close. Each change of state swaps the sprite and
 * plays a clip, whose events go through the relay component to bring the oyster in front of the
 * rows and send it back. The template wires the animator and relay together before the first
 * reset.
 */
#include "items/obstacles/oyster_item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/item_description.h"
#include "board/core/level.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

#include <string>
#include <string_view>

namespace items {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kOpenPeak = 1.15f;
constexpr float kClosePeak = 1.08f;
constexpr std::string_view kStartedEvent = "AnimationStarted";
constexpr std::string_view kEndedEvent = "AnimationEnded";

}  // namespace

void OysterItem::AfterPoolInit() {
    ExplodeAwareItem::AfterPoolInit();
    _latestTriggeredCount = -1;
    _state = State::Closed;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetSpritePath(kClosedSprite);
    if (engine::Animator* animator = _currentAnimator.Get()) animator->Play(kIdleState);
    // The idle state has no clip and so sends no end event; without this call, an oyster reset in
    // mid-animation would keep its row sortings frozen.
    SendToBack();
}

bool OysterItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    const int previous = _latestTriggeredCount;
    const board::Level* level = CurrentLevel();
    const int now = level != nullptr ? level->MovesLeft() : 0;
    // Stored even when the hit does not break the oyster, so the next hit is measured from this
    // one.
    _latestTriggeredCount = now;
    if (_state == State::Closed) {
        ChangeState(State::Open);
        return false;
    }
    // Bought extra moves raise the count: the next hit then breaks it, as any later hit would.
    if (previous - now >= 2) return false;
    SetDestroyed();
    PlayItemSound(shell::AudioTag::OysterExplode);
    return true;
}

void OysterItem::ExplosionOccured(int moveCount) {
    // Last hit at 20: a call with 20 leaves it open, a call with 19 closes it.
    if (moveCount != _latestTriggeredCount) ChangeState(State::Closed);
}

void OysterItem::ChangeState(State state) {
    if (IsDestroyed() || _state == state) return;
    board::SpriteSlot* sprite = CurrentSpriteRenderer();
    // Leaves before the state is stored, so the state never changes without its picture. A missing
    // animator, by contrast, costs only the clip.
    if (sprite == nullptr) return;
    _state = state;
    if (engine::Animator* animator = _currentAnimator.Get()) {
        animator->Play(state == State::Open ? kOpenState : kCloseState);
    }
    if (state == State::Open) {
        sprite->SetSpritePath(kOpenSprite);
        PlayItemParticle(ParticleTemplate::OysterOpenParticle, transform().Position());
        PlayItemSound(shell::AudioTag::OysterOpen);
    } else {
        sprite->SetSpritePath(kClosedSprite);
        PlayItemParticle(ParticleTemplate::OysterCloseParticle, transform().Position());
    }
}

void OysterItemAnimationController::AnimationStarted() {
    if (OysterItem* oyster = _oyster.Get()) oyster->BringToFront();
}

void OysterItemAnimationController::AnimationEnded() {
    if (OysterItem* oyster = _oyster.Get()) oyster->SendToBack();
}

board::CollectRequest OysterItem::GetCollectItem() {
    board::CollectRequest request = ExplodeAwareItem::GetCollectItem();
    const board::Cell* cell = CurrentCell();
    // Keeps the layer of the base request and replaces its order: row 0 gives 1490, row 8 gives
    // 1482, and no cell counts as row 0.
    request.sorting = {request.sorting.LayerId,
                       kPearlOrderBase - (cell != nullptr ? cell->Y() : 0)};
    request.sprite = board::Named(board::LibrarySprite::Pearl);
    return request;
}

void OysterItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::OysterExplosionParticle, transform().Position());
}

namespace {

void BuildOyster(engine::GameObject& object) {
    auto& oyster = BuildSpriteItem<OysterItem>(object, OysterItem::kClosedSprite);
    engine::GameObject& root = oyster.RelativeContainer();
    auto& relay = root.AddComponent<OysterItemAnimationController>();
    relay.SetOyster(oyster);
    // The event handler holds a handle, not a reference, so an event that comes after the relay is
    // gone is dropped.
    const engine::Handle<OysterItemAnimationController> handle(relay);
    engine::Animator& animator =
        AddItemAnimator(oyster,
                        {{.name = std::string(OysterItem::kOpenState),
                          .clip = PopClip(kOpenSeconds, kOpenPeak, kStartedEvent, kEndedEvent)},
                         {.name = std::string(OysterItem::kCloseState),
                          .clip = PopClip(kCloseSeconds, kClosePeak, kStartedEvent, kEndedEvent)}},
                        [handle](std::string_view name) {
                            OysterItemAnimationController* controller = handle.Get();
                            if (controller == nullptr) return;
                            if (name == kStartedEvent) controller->AnimationStarted();
                            if (name == kEndedEvent) controller->AnimationEnded();
                        });
    oyster.SetAnimator(animator);
    // Must follow `SetAnimator`, or the reset would find no animator to put into its idle state.
    oyster.AfterPoolInit();
}

}  // namespace

board::Item* MakeOysterItem(const board::ItemDescription& /*description*/,
                            engine::GameObject& container) {
    static const engine::Prefab prefab("OysterItem", BuildOyster);
    return prefab.Instantiate(&container).GetComponent<OysterItem>();
}

}  // namespace items
