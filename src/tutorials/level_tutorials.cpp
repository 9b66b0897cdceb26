/*
 * Plays the level tutorials as small step machines: MakeTutorial picks a class from a table row,
 * and Process acts on CurrentStep, showing something at step 1 and either going on or clearing up
 * at a later one. The classes share the TutorialManager, which holds the arrow, dialog, dim, lifts
 * and highlights. Where the board must settle first, a step starts a routine on the manager and
 * the routine shows the next text. A step that cannot go on calls Fail, and the overrides of Fail
 * undo lifts or button locks before passing on to their base.
 */
#include "tutorials/level_tutorials.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/special_item.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/item_type.h"
#include "board/panel/velmora_top_panel.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "items/boosters/booster_manager.h"
#include "persistence/player/once_data_helper.h"
#include "tutorials/tutorial_art.h"
#include "tutorials/tutorial_manager.h"
#include "tutorials/tutorial_schedule.h"

namespace tutorials {
namespace {

using board::ItemType;
using engine::GameObject;
using engine::Vec3;

constexpr float kBobSeconds = 0.5f;
constexpr float kBoosterArrowSwing = 0.5f;
constexpr Vec3 kArrowOverBooster{-0.05f, 1.45f, 0.0f};
constexpr float kArrowUp = 90.0f;
constexpr float kArrowDown = 270.0f;

// Bobs `object` by `swing` in local y, back and forth without end.
void Bob(GameObject& object, float swing) {
    (void)engine::LocalMoveYTween(object, swing, kBobSeconds)
        .SetRelative()
        .SetEase(engine::AutoEaseType::SineInOut)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
        .BindTo(object);
}

// Null when the manager's handle holds no arrow; callers test for that before they move it.
GameObject* ArrowObject(TutorialManager& manager) {
    engine::SpriteRenderer* arrow = manager.Arrow.Get();
    return arrow != nullptr ? &arrow->gameObject() : nullptr;
}

// A missing grid, a missing cell and an empty cell all give null, so one test covers the three.
board::Item* ItemAt(TutorialManager& manager, CellPoint point) {
    board::Grid* grid = manager.CurrentGrid();
    board::Cell* cell = grid != nullptr ? grid->At(point.x, point.y) : nullptr;
    return cell != nullptr ? cell->CurrentItem() : nullptr;
}

// The board has settled: nothing falls, flies or acts.
bool BoardIsStill() {
    return !board::FallManager::AreThereActiveAnimations() &&
           !board::FallManager::AreThereFallingItems();
}

}  // namespace

bool PointArrowAtBooster(TutorialManager& manager, int boosterId) {
    GameObject* button = manager.BoosterButton(boosterId);
    GameObject* arrow = ArrowObject(manager);
    // Both are checked before anything is changed, so a false result leaves the arrow as it was.
    if (button == nullptr || arrow == nullptr) return false;
    manager.RotateArrow(kArrowDown);
    manager.ShowArrow(true);
    arrow->transform().SetLocalScale(1.0f);
    // The arrow hangs under the button just long enough for kArrowOverBooster to be read in the
    // button's space, then goes back under the manager. The bob has to start after that: it is
    // relative to the arrow's local y, which depends on the parent.
    arrow->SetParent(button, false);
    arrow->transform().SetLocalPosition(kArrowOverBooster);
    arrow->SetParent(&manager.gameObject(), true);
    Bob(*arrow, kBoosterArrowSwing);
    return true;
}

// The row is kept by reference, so it must outlive the tutorial. Text(1) is its key and Text(2)
// its second key, which is added only when the row has one.
ScriptedTutorial::ScriptedTutorial(const TutorialRow& row) : _row(row) {
    LocalizationTexts = {std::string(row.key)};
    if (!row.secondKey.empty()) LocalizationTexts.emplace_back(row.secondKey);
}

// False also comes back when there is no manager, and in that case Fail has not been called.
bool ScriptedTutorial::ShowFirstStep(bool markCells) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return false;
    // The cells are gathered first, so when one is missing nothing has been dimmed or shown yet.
    if (!CreateCells(_row.cells)) {
        Fail("a highlighted cell is missing");
        return false;
    }
    IsInteractable = false;
    if (markCells) manager->ShowHighlighCells();
    (void)manager->BackgroundFadeIn();
    manager->ShowDialog(Text(1), _row.panel.x, _row.panel.y, false, _row.fontSize);
    if (_row.finger) ShowFinger(*_row.finger);
    return true;
}

