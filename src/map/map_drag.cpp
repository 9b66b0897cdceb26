/*
 * Turns the first touch into road scrolling: a press is accepted or refused once, moves feed the
 * page's DragScroll, and the end of the touch releases it. Once a move counts as a scroll, the
 * button listener is told to drop the touch.
 */
#include "map/map_drag.h"

#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "map/new_map_page.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_manager.h"

namespace map {
namespace {

// With no listener the map counts as not free, so no drag can start.
bool MapIsFree() {
    const shell::SpriteButtonListener* listener = shell::SpriteButtonListener::Instance();
    return listener != nullptr && listener->EnableClicks &&
           !shell::DialogManager::Instance().AreThereActiveDialogs();
}

}  // namespace

void MapDrag::Update() {
    NewMapPage* page = Page.Get();
    if (page == nullptr || !page->IsReady() || engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const float y = engine::MainCamera().ScreenToWorld(touch.position).y;
    DragScroll& scroll = page->Scroll();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Decided at the press and kept for the whole touch: a finger that went down on a
            // dialog does not start scrolling when that dialog closes.
            _tracking = MapIsFree();
            if (_tracking) scroll.Press(y);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (!_tracking) break;
            // False means this move does not scroll, so the touch can still end as a click.
            if (scroll.Move(y)) {
                page->ApplyScroll();
                if (shell::SpriteButtonListener* listener = shell::SpriteButtonListener::Instance())
                    listener->InvalidateTouch();
            }
            break;
        case engine::TouchPhase::Ended:
        // A touch the system cancels ends like a lifted finger, so the scroll is not left pressed.
        case engine::TouchPhase::Canceled:
            if (_tracking) scroll.Release();
            _tracking = false;
            break;
    }
}

}  // namespace map
