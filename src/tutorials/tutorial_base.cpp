/*
 * Drives a tutorial as a step counter: Next raises CurrentStep and Process acts on the new value.
 * The two highlight kinds show everything in step 1 and end on the step after it. Input is held
 * from StartHighlight until the manager's dialog has popped in. Every ending goes through
 * RemoveTutorial, which has the manager remove itself one frame later.
 */
#include "tutorials/tutorial_base.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "engine/localization/localization.h"
#include "engine/routines/routine.h"
#include "engine/util/log.h"
#include "tutorials/tutorial_manager.h"

#include <algorithm>

namespace tutorials {
namespace {

// The handle is passed by value so that it lives in the coroutine, and it is resolved after the
// wait because the manager may be gone by then. The wait lets the step that asked for the end
// return first, as it runs inside an object the manager owns.
engine::Routine RemoveNextFrame(engine::Handle<TutorialManager> manager) {
    co_await engine::NextFrame{};
    if (TutorialManager* live = manager.Get()) live->RemoveSelf();
}

}  // namespace

void TutorialBase::Init(TutorialManager& manager) {
    CurrentTutorialManager = manager;
}

void TutorialBase::Next(board::Cell* cell, bool forced) {
    if (!forced && !IsInteractable) return;
    // Raised before Process, so the first call (from 0) runs step 1.
    ++CurrentStep;
    Process(cell);
}

bool TutorialBase::CreateCells(std::span<const CellPoint> points) {
    // No points counts as success and leaves the present cells alone.
    if (points.empty()) return true;
    TutorialManager* manager = Manager();
    board::Grid* grid = manager != nullptr ? manager->CurrentGrid() : nullptr;
    if (grid == nullptr) return false;
    std::vector<engine::Handle<board::Cell>> cells;
    for (const CellPoint point : points) {
        board::Cell* cell = grid->At(point.x, point.y);
        if (cell == nullptr || !cell->Exists()) {
            engine::LogWarning("tutorial: the board has no cell (", point.x, ",", point.y, ")");
            return false;
        }
        cells.emplace_back(*cell);
    }
    HighlightCells = std::move(cells);
    return true;
}

void TutorialBase::RemoveTutorial() {
    IsInteractable = false;
    if (TutorialManager* manager = Manager())
        manager->StartRoutine(RemoveNextFrame(CurrentTutorialManager));
}

bool TutorialBase::Highlights(const board::Cell* cell) const {
    // The null test matters: a handle to a dead cell also gives null and would match.
    if (cell == nullptr || !HighlightCells) return false;
    return std::ranges::any_of(*HighlightCells, [cell](const engine::Handle<board::Cell>& handle) {
        return handle.Get() == cell;
    });
}

std::string TutorialBase::Text(int step) const {
    // Step 1 reads index 0. For step 0 the cast wraps to a huge number, but `step < 1` turns it
    // away.
    const auto index = static_cast<std::size_t>(step - 1);
    if (step < 1 || index >= LocalizationTexts.size()) return {};
    return engine::Localization::Text(LocalizationTexts[index]);
}

void TutorialBase::Fail(std::string_view why) {
    engine::LogWarning("tutorial: ", why, "; the tutorial ends");
    RemoveTutorial();
}

bool TutorialBase::StartHighlight(std::span<const CellPoint> cells) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return false;
    // With nothing to point at it would hold every tap for good.
    if (cells.empty()) {
        Fail("nothing to highlight");
        return false;
    }
    if (!CreateCells(cells)) {
        Fail("a highlighted cell is missing");
        return false;
    }
    (void)manager->BackgroundFadeIn();
    manager->EnableBackgroundCollider();
    // The manager's AnimateDialog sets this true again, so ShowHighlightText has to follow.
    IsInteractable = false;
    return true;
}

void TutorialBase::ShowHighlightText(BoardPoint at, float fontSize) {
    if (TutorialManager* manager = Manager())
        manager->ShowDialog(Text(1), at.x, at.y, true, fontSize > 0 ? fontSize : kDefaultFontSize);
}

HighlightCellsTutorial::HighlightCellsTutorial(const TutorialRow& row)
    : Cells(row.cells), DialogPosition(row.panel), FontSize(row.fontSize) {
    LocalizationTexts = {std::string(row.key)};
}

void HighlightCellsTutorial::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    if (CurrentStep != 1) {
        RemoveTutorial();
        return;
    }
    if (!StartHighlight(Cells)) return;
    manager->ShowHighlighCells();
    ShowHighlightText(DialogPosition, FontSize);
}

HighlightItemsTutorial::HighlightItemsTutorial(const TutorialRow& row)
    : Cells(row.cells), DialogPosition(row.panel), FontSize(row.fontSize) {
    LocalizationTexts = {std::string(row.key)};
}

void HighlightItemsTutorial::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // A default sorting stands for "not set yet"; a value given beforehand is kept.
    if (Sorting == board::Sorting())
        Sorting = {manager->DialogLayerId(), TutorialManager::kLiftOrder};
    if (CurrentStep != 1) {
        BeforeEnd(*manager);
        // These lifts belong to the tutorial, and the manager's RemoveSelf restores only its own
        // lists.
        SortingsDict.RestoreAll();
        RemoveTutorial();
        return;
    }
    if (!StartHighlight(Cells)) return;
    for (const engine::Handle<board::Cell>& handle : *HighlightCells) {
        const board::Cell* cell = handle.Get();
        board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
        if (item == nullptr) continue;
        const board::Sorting own = item->GetSorting();
        // Keeps the items' order among themselves: with a lift of 1020, own orders 3 and 5 become
        // 1023 and 1025.
        SortingsDict.LiftItem(*item, {Sorting.LayerId, own.Order + TutorialManager::kLiftOrder});
    }
    ShowHighlightText(DialogPosition, FontSize);
    AfterFirstStep(*manager);
}

void HighlightItemsTutorial::Fail(std::string_view why) {
    SortingsDict.RestoreAll();
    TutorialBase::Fail(why);
}

}  // namespace tutorials