void ScriptedTutorial::ShowFinger(CellPoint cell) {
    if (TutorialManager* manager = Manager()) {
        const Vec3 at =
            manager->GetGlobalCellPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
        // The same point is given as start and end, so the hand stays on one cell instead of
        // travelling between two.
        manager->ShowFingerAnimation(at, at);
    }
}

// Takes down the look of one step without ending the tutorial: CurrentStep and the manager stay,
// so a routine can show the next text afterwards.
void ScriptedTutorial::HideAll() {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    ClearCells();
    manager->ClearCellHighlights();
    manager->HideFingerAnimation();
    manager->HideBackground();
    manager->HideDialog();
    IsInteractable = false;
}

// --- level 1

void Tutorial1::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // Step 1 marks the pair, step 2 clears up and waits for the board, and a later step ends the
    // tutorial.
    switch (CurrentStep) {
        case 1:
            (void)ShowFirstStep(true);
            return;
        case 2:
            HideAll();
            // The board may still be moving after the tap, so the second text comes from a routine
            // instead of being shown here.
            manager->StartRoutine(ShowGoalWhenStill());
            return;
        default:
            manager->HideGoalHighlights();
            RemoveTutorial();
            return;
    }
}

// The manager owns this tutorial and the routine: neither outlives the other.
engine::Routine Tutorial1::ShowGoalWhenStill() {
    // Counts still frames in a row and starts again at any movement. With kStillFrames at 2, the
    // frames still, moving, still, still count 1, 0, 1, 2, and the wait ends on the fourth.
    for (int still = 0; still < kStillFrames;) {
        co_await engine::NextFrame{};
        still = BoardIsStill() ? still + 1 : 0;
    }
    // Looked up after the wait, so no manager pointer is carried across frames.
    TutorialManager* manager = Manager();
    if (manager == nullptr) co_return;
    (void)manager->BackgroundFadeIn();
    const board::VelmoraTopPanel* top = board::VelmoraTopPanel::Instance();
    GameObject* goals = top != nullptr ? top->GoalPanelReference.Get() : nullptr;
    GameObject* arrow = ArrowObject(*manager);
    // The dialog goes up before the arrow is placed, because PlacePanel below then moves its panel
    // to fit the arrow. The last argument asks for the Continue button.
    manager->ShowDialog(Text(2), kSecondTextYOffset, true);
    if (goals == nullptr || arrow == nullptr) {
        // The text and Continue still stand: the tutorial can end as it should.
        engine::LogWarning("tutorial: no goal panel for the arrow to point at");
    } else {
        manager->RotateArrow(kArrowUp);
        // kArrowAtGoal is an offset in the goal panel's own space. Turning it into a world
        // position puts the arrow right wherever the panel stands on the screen.
        arrow->transform().SetPosition(goals->transform().TransformPoint(kArrowAtGoal.XY()));
        arrow->transform().SetLocalScale(1.0f);
        manager->ShowArrow(true);
        Bob(*arrow, kArrowSwing);
        if (const GameObject* panel = manager->DialogPanel.Get()) {
            // The panel goes 3 units below the arrow and keeps its own depth: with the arrow at y
            // 4 it stands at y 1.
            const Vec3 at = arrow->transform().Position();
            manager->PlacePanel({at.x, at.y - kPanelBelowArrow, panel->transform().Position().z});
        }
    }
    manager->ShowGoalHighlights();
    manager->EnableBackgroundCollider();
}

