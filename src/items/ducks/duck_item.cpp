/*
 * Runs two ducks that leave the board by reaching the floor. Update asks the shared DuckRescue
 * whether a rescue may begin; a yes starts the Rescue routine, which plays the effects, waits, and
 * calls Finish to explode the duck's cell. Removal calls Release first, so a duck taken away
 * mid-wait still gives back its stat animation count. The 2x2 duck follows the same path but also
 * consults its bottom-right part for floor, falling and shadow.
 */
#include "items/ducks/duck_item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/shadows.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "items/item_effects.h"
#include "items/layer_sprites.h"

#include <algorithm>

namespace items {
namespace {

// The giant duck's middle, from its master's centre: where its particle and flight start.
constexpr engine::Vec3 kGiantMiddle{0.5f, 0.4f, 0.0f};

// A null item or one without a cell counts as not resting, so a part lookup can be passed in
// unchecked.
bool RestsOnFloor(const board::Item* item) {
    const board::Cell* cell = item != nullptr ? item->CurrentCell() : nullptr;
    return cell != nullptr && cell->IsFloor();
}

}  // namespace

// --- DuckItem

void DuckItem::SetupItem(board::TiledEditorId tile) {
    const LayerSprites looks = LibrarySet(board::LibrarySpriteSet::DuckSprites);
    board::SpriteSlot* sprite = CurrentSpriteRenderer();
    // Leaving on an empty set also keeps the clamp's upper bound from becoming -1.
    if (sprite == nullptr || looks.empty()) return;
    const int entry = static_cast<int>(tile) - static_cast<int>(board::TiledEditorId::Duck1);
    // With Duck1 at 41, tile 43 gives entry 2. A tile outside the set shows the nearest end of it,
    // so _look is a valid index.
    _look = std::clamp(entry, 0, static_cast<int>(looks.size()) - 1);
    sprite->SetSpritePath(looks[static_cast<std::size_t>(_look)]);
}

board::CollectRequest DuckItem::GetCollectItem() {
    board::CollectRequest request = SpriteBasedItem::GetCollectItem();
    request.sprite = board::InSet(board::LibrarySpriteSet::DuckSprites, _look);
    return request;
}

void DuckItem::Update() {
    // TryStart says yes once per duck, so the per-frame check cannot start a second routine.
    if (_rescue.TryStart(*this, RestsOnFloor(this))) StartRoutine(Rescue());
}

engine::Routine DuckItem::Rescue() {
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSorting(
            board::DefinedSortingsExtensions::GetSorting(board::DefinedSorting::PlayDuckSorting));
    }
    PlayItemParticle(ParticleTemplate::DuckRescueParticle, transform().Position());
    PlayItemSound(shell::AudioTag::Duck);
    DuckRescue::PlaySquash(RelativeContainer());
    // Asking for the count also records this rescue, so it is asked once per duck. Without a level
    // there is no stagger.
    const int stagger =
        CurrentLevel() != nullptr ? DuckStagger::GetDelayerCount(*CurrentLevel()) : 0;
    // The third duck of a close group has a stagger of 2 and waits 0.41 + 0.2 = 0.61 s.
    co_await engine::WaitSeconds{kRescueSeconds + kStaggerSeconds * static_cast<float>(stagger)};
    _rescue.Finish(*this);
}

void DuckItem::OnBeforeRemove() {
    _rescue.Release();
    SpriteBasedItem::OnBeforeRemove();
}

// --- GiantDuckItem

bool GiantDuckItem::CanFall() const {
    const PartItem* bottomRight = Part(board::Direction::Right);
    const board::Cell* cell = bottomRight != nullptr ? bottomRight->CurrentCell() : nullptr;
    // With no part or cell to test, this check does not hold the duck back.
    if (cell == nullptr) return true;
    const board::Cell* below = cell->FirstExistingBottomCell();
    return below != nullptr && below->Exists() && !below->HasItem() && below->CanItemsFallInside();
}

void GiantDuckItem::Update() {
    // One bottom cell on the floor is enough, even when the other column has none.
    const bool onFloor = RestsOnFloor(this) || RestsOnFloor(Part(board::Direction::Right));
    if (_rescue.TryStart(*this, onFloor)) StartRoutine(Rescue());
}

engine::Routine GiantDuckItem::Rescue() {
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSorting(
            board::DefinedSortingsExtensions::GetSorting(board::DefinedSorting::PlayDuckSorting));
    }
    PlayItemSound(shell::AudioTag::ItemGiantDuck);
    PlayItemParticle(ParticleTemplate::DuckRescueParticle,
                     transform().Position() + engine::Vec3{0.0f, 0.4f, 0.0f});
    PlayItemSound(shell::AudioTag::Duck);
    DuckRescue::PlaySquash(RelativeContainer());
    // A fixed wait: giant ducks neither read nor advance the stagger count.
    co_await engine::WaitSeconds{kRescueSeconds};
    _rescue.Finish(*this);
}

board::CollectRequest GiantDuckItem::GetCollectItem() {
    board::CollectRequest request = MultiCellItem::GetCollectItem();
    request.position = transform().Position() + kGiantMiddle;
    return request;
}

void GiantDuckItem::OnFallEnded() {
    const PartItem* bottomRight = Part(board::Direction::Right);
    if (const board::Cell* cell = bottomRight != nullptr ? bottomRight->CurrentCell() : nullptr) {
        board::UpdateShadow(*bottomRight, *cell);
    }
}

void GiantDuckItem::OnBeforeRemove() {
    _rescue.Release();
    MultiCellItem::OnBeforeRemove();
}

}  // namespace items
