#include "items/obstacles/oyster_item.h"

#include "board/core/cell.h"
#include "board/core/item_description.h"
#include "board/core/level.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void OysterItem::AfterPoolInit() {
    ExplodeAwareItem::AfterPoolInit();
    _latestTriggeredCount = -1;
    _state = State::Closed;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetSpritePath(kClosedSprite);
}

bool OysterItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    const int previous = _latestTriggeredCount;
    const board::Level* level = CurrentLevel();
    const int now = level != nullptr ? level->MovesLeft() : 0;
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
    if (moveCount != _latestTriggeredCount) ChangeState(State::Closed);
}

void OysterItem::ChangeState(State state) {
    if (IsDestroyed() || _state == state) return;
    board::SpriteSlot* sprite = CurrentSpriteRenderer();
    if (sprite == nullptr) return;
    _state = state;
    if (state == State::Open) {
        sprite->SetSpritePath(kOpenSprite);
        PlayItemParticle(ParticleTemplate::OysterOpenParticle, transform().Position());
        PlayItemSound(shell::AudioTag::OysterOpen);
    } else {
        sprite->SetSpritePath(kClosedSprite);
        PlayItemParticle(ParticleTemplate::OysterCloseParticle, transform().Position());
    }
}

board::CollectRequest OysterItem::GetCollectItem() {
    board::CollectRequest request = ExplodeAwareItem::GetCollectItem();
    const board::Cell* cell = CurrentCell();
    request.sorting = {request.sorting.LayerId,
                       kPearlOrderBase - (cell != nullptr ? cell->Y() : 0)};
    request.sprite = board::Named(board::LibrarySprite::Pearl);
    return request;
}

void OysterItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::OysterExplosionParticle, transform().Position());
}

board::Item* MakeOysterItem(const board::ItemDescription& /*description*/,
                            engine::GameObject& container) {
    return SpawnSpriteItem<OysterItem>("OysterItem", OysterItem::kClosedSprite, container);
}

}  // namespace items