// --- levels 2 to 4

void SpecialItemTutorial::Process(board::Cell* cell) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    switch (CurrentStep) {
        case 1:
            (void)ShowFirstStep(true);
            return;
        case 2: {
            // The tapped cell may already hold the special item, or the merge may still be
            // playing. Only the first case is noted here; the routine looks again for the second.
            board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
            // Noting the item and not its cell matters when it falls later: the routine asks the
            // item where it stands by then.
            if (item != nullptr && item->IsSpecialItem()) _specialItem = *item;
            HideAll();
            manager->StartRoutine(ShowSpecialWhenStill(cell));
            return;
        }
        default:
            _specialItem.Reset();
            // On this path RemoveTutorial is not called, so interaction is switched off here
            // before the manager removes itself.
            if (EndsAtOnce()) {
                IsInteractable = false;
                manager->RemoveSelf();
            } else {
                RemoveTutorial();
            }
            return;
    }
}

// The tapped cell is taken as a handle because the routine runs on long after Process has
// returned, and the cell may be gone, or null from the start, when it is read.
engine::Routine SpecialItemTutorial::ShowSpecialWhenStill(engine::Handle<board::Cell> tapped) {
    // Drops are queued a little late, so the board can look still right after the tap. The fixed
    // 0.4 seconds keeps the stillness check below from passing too early.
    co_await engine::WaitSeconds{kFirstWaitSeconds};
    co_await engine::WaitUntil{[] { return BoardIsStill(); }};
    TutorialManager* manager = Manager();
    if (manager == nullptr) co_return;
    // The special item may stand on its cell only once its merge has played.
    if (!_specialItem.IsAlive()) {
        const board::Cell* cell = tapped.Get();
        board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
        if (item != nullptr && item->IsSpecialItem()) _specialItem = *item;
    }
    board::Item* special = _specialItem.Get();
    board::Cell* at = special != nullptr ? special->CurrentCell() : nullptr;
    // Covers both a missing special item and one that stands on no cell: either way the second
    // text would have nothing to point at.
    if (at == nullptr) {
        Fail("the first tap made no special item");
        co_return;
    }
    (void)manager->BackgroundFadeIn();
    // A row without a second panel position keeps the first one.
    const BoardPoint panel = _row.secondPanel.value_or(_row.panel);
    manager->ShowDialog(Text(2), panel.x, panel.y, false, _row.fontSize);
    manager->Lifts().LiftItem(*special, {manager->DialogLayerId(), TutorialManager::kLiftOrder});
    // Replaces the first step's cells with the one the item came to rest on, so the next tap is
    // admitted there and not where the player tapped before.
    HighlightCells = std::vector<engine::Handle<board::Cell>>{*at};
    ShowFinger({at->X(), at->Y()});
}

// Lifted items go back first, while the manager can still be reached, and then the base ends the
// tutorial.
void SpecialItemTutorial::Fail(std::string_view why) {
    if (TutorialManager* manager = Manager()) manager->Lifts().RestoreAll();
    ScriptedTutorial::Fail(why);
}

// --- level 5

