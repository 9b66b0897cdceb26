/*
 * Swaps the rays' targets for special items, then sets those off one by one. OnRayReached places
 * an item and Remember lists it; DoDiscoExpldoes later sorts the list and PlayDiscoExplodes walks
 * it. Items can go away between frames, so they are reached by id through LiveChanged. Removal and
 * disabling both end in ReleaseHolds.
 */
#include "items/combos/disco_ball_and_rocket_item.h"

#include "board/core/cell.h"
#include "board/core/effect_requests.h"
#include "board/core/level.h"
#include "board/core/shadows.h"
#include "board/core/special_item.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "items/effects/particle_player.h"
#include "items/effects/particle_pool.h"
#include "items/specials/horizontal_rocket_item.h"

#include <algorithm>

namespace items {

// A row outweighs any column difference below 1000. For a at (5, 8) and b at (0, 7) the result is
// -1000 + 5 = -995, so a goes first.
int DiscoBallAndRocketItem::Sorter(const board::Cell& a, const board::Cell& b) {
    return (b.Y() - a.Y()) * 1000 + (a.X() - b.X());
}

void DiscoBallAndRocketItem::OnBeforeRemove() {
    DiscoBallItem::OnBeforeRemove();
    ReleaseHolds();
}

void DiscoBallAndRocketItem::OnDisable() {
    DiscoBallItem::OnDisable();
    ReleaseHolds();
}

// Can run twice, on removal and on disabling; the second pass finds the items marked gone and the
// cells given back.
void DiscoBallAndRocketItem::ReleaseHolds() {
    ForgetChanged();
    _merge.AcceptFallsInGroup();
}

board::SpecialItem* DiscoBallAndRocketItem::CreateSpecialItem(board::Cell& cell) {
    auto* rocket = dynamic_cast<HorizontalRocketItem*>(
        board::MakeSpecialItem(board::ItemType::Rocket, EffectiveItemType, cell));
    if (rocket != nullptr) rocket->AllowBlockFalls();
    return rocket;
}

engine::Routine DiscoBallAndRocketItem::OnRayReached(std::size_t index, engine::Tween rayMove) {
    co_await WaitForRay(rayMove);
    // Looked up after the wait, since the board may have changed while the ray flew.
    board::Item* target = LiveTarget(index);
    board::Cell* cell = TargetCell(index);
    // Only the cube the ray was sent to is replaced, never an item that has since moved in.
    if (target == nullptr || cell == nullptr || cell->CurrentItem() != target) co_return;
    board::SpecialItem* made = CreateSpecialItem(*cell);
    if (made == nullptr) co_return;
    // Counted once the new item exists, so a failed creation leaves cube and goal as they were.
    if (board::Level* level = CurrentLevel()) level->DecreaseGoal(target->GetItemType());
    made->SetCanNotJoinToCombo(true);
    made->transform().SetPosition(cell->GetFrozenPosition());
    // The cube goes without an explosion; the item above still loses the shadow it cast on it.
    board::HideShadowIfPossible(*cell);
    cell->SetCurrentItem(made);
    Remember(*made, *cell);
    board::UpdateShadow(*made, *cell);
    target->RemoveSelf();

    engine::Handle<ParticlePlayer> reached;
    if (ParticlePool* pool = ParticlePool::Instance()) {
        pool->PlayParticle(ParticleTemplate::RemainingMoveReplaceParticle,
                           cell->GetFrozenPosition());
        if (ParticlePlayer* effect =
                pool->PlayParticle(ParticleTemplate::DiscoRayReachedParticle,
                                   cell->GetFrozenPosition() + ParticleStartOffset)) {
            reached = *effect;
        }
    }
    while (!RaysEnded())
        co_await engine::NextFrame{};
    // Acting is tested because the player is pooled and may have finished while the other rays
    // were flying.
    if (ParticlePlayer* effect = reached.Get(); effect != nullptr && effect->Acting) {
        effect->HardStop();
    }
}

// An id is used because sorting rebuilds the list, which would break an index or a pointer to an
// entry. The callback holds a handle, so it does nothing once the combo is gone.
void DiscoBallAndRocketItem::Remember(board::SpecialItem& item, board::Cell& cell) {
    const int id = _nextChangedId++;
    const engine::Handle<DiscoBallAndRocketItem> self(*this);
    const board::Item::CleanUpId subscription = item.SubscribeCleanUpResources([self, id] {
        DiscoBallAndRocketItem* combo = self.Get();
        if (combo == nullptr) return;
        for (ChangedItem& changed : combo->ChangedItems) {
            if (changed.id == id) changed.gone = true;
        }
    });
    ChangedItems.push_back({.id = id, .item = item, .cell = cell, .subscription = subscription});
}

// The gone flag matters besides the handle: an object recycled and put to use again would pass the
// other two tests.
board::SpecialItem* DiscoBallAndRocketItem::LiveChanged(int id) const {
    for (const ChangedItem& changed : ChangedItems) {
        if (changed.id != id || changed.gone) continue;
        board::SpecialItem* item = changed.item.Get();
        return item != nullptr && !item->ReCycled() ? item : nullptr;
    }
    return nullptr;
}

void DiscoBallAndRocketItem::ForgetChanged() {
    // The cells stay listed (ChangedCells); the items are no longer watched.
    for (ChangedItem& changed : ChangedItems) {
        board::SpecialItem* item = changed.item.Get();
        if (!changed.gone && item != nullptr && !item->ReCycled()) {
            item->UnsubscribeCleanUpResources(changed.subscription);
        }
        // Also stops a running PlayDiscoExplodes from touching the items, as LiveChanged now
        // returns null for each id.
        changed.gone = true;
    }
}

std::vector<engine::Handle<board::Cell>> DiscoBallAndRocketItem::ChangedCells() const {
    std::vector<engine::Handle<board::Cell>> cells;
    for (const ChangedItem& changed : ChangedItems)
        cells.push_back(changed.cell);
    return cells;
}

engine::Routine DiscoBallAndRocketItem::DoDiscoExpldoes(
    std::vector<engine::Handle<board::Cell>> /*cells*/) {
    // Cells are given back before the pause, so items can fall during it; the order is therefore
    // worked out afterwards.
    _merge.AcceptFallsInGroup();
    co_await engine::WaitSeconds{kBeforeExplodesSeconds};
    // The order reads the cells the items stand on now (they may have fallen), else where made;
    // read before sorting, as the list is mid-move while it sorts.
    struct Keyed {
        const board::Cell* cell;
        ChangedItem changed;
    };
    std::vector<Keyed> keyed;
    for (const ChangedItem& changed : ChangedItems) {
        const board::SpecialItem* item = LiveChanged(changed.id);
        const board::Cell* now = item != nullptr ? item->CurrentCell() : nullptr;
        keyed.push_back({now != nullptr ? now : changed.cell.Get(), changed});
    }
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        // Entries without a cell go last and count as equal among themselves, which keeps the
        // ordering valid for the sort.
        if (a.cell == nullptr || b.cell == nullptr) return a.cell != nullptr && b.cell == nullptr;
        return Sorter(*a.cell, *b.cell) < 0;
    });
    ChangedItems.clear();
    for (Keyed& entry : keyed)
        ChangedItems.push_back(std::move(entry.changed));
    co_await PlayDiscoExplodes();
}

