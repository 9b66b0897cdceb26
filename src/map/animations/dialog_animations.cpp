/*
 * Decides which prompt the flow shows, if any: the rate-us request or a notice for a player past
 * the last level. Each step checks its conditions first and reports false when nothing is due;
 * otherwise ShowStepDialog shows the dialog and carries the report back. Two of the steps share
 * the notice through one MapManager flag, so showing it in one keeps it from showing in the other.
 */
#include "map/animations/dialog_animations.h"

#include "map/animations/flow_dialogs.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/map_manager.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "shell/dialogs/dialog_library.h"

namespace map {
namespace {

int HighestWon() {
    return persistence::LevelHelper::Instance().GetHighestLevelUserWon();
}

// The first map of a run and the level button compare the next level with the stored maximum;
// the returning flow compares the highest won with it.
shell::DialogName PastLastLevelDialog(int comparedLevel) {
    // With a stored maximum of 100 and 99 levels won, the first map compares 100 and picks
    // MoreLevelsDialog, while the returning flow compares 99 and picks NewLevelsDialog.
    return comparedLevel < persistence::RemoteDataHelper::Instance().MaxLevel()
               ? shell::DialogName::NewLevelsDialog
               : shell::DialogName::MoreLevelsDialog;
}

}  // namespace

void RateUsDialogAnimation::Process(bool status) {
    if (status) {
        Report(true);
        return;
    }
    // Below the level cap the controller passes the highest won plus one, so 12 wins arrive as 13
    // and come back to 12 here.
    const int levelNo = lastUnlockedlevelNo - 1;
    NewMapAnimationController* controller = _controller.Get();
    if (controller == nullptr || !RateUsRule::IsDue(levelNo)) {
        Report(false);
        return;
    }
    RunAfter(*controller, _delay, [this, levelNo] {
        NewMapAnimationController* host = _controller.Get();
        if (host == nullptr) return;
        ShowStepDialog(*host, shell::DialogName::RateUsDialog, FlowDialogTiming::AfterCurrent,
                       [this](bool showed) { Report(showed); });
        RateUsRule::RecordShown(levelNo);
    });
}

void InitialDialogsAnimation::Process(bool status) {
    NewMapAnimationController* controller = _controller.Get();
    if (status || controller == nullptr) {
        Report(false);
        return;
    }
    MapManager::EnableTaps(true);
    const int won = HighestWon();
    const auto report = [this](bool showed) { Report(showed); };
    if (won + 1 > MapManager::TOTAL_LEVEL_COUNT && !MapManager::DidShowMoreLevelsPopup) {
        // Set before the dialog is tried, since ShowStepDialog can report, and so move the flow
        // on, before it returns.
        MapManager::DidShowMoreLevelsPopup = true;
        ShowStepDialog(*controller, PastLastLevelDialog(won + 1), FlowDialogTiming::AtOnce, report);
        return;
    }
    // Also reached by a player past the last level whose notice has already shown in this run.
    if (RateUsRule::IsDue(won)) {
        RateUsRule::RecordShown(won);
        ShowStepDialog(*controller, shell::DialogName::RateUsDialog, FlowDialogTiming::AtOnce,
                       report);
        return;
    }
    Report(false);
}

void MoreLevelsDialogAnimation::Process(bool /*status*/) {
    NewMapAnimationController* controller = _controller.Get();
    // With 50 levels in total, 49 won gives 50 and stays quiet; 50 won gives 51 and may show the
    // notice.
    if (controller == nullptr || highestLevel + 1 <= MapManager::TOTAL_LEVEL_COUNT ||
        MapManager::DidShowMoreLevelsPopup) {
        Report(false);
        return;
    }
    MapManager::DidShowMoreLevelsPopup = true;
    ShowStepDialog(*controller, PastLastLevelDialog(highestLevel), FlowDialogTiming::AtOnce,
                   [this](bool showed) { Report(showed); });
}

}  // namespace map