void Tutorial5::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    if (CurrentStep != 1) {
        manager->Lifts().RestoreAll();
        RemoveTutorial();
        return;
    }
    // The two cells are read by index below, so a shorter row has to stop here.
    if (_row.cells.size() < 2) {
        Fail("no combo cells");
        return;
    }
    // The order in the row counts: the rocket's cell first, the disco ball's second. The same pair
    // listed the other way round fails the type check.
    board::Item* rocket = ItemAt(*manager, _row.cells[0]);
    board::Item* disco = ItemAt(*manager, _row.cells[1]);
    if (rocket == nullptr || rocket->GetItemType() != ItemType::Rocket || disco == nullptr ||
        disco->GetItemType() != ItemType::DiscoBall) {
        Fail("the combo pair is not a rocket beside a disco ball");
        return;
    }
    // The cells are admitted but not marked, since the pair is lit and lifted below. Nothing has
    // been lifted yet if this returns false.
    if (!ShowFirstStep(false)) return;
    for (board::Item* item : {rocket, disco}) {
        // The pair glows as it is taught: the hints (which would light it) rest while a tutorial
        // runs, so a glow not up by now would never come.
        if (auto* special = dynamic_cast<board::SpecialItem*>(item))
            special->DisplayComboHint(true);
        // Their combo-hint glows hang under them: over the dim too, at their own orders.
        manager->Lifts().LiftRenderers(item->gameObject(), manager->DialogLayerId(), 0);
        manager->Lifts().LiftItem(*item, {manager->DialogLayerId(), kLiftOrder});
    }
}

// --- level 6

void Tutorial6::AfterFirstStep(TutorialManager& manager) {
    GameObject* arrow = ArrowObject(manager);
    GameObject* panel = manager.DialogPanel.Get();
    if (arrow == nullptr || panel == nullptr) return;
    manager.RotateArrow(kArrowDown);
    manager.ShowArrow(true);
    // The arrow becomes a child of the text panel, so the start, stop and swing heights are all
    // measured from the panel.
    arrow->SetParent(panel, false);
    arrow->transform().SetLocalScale(kArrowScale);
    arrow->transform().SetLocalPosition(kArrowStart);
    _arrowSequence = engine::MakeSequence();
    // The arrow waits a second at y 6, slides to -1.8 in half a second, then swings between -1.8
    // and -2.2. The swing is 100 loops of half a second, so it comes to rest after about 50
    // seconds, unlike the endless bobs of the other arrows.
    _arrowSequence.AppendInterval(1.0f)
        .Append(engine::LocalMoveYTween(*arrow, kArrowStopY, kBobSeconds)
                    .SetEase(engine::AutoEaseType::SineOut))
        .Append(engine::LocalMoveYTween(*arrow, kArrowSwingY, kBobSeconds)
                    .SetEase(engine::AutoEaseType::SineInOut)
                    .SetLoops(kArrowSwings, engine::LoopType::Yoyo))
        .BindTo(*arrow);
}

void Tutorial6::BeforeEnd(TutorialManager& manager) {
    // The sequence is killed before the reset; left running, it would go on moving the arrow after
    // it was put back.
    _arrowSequence.Kill();
    manager.ResetArrow();
}

// --- level 9

void Tutorial9::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // The lesson is a single step, so any later one only undoes the lifts and goal highlights and
    // ends it.
    if (CurrentStep != 1) {
        manager->Lifts().RestoreAll();
        manager->HideGoalHighlights();
        RemoveTutorial();
        return;
    }
    if (!CreateCells(_row.cells)) {
        Fail("a duck cell is missing");
        return;
    }
    IsInteractable = false;
    manager->ShowGoalHighlights();
    (void)manager->BackgroundFadeIn();
    manager->ShowDialog(Text(1), _row.panel.x, _row.panel.y, true, _row.fontSize);
    for (const CellPoint point : _row.cells) {
        // One order below the panel, so the text panel covers an arrow where they overlap.
        GameObject& arrow = MakeMiniArrow(manager->gameObject(), manager->DialogLayerId(),
                                          TutorialManager::kPanelOrder - 1);
        // The cell's column is the arrow's x, and the height is the same for each: column 3 gives
        // x 3, y 6.5. The tween is not relative, so kArrowSwingY is the height to reach, 6.8, and
        // not a distance.
        arrow.transform().SetLocalPosition({static_cast<float>(point.x), kArrowY, 0});
        (void)engine::LocalMoveYTween(arrow, kArrowSwingY, kBobSeconds)
            .SetEase(engine::AutoEaseType::SineInOut)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
            .BindTo(arrow);
        board::Item* item = ItemAt(*manager, point);
        // A listed cell that holds no duck still gets its arrow; only the lift is left out.
        if (item != nullptr && item->GetItemType() == ItemType::Duck)
            manager->Lifts().LiftItem(*item,
                                      {manager->DialogLayerId(), TutorialManager::kLiftOrder});
    }
    manager->EnableBackgroundCollider();
}

