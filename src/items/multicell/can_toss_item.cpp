/*
 * Runs a stack of cans that loses one can per accepted hit. AddCan fills the list in the order the
 * cans will go, and the count of cans left picks the next one in ExplodeBy. Each hit hides a can,
 * lowers the goal, holds back the win for a moment and shakes the cans that remain; the hit that
 * takes the last can reports the whole item as exploded. Bomb touches are counted apart, to decide
 * on one extra hit.
 */
#include "items/multicell/can_toss_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/random.h"
#include "items/effects/particle_templates.h"
#include "items/item_effects.h"

#include <array>

namespace items {
namespace {

constexpr std::array<shell::AudioTag, 3> kCanSounds{
    shell::AudioTag::ItemCan1, shell::AudioTag::ItemCan2, shell::AudioTag::ItemCan3};
constexpr float kShakeSeconds = 0.18f;
// The square's middle, from the master's centre.
constexpr engine::Vec3 kMiddle{0.5f, 0.5f, 0.0f};

}  // namespace

void CanTossItem::AddCan(board::SpriteSlot& can) {
    auto& box = can.gameObject().AddComponent<CanBox>();
    // The id is the list size before the can is added, so ids run from 0 in the order of removal.
    box.Setup(static_cast<int>(_cans.size()), can);
    _cans.emplace_back(box);
    _canCount = static_cast<int>(_cans.size());
}

const CanBox* CanTossItem::Can(int id) const {
    if (id < 0 || id >= static_cast<int>(_cans.size())) return nullptr;
    return _cans[static_cast<std::size_t>(id)].Get();
}

bool CanTossItem::ExplodeBy(board::Item& hitItem) {
    board::Level* level = CurrentLevel();
    // Refused hits return before the count, the goal or the win block changes.
    if (_isExploded || level == nullptr || !level->CanBeCollected(board::ItemType::CanToss)) {
        return false;
    }
    if (_canCount <= 0) return false;
    // The count before the hit finds the can: in a stack of nine, nine left gives index 0 and five
    // left gives index 4.
    const int previous = _canCount--;
    // The cans go in list order, whatever size the list is.
    const auto index = _cans.size() - static_cast<std::size_t>(previous);
    // The square's middle stands in for the position if the can's object is gone.
    engine::Vec3 canPosition = transform().Position() + kMiddle;
    if (CanBox* can = _cans[index].Get()) {
        canPosition = can->transform().Position();
        can->Remove();
    }
    PlayItemSound(kCanSounds[static_cast<std::size_t>(_audioTag % 3)]);
    ++_audioTag;
    // Which side only changes the look: drawn from the looks source.
    const float turn = engine::LooksRandom().Range(0, 10) < 6 ? kCanTurnOneSide : kCanTurnOtherSide;
    board::BoardUpward::PlayParticle({.name = RowOf(ParticleTemplate::CanExplosion).name,
                                      .position = canPosition,
                                      .rotation = turn});
    if (_canCount == 0) {
        _isExploded = true;
    } else {
        // Runs after the count has dropped and the can is marked removed, so the wobbles are
        // chosen for the thinner stack and the removed can takes no part.
        Shake();
    }
    RaiseBoosterHitScore(hitItem);
    level->DecreaseGoal(board::ItemType::CanToss);
    level->IncreaseBlockWin();
    // Each IncreaseBlockWin is paired with one delayed DecreaseBlockWin. The sequence is not bound
    // to this item, so the release does not depend on the item lasting that long; the handle
    // covers a level that is gone by then.
    const engine::Handle<board::Level> held(*level);
    engine::Sequence hold = engine::MakeSequence();
    hold.AppendInterval(kWinHoldSeconds).AppendCallback([held] {
        if (board::Level* heldLevel = held.Get()) heldLevel->DecreaseBlockWin();
    });
    // True only for the hit that took the last can; earlier hits knock a can off and still return
    // false.
    return _isExploded;
}

void CanTossItem::Shake() {
    for (const engine::Handle<CanBox>& can : _cans) {
        if (CanBox* box = can.Get()) box->PlayShakeAnimation(_canCount);
    }
    ShakeStack(kShakeSeconds);
}

void CanTossItem::MarkShouldExplodeAtLeast2() {
    ++_bombExplodeCount;
}

void CanTossItem::CheckIfExtraExplodeNeeded() {
    board::Cell* cell = CurrentCell();
    // One mark means the bomb touched a single cell, so that cell is exploded once more. With two
    // or more marks the touches themselves already bring several hits.
    if (!_isExploded && _bombExplodeCount == 1 && cell != nullptr) {
        if (board::Grid* grid = cell->CurrentGrid()) grid->ExplodeCell(cell, nullptr);
    }
    // Cleared whether or not the extra hit ran, so marks of one bomb don't count towards the next.
    _bombExplodeCount = 0;
}

void CanTossItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemCanClear);
}

void CanTossItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::CanTossExplosion, transform().Position() + kMiddle);
}

void CanTossItem::ChangeSorting(board::Sorting sorting) {
    SpriteBasedItem::ChangeSorting(sorting);
    int i = 0;
    for (const engine::Handle<CanBox>& can : _cans) {
        if (board::SpriteSlot* slot =
                can.Get() != nullptr ? can.Get()->CurrentSpriteRenderer() : nullptr) {
            // Can 0 gets the item's order plus 10 and can 8 plus 2. The index also advances past
            // missing cans, which keeps each can's order tied to its id.
            slot->SetSorting({sorting.LayerId, sorting.Order + 10 - i});
        }
        ++i;
    }
}

}  // namespace items
