/*
 * Refreshes the level chest's display and, when its tutorial is due, leads the player to tap it.
 * The tutorial is a chain of callbacks: the overlay appears and the chest is lifted, the arrow
 * follows after a delay, a tap on the chest removes the overlay, and the overlay's closing puts
 * the chest back and waits for dialogs before the step reports. With no tutorial due the step
 * reports false at once.
 */
#include "map/animations/chest_animations.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/routines/routine.h"
#include "map/animations/flow_dialogs.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/displays/map_chest_display.h"
#include "map/map_manager.h"
#include "map/map_tutorial.h"
#include "shell/dialogs/dialog_manager.h"

namespace map {
namespace {

// The chest dialog a tap on the chest opened is up by then; the flow waits for it to close.
engine::Routine AfterDialogs(std::function<void()> then) {
    // Without this pause the check below could run before the dialog is up and end the wait at
    // once.
    co_await engine::WaitSeconds{PlimChestAnimation::kSettleSeconds};
    co_await engine::WaitWhile{
        [] { return shell::DialogManager::Instance().AreThereActiveDialogs(); }};
    then();
}

}  // namespace

void PlimChestAnimation::Process(bool /*status*/) {
    PlimChestDisplay* display = _display.Get();
    NewMapAnimationController* controller = _controller.Get();
    if (display == nullptr || controller == nullptr) {
        Report(false);
        return;
    }
    if (!MapTutorial::ShouldDisplayPlimGiftBoxOpenTutorial() || _tutorialTemplate == nullptr) {
        display->UpdateDisplayWithGlowAnimation(true);
        Report(false);
        return;
    }
    // The flow holds taps off, but here the player has to tap the chest. The paths that report
    // from here on turn them off again first.
    MapManager::EnableTaps(true);
    display->UpdateDisplayWithGlowAnimation(true);
    auto* overlay = _tutorialTemplate->Instantiate().GetComponent<MapTutorial>();
    if (overlay == nullptr) {
        MapManager::EnableTaps(false);
        Report(false);
        return;
    }
    _overlay = engine::Handle<MapTutorial>(*overlay);
    overlay->Init("", {}, [this] { OnOverlayClosed(); });
    // OnOverlayClosed undoes both changes. The depth is set to a fixed value, but the sorting
    // order moves by a step, so the 500 added here needs exactly one matching -500.
    display->ChangeButtonDepth(kLiftedDepth);
    display->IncreaseSortingOrder(kLiftedSorting);
    RunAfter(*controller, kArrowDelaySeconds, [this] { PointAtChest(); });
}

void PlimChestAnimation::PointAtChest() {
    MapTutorial* overlay = _overlay.Get();
    PlimChestDisplay* display = _display.Get();
    // The overlay may have been closed during the delay; then no arrow shows and no tap callback
    // is set.
    if (overlay == nullptr || display == nullptr || overlay->IsRemoved()) return;
    overlay->FadeInBackground();
    const engine::Vec3 chest = display->transform().Position();
    overlay->ShowArrow({chest.x, chest.y - kArrowBelow, chest.z}, 0.0f, kArrowSwing);
    // Holds a handle, not a pointer, so a tap after the overlay has gone does nothing.
    display->SetClickOnceCallback([overlayHandle = _overlay] {
        if (MapTutorial* shown = overlayHandle.Get()) shown->Remove(false);
    });
}

void PlimChestAnimation::OnOverlayClosed() {
    if (PlimChestDisplay* display = _display.Get()) {
        display->ChangeButtonDepth(kRestingDepth);
        display->IncreaseSortingOrder(-kLiftedSorting);
    }
    NewMapAnimationController* controller = _controller.Get();
    // With the controller gone there is no flow left to report to.
    if (controller == nullptr) return;
    (void)controller->StartRoutine(AfterDialogs([this] {
        MapManager::EnableTaps(false);
        Report(true);
    }));
}

void StarChestInitialOpenAnimation::Process(bool /*status*/) {
    Report(false);
}

}  // namespace map