// --- level 10

void Tutorial10::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    switch (CurrentStep) {
        case 1: {
            IsInteractable = false;
            const items::BoosterManager* boosters = items::BoosterManager::Instance();
            // The text of this step has no Continue button, so with a locked hammer button the
            // player would have nothing to press.
            if (boosters == nullptr || boosters->IsSlotLockedNow(_row.boosterId)) {
                Fail("the hammer button is missing or locked");
                return;
            }
            TutorialManager::SetShowBoosterPanel(false);
            if (!manager->ShowBoosterHighlight(_row.boosterId)) {
                Fail("the hammer button is missing");
                return;
            }
            (void)manager->BackgroundFadeIn();
            manager->ShowDialog(Text(1), _row.panel.x, _row.panel.y, false, _row.fontSize);
            (void)PointArrowAtBooster(*manager, _row.boosterId);
            return;
        }
        case 2: {
            // The buttons are still as step 1 left them. A missing cell therefore goes through
            // this class's own Fail, which unlocks them and hides the highlight.
            if (!CreateCells(_row.cells)) {
                Fail("the hammer's cell is missing");
                return;
            }
            manager->ShowHighlighCells();
            manager->ResetArrow();
            IsInteractable = false;
            const BoardPoint panel = _row.secondPanel.value_or(_row.panel);
            manager->ShowDialog(Text(2), panel.x, panel.y, false, _row.fontSize);
            if (_row.finger) ShowFinger(*_row.finger);
            return;
        }
        default:
            manager->UnlockBoosterButtons();
            manager->BoosterButtonToBack(_row.boosterId);
            (void)persistence::OnceDataHelper::Instance().CompleteKey(_row.onceKey);
            RemoveTutorial();
            return;
    }
}

// This can run before step 1 has highlighted the button, for example when the slot is locked, so
// both calls must cope with having nothing to undo.
void Tutorial10::Fail(std::string_view why) {
    if (TutorialManager* manager = Manager()) {
        manager->UnlockBoosterButtons();
        manager->HideBoosterHighlight(_row.boosterId);
    }
    ScriptedTutorial::Fail(why);
}

// --- level 15

void Tutorial15::Next(board::Cell* cell, bool /*forced*/) {
    // A tap that removed no bubble (a lone cube, a group beside the bubbles) changes nothing.
    if (cell != nullptr && cell->LastBubbleRemoved() <= 0) return;
    // A null cell passes the test above and moves the tutorial on as well; the forced flag has no
    // say in it.
    ++CurrentStep;
    Process(cell);
}

void Tutorial15::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    if (CurrentStep != 1) {
        manager->ClearCellHighlights();
        manager->Lifts().RestoreAll();
        RemoveTutorial();
        return;
    }
    // HighlightCells is dereferenced below without a test, and the first step is what fills it, so
    // a false result must return here.
    if (!ShowFirstStep(true)) return;
    // Bubbles keep their place above their cubes, which the markers lifted by the same offset.
    for (const engine::Handle<board::Cell>& handle : *HighlightCells) {
        const board::Cell* cell = handle.Get();
        board::SpriteSlot* bubble =
            cell != nullptr && cell->HasBubble() ? cell->BubbleSpriteRenderer() : nullptr;
        // A marked cell may have no bubble, and then there is no slot to lift.
        if (bubble == nullptr) continue;
        const board::Sorting own = bubble->GetSorting();
        manager->Lifts().LiftSlot(
            *bubble, {manager->DialogLayerId(), own.Order + TutorialManager::kLiftOrder});
    }
}

