/*
 * Carries out a tap: finds the tapped item's group, spends the move, then explodes the cube group,
 * merges touching special items or sets off the single one. ExplodeCell handles one cell at a
 * time; for a cube group it also hits the cell's neighbours and adds their score to the shared
 * group, which the tap turns into one popup at the end. Jelly spreading and ExplodeEnded come
 * last, after the hits. A tap that cannot be played spends no move.
 */
#include "board/core/cell.h"
#include "board/core/effect_requests.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/level.h"
#include "board/core/shadows.h"
#include "board/core/solid_color_item.h"
#include "board/core/special_item.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <algorithm>
#include <vector>

namespace board {
namespace {

bool InGroup(const MatchGroup& group, const Cell* cell) {
    return std::ranges::any_of(group.AllCells, [cell](const engine::Handle<Cell>& handle) {
        return handle.Get() == cell;
    });
}

// Touching special items merge into one combo item on the tapped cell, which goes off once the
// last of them has slid in. False when no combo item could be made: nothing was taken then.
bool MergeIntoCombo(Cell& tapped, MatchGroup::Pooled group) {
    // The combo item takes the group; its cells are walked from this copy.
    const std::vector<engine::Handle<Cell>> cells = group->AllCells;
    Item* made = MakeComboItem(std::move(group), tapped.GetFrozenPosition());
    BoardUpward::PlaySound(shell::AudioTag::ComboMerge, shell::PlayMode::Frame);
    auto* combo = dynamic_cast<IComboItem*>(made);
    if (combo == nullptr) {
        engine::LogError("Combo item is null");
        if (made != nullptr) made->RemoveSelf();
        return false;
    }
    engine::Tween blocker;
    for (const engine::Handle<Cell>& handle : cells) {
        Cell* cell = handle.Get();
        if (cell == nullptr) continue;
        Item* old = cell->HasItem() ? cell->CurrentItem() : nullptr;
        if (old != nullptr) combo->AddScore(old->GetScore());
        cell->RemoveBubble();
        if (BoardEffects* effects = BoardUpward::Get<BoardEffects>();
            old != nullptr && effects != nullptr) {
            effects->DisplayComboHint(*old, false);
        }
        cell->SetCurrentItem(nullptr);
        // The combo item releases these cells when its effect ends.
        cell->RejectsFallInside();
        if (auto* special = dynamic_cast<SpecialItem*>(old))
            blocker = special->MoveToComboItem(tapped);
    }
    made->transform().SetPosition(tapped.GetFrozenPosition());
    // Set after the loop, which empties the group's cells and would take the combo item off again
    // if the tapped cell is among them.
    tapped.SetCurrentItem(made);
    if (auto* special = dynamic_cast<SpecialItem*>(made)) special->StartAutoExplode(blocker);
    return true;
}

}  // namespace

void Grid::UserPerfomedTouchOnCell(Cell* cell) {
    if (cell == nullptr || !cell->HasItem()) return;
    Item& item = *cell->CurrentItem();
    MatchGroup::Pooled group;
    // An item already hit in this frame gets no group, so the tap ends as a wrong move.
    if (item.LatestExplode() != engine::Time::FrameCount() && item.CanBeTapped()) {
        group = GetMatch(cell);
    }
    if (!group) {
        item.PlayWrongMove();
        return;
    }

    if (HintManager* hints = HintManager::Instance()) hints->StopHintAnimations();
    Level* level = _currentLevel;

    if (item.IsSpecialItem()) {
        if (level != nullptr) level->IncreaseMoveCount();
        // Raised before the merge, because MergeIntoCombo takes the group and its Score with it.
        if (item.CanRaiseScore()) {
            BoardUpward::RaiseScore(level, group->Score, cell->GetFrozenPosition(),
                                    MatchType::None);
        }
        // Without a combo item the tapped item goes off alone, as if it touched nothing.
        const bool merged = group->CanGenerateCombo && MergeIntoCombo(*cell, std::move(group));
        if (!merged) ExplodeCell(cell, nullptr);
    } else {
        // A group can exist and still not be playable; leaving here skips the move count and the
        // jelly spreading.
        if (!group->CanMatchExplode) {
            item.PlayWrongMove();
            return;
        }
        if (level != nullptr) level->IncreaseMoveCount();
        for (const engine::Handle<Cell>& member : group->AllCells) {
            ExplodeCell(member.Get(), group.get());
        }
        const Cell* clicked = group->ClickedCell.Get();
        // Raised after the loop, since the ExplodeCell calls add bubble and neighbour scores to
        // group->Score.
        BoardUpward::RaiseScore(
            level, group->Score,
            clicked != nullptr ? clicked->GetFrozenPosition() : cell->GetFrozenPosition(),
            group->MatchType);
    }
    if (level != nullptr) {
        level->JellyItemManager().Spread();
        level->ExplodeEnded();
    }
}

// With a group, the cell's item is taken off and its neighbours are then hit with no group, so
// those nested calls do not go on to neighbours of their own. Without a group, the hit stays on
// this cell and raises its own score popup.
bool Grid::ExplodeCell(Cell* cell, MatchGroup* group) {
    if (cell == nullptr) return false;
    if (!cell->HasItem() || !cell->CurrentItem()->TryExplode()) {
        cell->ShakeBubble();
        return false;
    }
    Item& item = *cell->CurrentItem();
    // Read now because the item is off its cell by the time the neighbours are asked about this
    // colour.
    const MatchType color = item.GetMatchType();

    Level* level = _currentLevel;

    // Taken out while the outer item is still in place; it is put on the cell at the very end,
    // after the outer item has been cleared from it.
    Item* wrapped = item.ExtractSubItem();
    if (wrapped != nullptr) wrapped->gameObject().SetParent(item.gameObject().Parent());

    HideShadowIfPossible(*cell);
    if (level != nullptr) ++level->TotalExplodedItemCount;

    if (cell->HasBubble() && (IsCubeItemType(item.GetItemType()) || item.IsSpecialItem())) {
        cell->RemoveBubble();
    } else {
        cell->ShakeBubble();
    }
    // Goes into the item's own popup for a lone hit and into group->Score for a group hit.
    const bool bubbleBurst = cell->GetBubbleScoreIfPossible() > 0;

    if (group != nullptr && group->CanGenerateSpecialItem) {
        // Merging cubes count for their goal at once; they do not fly.
        if (level != nullptr) level->DecreaseGoal(item.GetItemType(), false);
        // Only cubes are matchable, so only cubes merge.
        auto* solid = dynamic_cast<SolidColorItem*>(&item);
        if (Cell* target = group->ClickedCell.Get(); target != nullptr && solid != nullptr) {
            (void)solid->MoveToSpecialItem(*target);
        } else {
            item.RemoveSelf();
        }
        // The comparison keeps any other item that the calls above may have put on the cell.
        if (cell->CurrentItem() == &item) cell->SetCurrentItem(nullptr);
    } else {
        if (group == nullptr && item.CanRaiseScore()) {
            BoardUpward::RaiseScore(level, item.GetScore() + (bubbleBurst ? Cell::kBubbleScore : 0),
                                    item.transform().Position(), item.GetMatchType());
        }
        if (level != nullptr && level->CanBeCollected(item.GetItemType())) {
            item.StartCollect();
        } else {
            item.StartExplode();
        }
        if (cell->CurrentItem() == &item) cell->SetCurrentItem(nullptr);
        if (group == nullptr) {
            if (wrapped != nullptr) CreateSubItem(wrapped, *cell);
            return true;
        }
    }

    // The group is not null from here on: the path of a lone hit has returned.
    if (bubbleBurst) group->Score += Cell::kBubbleScore;

    // The new item waits for the tapped cell's own turn, after its cube has left, so the cell is
    // free.
    if (group->CanGenerateSpecialItem && group->ClickedCell.Get() == cell) {
        if (Item* special = MakeSpecialItem(group->SpecialItemType, group->MatchType, *cell)) {
            special->transform().SetPosition(cell->GetFrozenPosition());
            cell->SetCurrentItem(special);
            UpdateShadow(*special, *cell);
            if (BoardEffects* effects = BoardUpward::Get<BoardEffects>())
                effects->PlaySpecialItemCreation(*special);
            BoardUpward::PlaySound(shell::AudioTag::ItemSpecialCreate, shell::PlayMode::Frame);
        }
    }

    const std::int64_t frame = engine::Time::FrameCount();
    for (const engine::Handle<Cell>& handle : cell->GetCachedNeigbours(false)) {
        Cell* neighbour = handle.Get();
        if (neighbour == nullptr || !neighbour->HasItem()) continue;
        Item& reacting = *neighbour->CurrentItem();
        if (!reacting.CanExplodeDueToExplodeInNeigbour(color)) continue;
        // Group cells get their own ExplodeCell from the tap loop, so they are not hit as
        // neighbours too.
        if (reacting.MasterItemExplode() == frame || InGroup(*group, neighbour)) continue;
        // A neighbour of two group cells refuses the second hit of the frame; it scores once.
        const bool hitBefore = reacting.LatestExplode() == frame;
        // Stops the neighbour's own popup in the nested call; its score goes to the group instead.
        reacting.PreventRaiseScore();
        ExplodeCell(neighbour, nullptr);
        // An item that stays on its cell after the hit scores only if
        // CanGenerateScoreOnEachTryExplode allows it; one that left its cell scores without that.
        if (!hitBefore &&
            (reacting.CurrentCell() != neighbour || reacting.CanGenerateScoreOnEachTryExplode())) {
            group->Score += reacting.GetScore();
        }
        reacting.AllowRaiseScore();
    }

    if (wrapped != nullptr) CreateSubItem(wrapped, *cell);
    return true;
}

void Grid::CreateSubItem(Item* item, Cell& cell) {
    if (item != nullptr) item->SetCurrentCell(&cell);
}

}  // namespace board
