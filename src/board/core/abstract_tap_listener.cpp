/*
 * Reads the first touch each frame and passes it to TouchStarted, TouchMoved or TouchEnded,
 * provided nothing is blocking input. Blocking combines a request counter kept here with the state
 * of mechanic animations, dialogs and the loading screen. GetTouchedCell turns a screen position
 * into the board cell under it.
 */
#include "board/core/abstract_tap_listener.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/tap_gates.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/loading_screen_displayer.h"

#include <algorithm>

namespace board {
namespace {

constexpr std::string_view kCellTag = "Cell";

}  // namespace

void AbstractTapListener::ResetCount(Grid* grid) {
    // Drops every outstanding request when a grid is set, whoever made it.
    _blockRequests = 0;
    _currentGrid = grid;
}

void AbstractTapListener::DecreaseBlockRequests() {
    // Stops at zero, so a decrease that arrives after ResetCount cannot push the count negative
    // and keep input blocked.
    _blockRequests = std::max(0, _blockRequests - 1);
}

bool AbstractTapListener::AcceptsInput() const {
    const shell::LoadingScreenDisplayer* loading = shell::LoadingScreenDisplayer::Instance();
    // No loading screen instance counts as nothing loading.
    return _blockRequests == 0 && !FallManager::AreThereMechanicAnimations() &&
           !shell::DialogManager::Instance().AreThereActiveDialogs() &&
           (loading == nullptr || !loading->IsLoadingBeingDiplayed());
}

void AbstractTapListener::Update() {
    // Phases that occur while input is blocked are not stored or replayed later.
    if (!AcceptsInput() || engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            TouchStarted(touch.position);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // While the flag is set, the first move, hold or lift only clears it and is not passed
            // on; a new touch still goes through.
            if (_waitFirstUntap) {
                _waitFirstUntap = false;
            } else {
                TouchMoved(touch.position);
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (_waitFirstUntap) {
                _waitFirstUntap = false;
            } else {
                TouchEnded(touch.position);
            }
            break;
    }
}

Cell* AbstractTapListener::GetTouchedCell(engine::Vec2 screen) const {
    const engine::Vec2 world = engine::MainCamera().ScreenToWorld(screen);
    const engine::Collider2D* collider = engine::Physics2D::OverlapPoint(world);
    // The topmost test is the tag: a point over nothing, or over an object with another tag, gives
    // null.
    if (collider == nullptr || !collider->gameObject().CompareTag(kCellTag)) return nullptr;
    return collider->gameObject().GetComponent<Cell>();
}

void AbstractTapListener::RegisterTutorial(TapTutorialGate* tutorial) {
    _tutorialManager = tutorial;
}

TapTutorialGate* AbstractTapListener::Tutorial() const {
    return _tutorialManager.Get();
}

}  // namespace board