// --- levels 13, 17, 20

BoosterTutorial::BoosterTutorial(const TutorialRow& row)
    : BoosterId(row.boosterId), CompleteKey(row.onceKey), _row(row) {
    LocalizationTexts = {std::string(row.key)};
}

void BoosterTutorial::Process(board::Cell* /*cell*/) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // A later step takes everything down in order: buttons unlocked, key completed, highlight and
    // arrow put back, and the tutorial removed last.
    if (CurrentStep != 1) {
        manager->UnlockBoosterButtons();
        // An empty key means this row has nothing to record.
        if (!CompleteKey.empty())
            (void)persistence::OnceDataHelper::Instance().CompleteKey(CompleteKey);
        manager->HideBoosterHighlight(BoosterId);
        manager->ResetArrow();
        RemoveTutorial();
        return;
    }
    IsInteractable = false;
    manager->EnableBackgroundCollider();
    const items::BoosterManager* boosters = items::BoosterManager::Instance();
    // The order of these tests matters: a missing booster manager is never asked about its slots,
    // and a locked slot never has its highlight shown.
    if (boosters == nullptr || boosters->IsSlotLockedNow(BoosterId) ||
        !manager->ShowBoosterHighlight(BoosterId)) {
        Fail("the booster button is missing or locked");
        return;
    }
    (void)manager->BackgroundFadeIn();
    manager->ShowDialog(Text(1), _row.panel.x, _row.panel.y, true, _row.fontSize);
    (void)PointArrowAtBooster(*manager, BoosterId);
}

// Reached from step 1 whether or not the highlight came up, so the calls here have to work for a
// button that was never brought forward.
void BoosterTutorial::Fail(std::string_view why) {
    if (TutorialManager* manager = Manager()) {
        manager->UnlockBoosterButtons();
        manager->BoosterButtonToBack(BoosterId);
        manager->HideBoosterHighlight(BoosterId);
    }
    TutorialBase::Fail(why);
}

// --- the schedule's factory

std::unique_ptr<TutorialBase> MakeTutorial(const TutorialRow& row) {
    // The kind is looked at first and the level second. Level 6 is a HighlightItems row with a
    // class of its own for the sliding arrow, and Scripted rows leave this switch for the one on
    // levels below.
    switch (row.kind) {
        case TutorialKind::HighlightItems:
            if (row.level == 6) return std::make_unique<Tutorial6>(row);
            return std::make_unique<HighlightItemsTutorial>(row);
        case TutorialKind::HighlightCells:
            return std::make_unique<HighlightCellsTutorial>(row);
        case TutorialKind::Hammer:
            return std::make_unique<Tutorial10>(row);
        case TutorialKind::BoosterButton:
            if (row.level == 13) return std::make_unique<Tutorial13>(row);
            if (row.level == 17) return std::make_unique<Tutorial17>(row);
            // Any booster row other than 13 and 17 lands here. The three classes add nothing to
            // BoosterTutorial, so the row's data alone decides what such a level shows.
            return std::make_unique<Tutorial20>(row);
        case TutorialKind::Scripted:
            break;
    }
    switch (row.level) {
        case 1:
            return std::make_unique<Tutorial1>(row);
        case 2:
            return std::make_unique<Tutorial2>(row);
        case 3:
            return std::make_unique<Tutorial3>(row);
        case 4:
            return std::make_unique<Tutorial4>(row);
        case 5:
            return std::make_unique<Tutorial5>(row);
        case 9:
            return std::make_unique<Tutorial9>(row);
        case 15:
            return std::make_unique<Tutorial15>(row);
        // Null is a possible result, for a Scripted row whose level has no class, so the caller
        // must test for it.
        default:
            engine::LogWarning("tutorial: level ", row.level, " has no script");
            return nullptr;
    }
}

}  // namespace tutorials
