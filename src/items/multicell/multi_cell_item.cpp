/*
 * Lets one item fill a 2x2 square. The master sits in one cell, and part items stand in for it in
 * the others: a part answers the board's questions and passes on hits by asking its master, and
 * holds no state of its own beyond that link and its place. MakeParts creates the parts once,
 * SetCurrentCell moves them along with the master, and RemoveSelf takes them off the board before
 * the master goes. Helpers for stacks that stay put and for telling special item activations apart
 * are here too.
 */
#include "items/multicell/multi_cell_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/special_item.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/log.h"

namespace items {
namespace {

std::size_t SlotOf(board::Direction place) {
    for (std::size_t i = 0; i < MultiCellItem::kPartPlaces.size(); ++i) {
        if (MultiCellItem::kPartPlaces[i] == place) return i;
    }
    // One past the last slot means the place holds no part; Part turns that into null.
    return MultiCellItem::kPartPlaces.size();
}

}  // namespace

// --- PartItem

void PartItem::SetMaster(MultiCellItem& master, board::Direction fromMaster) {
    // Until this link is set, or once the master is gone, the part has no item type, scores 0 and
    // refuses taps and hits.
    _master = master;
    _fromMaster = fromMaster;
}

board::ItemType PartItem::GetItemType() const {
    const MultiCellItem* master = Master();
    return master != nullptr ? master->PartItemType() : board::ItemType::None;
}

bool PartItem::CanBeTapped() const {
    const MultiCellItem* master = Master();
    return master != nullptr && master->PartsCanBeTapped();
}

bool PartItem::CanExplodeDueToExplodeInNeigbour(board::MatchType source) const {
    const MultiCellItem* master = Master();
    return master != nullptr && master->PartReactsToNeighbour(source);
}

bool PartItem::CanBeExplodedBySpecialItem() const {
    const MultiCellItem* master = Master();
    return master != nullptr && master->CanBeExplodedBySpecialItem();
}

bool PartItem::CanBeExplodedByBooster() const {
    const MultiCellItem* master = Master();
    return master != nullptr && master->CanBeExplodedByBooster();
}

bool PartItem::CanGenerateScoreOnEachTryExplode() const {
    const MultiCellItem* master = Master();
    return master != nullptr && master->CanGenerateScoreOnEachTryExplode();
}

bool PartItem::CanShadowDrop() const {
    const MultiCellItem* master = Master();
    // The part hands itself over so the master can answer by place, as the giant pinata does for
    // its top row.
    return master != nullptr && master->PartTakesShadow(*this);
}

bool PartItem::CanCastShadow() const {
    const MultiCellItem* master = Master();
    return master != nullptr && master->PartCastsShadow(*this);
}

int PartItem::GetScore() const {
    const MultiCellItem* master = Master();
    return master != nullptr ? master->PartScore() : 0;
}

bool PartItem::TryExplode() {
    MultiCellItem* master = Master();
    // Also refuses once the master is recycled, because the master object can still exist then
    // without being in play.
    return master != nullptr && !master->ReCycled() && master->TryExplodeFromPart(*this);
}

void PartItem::StartExplode() {
    if (MultiCellItem* master = Master()) master->StartExplode();
}

void PartItem::StartCollect() {
    if (MultiCellItem* master = Master()) master->StartCollect();
}

void PartItem::PlayWrongMove() {
    if (MultiCellItem* master = Master()) master->PlayWrongMove();
}

void PartItem::InformToBeExplodedBySpecialItem(board::SpecialItem* specialItem,
                                               board::Direction from) {
    // Goes through InformFromPart and not straight to the master's own inform call, so the master
    // learns which cell was hit.
    if (MultiCellItem* master = Master()) master->InformFromPart(*this, specialItem, from);
}

void PartItem::CheckIfExtraExplodeNeeded() {
    // Only some masters take a second hit, so the interface is looked up at run time. The cast
    // gives null both for a master without it and for no master at all.
    if (auto* master = dynamic_cast<board::ICanExplodeAtLeast2*>(Master())) {
        master->CheckIfExtraExplodeNeeded();
    }
}

void PartItem::MarkShouldExplodeAtLeast2() {
    // Marks from all parts land in the master's single count, which is how a can toss tells one
    // touched cell from several.
    if (auto* master = dynamic_cast<board::ICanExplodeAtLeast2*>(Master())) {
        master->MarkShouldExplodeAtLeast2();
    }
}

// --- MultiCellItem

void MultiCellItem::MakeParts() {
    for (std::size_t i = 0; i < kPartPlaces.size(); ++i) {
        const board::DirectionStep step = board::StepOf(kPartPlaces[i]);
        // The parts are children of the master's object, so their local positions are whole cell
        // steps from its centre and they move with it.
        engine::GameObject& object = engine::CreateGameObject("Part", &gameObject());
        object.transform().SetLocalPosition(
            {static_cast<float>(step.dx), static_cast<float>(step.dy), 0.0f});
        auto& part = object.AddComponent<PartItem>();
        part.SetMaster(*this, kPartPlaces[i]);
        // The slot is the place's index in kPartPlaces; Part and SetCurrentCell rely on the two
        // arrays matching.
        _parts[i] = part;
    }
}

PartItem* MultiCellItem::Part(board::Direction place) const {
    const std::size_t slot = SlotOf(place);
    return slot < _parts.size() ? _parts[slot].Get() : nullptr;
}

int MultiCellItem::PartsOnBoard() const {
    int count = 0;
    for (const engine::Handle<PartItem>& part : _parts) {
        // A part that was left out has an object but no cell, so it is not counted.
        if (part.Get() != nullptr && part->CurrentCell() != nullptr) ++count;
    }
    return count;
}

board::Cell* MultiCellItem::PartCellFor(const board::Cell& master, board::Direction place) const {
    const board::DirectionStep step = board::StepOf(place);
    // A master at (3, 4) with a step of (1, 0) looks at (4, 4).
    const int x = master.X() + step.dx;
    const int y = master.Y() + step.dy;
    const board::Grid* grid = master.CurrentGrid();
    // The bounds are checked before the cell is fetched, and each failure below is logged and
    // returns null, so a badly placed item loses that part and keeps the others.
    if (grid == nullptr || !grid->IsInside(x, y)) {
        engine::LogError("2x2 item at (", master.X(), ",", master.Y(), "): its part at (", x, ",",
                         y, ") is off the board; the part is left out");
        return nullptr;
    }
    board::Cell* cell = grid->At(x, y);
    if (cell == nullptr || !cell->Exists()) {
        engine::LogError("2x2 item at (", master.X(), ",", master.Y(), "): no cell at (", x, ",", y,
                         ") for its part; the part is left out");
        return nullptr;
    }
    const board::Item* holder = cell->HasItem() ? cell->CurrentItem() : nullptr;
    const auto* heldPart = dynamic_cast<const PartItem*>(holder);
    // A cell that already holds a part of this same master is accepted, so setting the same cell
    // again does not count as a clash.
    if (holder != nullptr && (heldPart == nullptr || heldPart->Master() != this)) {
        engine::LogError("2x2 item at (", master.X(), ",", master.Y(), "): the cell (", x, ",", y,
                         ") of its part holds another item; the part is left out");
        return nullptr;
    }
    return cell;
}

void MultiCellItem::SetCurrentCell(board::Cell* cell) {
    SpriteBasedItem::SetCurrentCell(cell);
    // Read back after the base call, so the parts follow the cell the master really has.
    board::Cell* own = CurrentCell();
    for (std::size_t i = 0; i < kPartPlaces.size(); ++i) {
        PartItem* part = _parts[i].Get();
        if (part == nullptr) continue;
        // The level is set before the cell, so a part has its level by the time it enters the
        // cell.
        part->SetCurrentLevel(CurrentLevel());
        // A master with no cell, or a recycled one, takes its parts off the board as well.
        part->SetCurrentCell(own != nullptr && !ReCycled() ? PartCellFor(*own, kPartPlaces[i])
                                                           : nullptr);
    }
}

void MultiCellItem::RemoveSelf() {
    for (const engine::Handle<PartItem>& handle : _parts) {
        PartItem* part = handle.Get();
        // A part that was already recycled is skipped, so it is not cleaned up twice.
        if (part == nullptr || part->ReCycled()) continue;
        // Parts leave their cells before the master is removed, so no cell is left with a part
        // whose master has gone.
        part->SetCurrentCell(nullptr);
        part->OnBeforeRemove();
    }
    SpriteBasedItem::RemoveSelf();
}

void StaticMultiCellItem::RaiseBoosterHitScore(board::Item& hitItem) {
    // No reason set means the hit is not a booster's, or its score was already raised.
    if (hitItem.ToBeExplodedBy() == board::ExplodeReason::None) return;
    board::BoardUpward::RaiseScore(hitItem.CurrentLevel(), hitItem.GetScore(),
                                   hitItem.transform().Position(), board::MatchType::None);
    // Clearing the reason keeps the same hit from scoring again on a later call.
    hitItem.SetToBeExplodedBy(board::ExplodeReason::None);
}

void StaticMultiCellItem::ShakeStack(float seconds) {
    engine::GameObject& container = RelativeContainer();
    engine::Sequence shake = engine::MakeSequence();
    // The stack squashes wide and low, then springs back: 0.18 s splits into 0.072 s and 0.108 s.
    // The sequence is bound to the container that it scales.
    shake.Append(engine::ScaleTween(container, {1.04f, 0.95f, 1.0f}, seconds * 0.4f))
        .Append(engine::ScaleTween(container, 1.0f, seconds * 0.6f))
        .BindTo(container);
}

std::optional<std::uint64_t> MultiCellItem::ActivationOf(const board::SpecialItem* specialItem) {
    // A booster has no special item and so no activation to compare; the empty value is distinct
    // from every real id, including 0.
    if (specialItem == nullptr) return std::nullopt;
    // One activation passing over several cells gives the same id each time, which lets a caller
    // count it once.
    return specialItem->ActivationId();
}

}  // namespace items
