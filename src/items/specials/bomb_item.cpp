/*
 * Runs a timed blast over the square of cells around an item and keeps that item's sprite and
 * sparks sorted together. ExplodeCells fixes the cells and the score position first, waits, then
 * hits whatever the cells hold by then. During the hits it fills MoreEffectedItems, which
 * ExplodeMoreIfNeeded drains once the whole square is done. Falls into the square stay rejected
 * until shortly after the blast, and the item removes itself last.
 */
#include "items/specials/bomb_item.h"

#include "board/core/cell.h"
#include "board/core/effect_holds.h"
#include "board/core/grid.h"
#include "board/core/item_capabilities.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/item_type.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/util/random.h"

namespace items {

void BombItem::SetLooks(std::span<const std::string_view> looks) {
    _bombSprites.assign(looks.begin(), looks.end());
}

void BombItem::AfterPoolInit() {
    _sorting.reset();
    SpecialItem::AfterPoolInit();
    // The field's initial value is the chain delay, so it has to be zeroed here; after that only
    // another bomb's blast sets it.
    _explodeDelay = 0.0f;
    MoreEffectedItems.clear();
    for (engine::ParticleSystem* sparks : {Particle1.Get(), Particle2.Get(), Particle3.Get()}) {
        if (sparks != nullptr) sparks->Play();
    }
    if (!_bombSprites.empty()) {
        // The pick is used directly as an index, so it relies on Range leaving out its upper
        // bound.
        const int pick = engine::Random().Range(0, static_cast<int>(_bombSprites.size()));
        if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
            sprite->SetSpritePath(_bombSprites[static_cast<std::size_t>(pick)]);
        }
    }
}

board::Sorting BombItem::GetSorting() const {
    return _sorting.value_or(SpecialItem::GetSorting());
}

void BombItem::ChangeSorting(board::Sorting sorting) {
    // Remembered before the hint check, so GetSorting reports the new sorting even while the base
    // does the drawing.
    _sorting = sorting;
    if (IsComboHintShown()) {
        SpecialItem::ChangeSorting(sorting);
        return;
    }
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        // A row order of 10 puts the sprite at 11 and the sparks at 12.
        sprite->SetSorting({sorting.LayerId, sorting.Order + 1});
    }
    for (engine::ParticleSystem* sparks : {Particle1.Get(), Particle2.Get(), Particle3.Get()}) {
        if (sparks == nullptr) continue;
        sparks->SetSortingLayerId(sorting.LayerId);
        sparks->SetSortingOrder(sorting.Order + 2);
    }
}

std::vector<engine::Handle<board::Cell>> BombItem::GetNeigbours(int size) const {
    std::vector<engine::Handle<board::Cell>> cells;
    const board::Cell* center = CurrentCell();
    const board::Grid* grid = center != nullptr ? center->CurrentGrid() : nullptr;
    if (grid == nullptr) return cells;
    // With size 1, a centre at (4, 4) gives nine cells, while the corner (0, 0) gives four.
    for (int x = center->X() - size; x <= center->X() + size; ++x) {
        for (int y = center->Y() - size; y <= center->Y() + size; ++y) {
            if (!grid->IsInside(x, y)) continue;
            if (board::Cell* cell = grid->At(x, y)) cells.emplace_back(*cell);
        }
    }
    return cells;
}

void BombItem::MarkShouldExplodeAtLeast2(board::Item& item) {
    if (item.GetItemType() != board::ItemType::CanToss &&
        item.GetItemType() != board::ItemType::CanTossFake) {
        return;
    }
    auto* canToss = dynamic_cast<board::ICanExplodeAtLeast2*>(&item);
    if (canToss == nullptr) return;
    canToss->MarkShouldExplodeAtLeast2();
    MoreEffectedItems.emplace_back(item);
}

void BombItem::ExplodeMoreIfNeeded() {
    // The list is emptied before the loop, so an item marked during these calls goes into a fresh
    // list and does not disturb the iteration.
    const std::vector<engine::Handle<board::Item>> items = std::exchange(MoreEffectedItems, {});
    for (const engine::Handle<board::Item>& handle : items) {
        board::Item* item = handle.Get();
        // A pooled item may outlive its removal, so a handle that still resolves is not enough.
        if (item == nullptr || item->ReCycled()) continue;
        if (auto* canToss = dynamic_cast<board::ICanExplodeAtLeast2*>(item)) {
            canToss->CheckIfExtraExplodeNeeded();
        }
    }
}

void BombItem::PlayExplodeParticle() {
    board::BoardUpward::PlayParticle(
        {.name = "BombExplodeParticle", .position = transform().Position()});
}

engine::Routine BombItem::ExplodeCells() {
    // Taken before the first wait: the square stays where the bomb went off, though its items are
    // only looked up at the blast.
    const std::vector<engine::Handle<board::Cell>> cells = GetNeigbours(kBlastSize);
    board::BoardUpward::PlaySound(shell::AudioTag::ItemSpecialBomb, shell::PlayMode::Frame);
    const board::Cell* own = CurrentCell();
    const engine::Vec3 scorePosition =
        own != nullptr ? own->GetFrozenPosition() : transform().Position();
    if (_explodeDelay > 0.0f) {
        co_await engine::WaitSeconds{_explodeDelay};
    } else {
        co_await engine::NextFrame{};
    }
    PlayExplodeParticle();
    co_await engine::WaitSeconds{kParticleToBlastSeconds};

    board::EffectHolds square(CurrentLevel());
    int sum = 0;
    for (const engine::Handle<board::Cell>& handle : cells) {
        board::Cell* cell = handle.Get();
        if (cell == nullptr) continue;
        // Comes before the check for an item, so empty cells of the square reject falls too.
        square.RejectFallsInside(*cell);
        board::Item* victim = cell->HasItem() ? cell->CurrentItem() : nullptr;
        if (victim == nullptr) {
            ExplodeBySpecialItem(cell);
            continue;
        }
        // Set before the victim is exploded, because its own ExplodeCells reads the delay ahead of
        // its first wait.
        if (auto* bomb = dynamic_cast<BombItem*>(victim)) bomb->_explodeDelay = kChainDelaySeconds;
        sum += ExplodeForScore(cell);
        MarkShouldExplodeAtLeast2(*victim);
    }
    ExplodeMoreIfNeeded();
    // One score for the whole square: victims worth 120 in total raise 500 + 120 = 620.
    board::BoardUpward::RaiseScore(CurrentLevel(), GetScore() + sum, scorePosition,
                                   board::MatchType::None);
    co_await engine::WaitSeconds{kBlastToReleaseSeconds};
    square.Release();
    RemoveSelf();
}

}  // namespace items
