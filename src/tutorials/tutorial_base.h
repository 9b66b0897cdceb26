#pragma once
#include "board/core/sorting.h"
#include "board/levelfile/tutorial_table.h"
#include "engine/core/object.h"
#include "tutorials/sorting_lifts.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace board {
class Cell;
}

namespace tutorials {

// The tutorial table sits with the level files, which check its cells; its names read here as ours.
using board::BoardPoint;
using board::CellPoint;
using board::kBoosterButtonCount;
using board::kDefaultFontSize;
using board::TutorialKind;
using board::TutorialRow;
using board::TutorialRowOf;

class TutorialManager;

// One in-level tutorial: a step counter the manager drives, its text keys, the cells the tap
// gate admits and whether it takes input now. Owned by its manager, so it never outlives it.
class TutorialBase {
public:
    virtual ~TutorialBase() = default;

    virtual void Init(TutorialManager& manager);
    // Advances one step when forced or interactable.
    virtual void Next(board::Cell* cell, bool forced);

    // Replaces the highlighted cells with the grid's cells at `points`, in order; a point off
    // the grid makes it fail (false) and leaves the list as it was.
    [[nodiscard]] bool CreateCells(std::span<const CellPoint> points);
    // Not interactable any more; the manager goes one frame later.
    void RemoveTutorial();
    void ClearCells() { HighlightCells.reset(); }
    [[nodiscard]] bool Highlights(const board::Cell* cell) const;

    std::vector<std::string> LocalizationTexts;
    std::optional<std::vector<engine::Handle<board::Cell>>> HighlightCells;
    engine::Handle<TutorialManager> CurrentTutorialManager;
    int CurrentStep = 0;
    bool IsInteractable = true;

protected:
    // One step; the cell is the admitted tap that led to it, none for Continue and step 1.
    virtual void Process(board::Cell* cell) = 0;
    // The live manager; none once it is gone.
    [[nodiscard]] TutorialManager* Manager() const { return CurrentTutorialManager.Get(); }
    // The text of key `step` (1-based), looked up in the strings.
    [[nodiscard]] std::string Text(int step) const;
    // Ends the tutorial when a step cannot go on: whatever it lifted or locked goes back first.
    virtual void Fail(std::string_view why);
    // Step 1 of the highlight kinds: the cells, the dim and the background's tap area, taps held
    // until the text has popped in. False (the tutorial has ended) with nothing to point at or
    // a cell missing.
    [[nodiscard]] bool StartHighlight(std::span<const CellPoint> cells);
    // Text 1 with Continue at `at`; a font size of 0 or less is the default.
    void ShowHighlightText(BoardPoint at, float fontSize);
};

// Marks a fixed set of cells and shows one text with Continue; the first Continue, background
// tap or tap on a marked cell after the text has popped in ends it.
class HighlightCellsTutorial : public TutorialBase {
public:
    explicit HighlightCellsTutorial(const TutorialRow& row);

    std::span<const CellPoint> Cells;
    BoardPoint DialogPosition;
    float FontSize = 0;  // 0 or less: kDefaultFontSize

protected:
    void Process(board::Cell* cell) override;
};

// Lifts the items in a fixed set of cells above the dim (no markers) and shows one text with
// Continue; the next step gives every lifted item its own sorting back, wherever it stands now.
class HighlightItemsTutorial : public TutorialBase {
public:
    explicit HighlightItemsTutorial(const TutorialRow& row);

    SortingLifts SortingsDict;
    board::Sorting Sorting;  // (0, 0) until the first step makes it ("Dialogs", 1020)
    std::span<const CellPoint> Cells;
    BoardPoint DialogPosition;
    float FontSize = 0;

protected:
    void Process(board::Cell* cell) override;
    void Fail(std::string_view why) override;
    // After the text is up (level 6 adds its arrow here).
    virtual void AfterFirstStep(TutorialManager& /*manager*/) {}
    // Before the items go back (level 6 stops its arrow here).
    virtual void BeforeEnd(TutorialManager& /*manager*/) {}
};

}  // namespace tutorials
