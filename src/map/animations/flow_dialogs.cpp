/*
 * Gives the flow's steps a shared way to show a dialog, wait for it to go and delay work, and
 * keeps the one registered rate-us rule. The waits are routines started on the host component, so
 * the calls return at once and the rest happens in callbacks. ShowStepDialog builds on
 * ShowFlowDialog, adding the tap switching and turning either outcome into a single report.
 */
#include "map/animations/flow_dialogs.h"

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "engine/util/log.h"
#include "map/map_manager.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"

namespace map {
namespace {

// A function-local static is built on first use, so a Register call made during static
// initialization finds the rule ready.
RateUsRule& Rule() {
    static RateUsRule rule;
    return rule;
}

engine::Routine WaitUntilGone(engine::Handle<shell::Dialog> dialog,
                              std::function<void()> onClosed) {
    co_await engine::WaitWhile{[dialog] { return dialog.Get() != nullptr; }};
    if (onClosed) onClosed();
}

// The callback is taken by value so that it lives in the coroutine through the wait; a reference
// could dangle by then.
engine::Routine After(float seconds, std::function<void()> then) {
    co_await engine::WaitSeconds{seconds};
    then();
}

}  // namespace

bool RateUsRule::Register(RateUsRule rule) {
    Rule() = std::move(rule);
    return true;
}

bool RateUsRule::IsDue(int levelNo) {
    const RateUsRule& rule = Rule();
    // Calling an empty std::function throws, so each of the two functions is tested before its own
    // call.
    return rule.ShouldDisplayRateUsForLevel && rule.ShouldDisplayRateUsForLevel(levelNo);
}

void RateUsRule::RecordShown(int levelNo) {
    const RateUsRule& rule = Rule();
    if (rule.RateUsDisplayedForLevel) rule.RateUsDisplayedForLevel(levelNo);
}

bool ShowFlowDialog(engine::Component& host, shell::DialogName name, FlowDialogTiming timing,
                    const std::function<void(shell::Dialog&)>& prepare,
                    std::function<void()> onClosed) {
    (void)shell::DialogLibrary::Ensure();
    if (!shell::DialogLibrary::IsFilled(name)) {
        engine::LogWarning("map flow: no ", shell::NameOf(name), " to show; going on without it");
        return false;
    }
    shell::Dialog* dialog = shell::DialogManager::Instance().ShowDialog(
        name, {.showAfterActiveIsClosed = timing == FlowDialogTiming::AfterCurrent});
    // No routine has started yet, so onClosed will not run and the caller must go on by itself.
    if (dialog == nullptr) return false;
    if (prepare) prepare(*dialog);
    (void)host.StartRoutine(
        WaitUntilGone(engine::Handle<shell::Dialog>(*dialog), std::move(onClosed)));
    return true;
}

void ShowStepDialog(engine::Component& host, shell::DialogName name, FlowDialogTiming timing,
                    std::function<void(bool showed)> report,
                    const std::function<void(shell::Dialog&)>& prepare) {
    MapManager::EnableTaps(true);
    // The callback takes a copy of report, which leaves this function its own for the failure
    // path. Just one of the two is used, as onClosed does not run when nothing was shown.
    const bool shown = ShowFlowDialog(host, name, timing, prepare, [report] {
        MapManager::EnableTaps(false);
        report(true);
    });
    if (shown) return;
    MapManager::EnableTaps(false);
    report(false);
}

void RunAfter(engine::Component& host, float seconds, std::function<void()> then) {
    (void)host.StartRoutine(After(seconds, std::move(then)));
}

}  // namespace map