// Walks a copy of the ids, so no reference into the list is held across a wait. An item that
// vanishes ends its own wait.
engine::Routine DiscoBallAndRocketItem::PlayDiscoExplodes() {
    std::vector<int> order;
    for (const ChangedItem& changed : ChangedItems)
        order.push_back(changed.id);
    for (const int id : order) {
        board::SpecialItem* item = LiveChanged(id);
        if (item == nullptr) continue;
        item->StartAutoExplode({});
        for (;;) {
            const board::SpecialItem* running = LiveChanged(id);
            if (running == nullptr || running->ExplodesCompleted()) break;
            co_await engine::NextFrame{};
        }
        // An item already gone at its turn costs no gap.
        if (ExplodeGapSeconds() > 0.0f) co_await engine::WaitSeconds{ExplodeGapSeconds()};
    }
}

void DiscoBallAndRocketItem::DoDie() {
    // Whatever the end, the ball's counts go back.
    if (gameObject().IsDestroyRequested()) {
        ReleaseFallHolds();
        return;
    }
    board::BoardUpward::RaiseScore(CurrentLevel(), Score() + _merge.ComboMergeScores,
                                   transform().Position(), board::MatchType::None);
    ReleaseFallHolds();
    // Comes last, as the score above still reads the combo's level and position.
    RemoveSelf();
}

}  // namespace items
