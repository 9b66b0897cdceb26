/*
 * Turns the first touch and the back key into calls on buttons and dialogs. LateUpdate sends the
 * touch on by phase: Press remembers the object hit, Move and Release compare it with what is
 * under the finger, and Cancel ends a press that was lost. The remembered object and the
 * invalidated flag belong to one press and are cleared together. The queries, back key holds and
 * waiters are static, so they are shared by all listeners and outlast each of them.
 */
#include "shell/buttons/sprite_button_listener.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_service.h"
#include "shell/buttons/base_button.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace shell {
namespace {

// Kept inside a function so that it is built at first use, whatever the order in which other
// files' statics are set up.
SpriteButtonListener::DialogLayer& Dialogs() {
    static SpriteButtonListener::DialogLayer dialogs;
    return dialogs;
}

bool AreDialogsUp() {
    const auto& query = Dialogs().areThereActiveDialogs;
    return query && query();
}

std::function<bool()>& TutorialQuery() {
    static std::function<bool()> query;
    return query;
}

std::function<bool()>& ScreenOwnedQuery() {
    static std::function<bool()> query;
    return query;
}

int backKeyHolds = 0;

std::vector<std::function<void()>>& ScreenFreeWaiters() {
    static std::vector<std::function<void()>> waiters;
    return waiters;
}

}  // namespace

void SpriteButtonListener::SetDialogLayer(DialogLayer layer) {
    Dialogs() = std::move(layer);
}

void SpriteButtonListener::SetTutorialActiveQuery(std::function<bool()> query) {
    TutorialQuery() = std::move(query);
}

bool SpriteButtonListener::IsTutorialActive() {
    const std::function<bool()>& query = TutorialQuery();
    return query && query();
}

void SpriteButtonListener::SetScreenOwnedQuery(std::function<bool()> query) {
    ScreenOwnedQuery() = std::move(query);
    // Drops the waiters without running them, also when the new query is not empty.
    ScreenFreeWaiters().clear();
}

bool SpriteButtonListener::IsScreenOwned() {
    const std::function<bool()>& owned = ScreenOwnedQuery();
    return owned && owned();
}

void SpriteButtonListener::WhenScreenFree(std::function<void()> then) {
    if (!then) return;
    if (!IsScreenOwned()) {
        then();
        return;
    }
    ScreenFreeWaiters().push_back(std::move(then));
}

void SpriteButtonListener::ScreenFreed() {
    // Taken first: a waiter may wait again.
    std::vector<std::function<void()>> waiters = std::exchange(ScreenFreeWaiters(), {});
    // Each waiter asks again whether the screen is free: if the first of two makes something own
    // it, the second is queued for the next ScreenFreed.
    for (std::function<void()>& then : waiters)
        WhenScreenFree(std::move(then));
}

void SpriteButtonListener::Awake() {
    BecomeInstance();
}

void SpriteButtonListener::OnDestroy() {
    LeaveInstance();
}

void SpriteButtonListener::InvalidateTouch() {
    // Ignored when no press is in progress; Release and Cancel clear the flag with the press.
    if (_clickedObject) _touchInvalidated = true;
}

void SpriteButtonListener::LateUpdate() {
    if (!EnableClicks) return;
    if (engine::Input::BackKeyDown()) {
        OnBackKey();
        // The touch is not read in this frame. If its end falls here, the press stays open until
        // the next Press cancels it.
        return;
    }
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vec2 world = engine::MainCamera().ScreenToWorld(touch.position);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Press(world);
            break;
        case engine::TouchPhase::Moved:
            Move(world);
            break;
        case engine::TouchPhase::Ended:
            Release(world);
            break;
        case engine::TouchPhase::Canceled:
            Cancel();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void SpriteButtonListener::HoldBackKey() {
    ++backKeyHolds;
}

void SpriteButtonListener::ReleaseBackKey() {
    // Stops at zero so that a surplus release cannot cancel a later hold: one hold and two
    // releases leave 0, and the next hold counts as 1.
    backKeyHolds = std::max(0, backKeyHolds - 1);
}

bool SpriteButtonListener::IsBackKeyHeld() {
    return backKeyHolds > 0;
}

void SpriteButtonListener::OnBackKey() {
    if (IsTutorialActive() || IsBackKeyHeld()) return;
    if (IsScreenOwned()) return;
    if (const auto& onBackKey = Dialogs().onBackKey) onBackKey();
}

void SpriteButtonListener::Press(engine::Vec2 world) {
    // A press that began before a lost release ends that one first, so its button recovers.
    Cancel();
    const engine::Collider2D* collider = engine::Physics2D::OverlapPoint(world);
    if (collider == nullptr) return;
    const bool dialogsUp = AreDialogsUp() || IsTutorialActive();
    const std::string_view wanted = dialogsUp ? kDialogSpriteButtonTag : kSpriteButtonTag;
    engine::GameObject& object = collider->gameObject();
    // Only the one collider returned for the point is tried; if its tag is the wrong one, nothing
    // else at that point is looked for.
    if (!object.CompareTag(wanted)) return;
    // Set before the lookup because ClickedButton reads it, and taken back below when the object
    // has no BaseButton.
    _clickedObject = object;
    if (BaseButton* button = ClickedButton()) {
        button->ButtonDown();
    } else {
        _clickedObject.Reset();
    }
}

void SpriteButtonListener::Move(engine::Vec2 world) {
    BaseButton* button = ClickedButton();
    // Sent for every move off the button, so ButtonUp must stand being repeated. Sliding back does
    // not press again, yet lifting there still clicks: ButtonUp(false) first, then ButtonUp(true).
    if (button == nullptr) return;
    // Off the button it shows released; the press lives on and the release decides.
    if (ObjectUnder(world) != _clickedObject.Get()) button->ButtonUp(false);
}

void SpriteButtonListener::Release(engine::Vec2 world) {
    if (BaseButton* button = ClickedButton()) {
        const engine::GameObject* under = ObjectUnder(world);
        button->ButtonUp(under != nullptr && under == _clickedObject.Get() && !_touchInvalidated);
    }
    _clickedObject.Reset();
    _touchInvalidated = false;
}

void SpriteButtonListener::Cancel() {
    if (BaseButton* button = ClickedButton()) button->ButtonUp(false);
    _clickedObject.Reset();
    _touchInvalidated = false;
}

BaseButton* SpriteButtonListener::ClickedButton() const {
    const engine::GameObject* object = _clickedObject.Get();
    // A button destroyed or about to be destroyed during its press gets no further calls, not even
    // the release.
    if (object == nullptr || object->IsDestroyRequested()) return nullptr;
    return object->GetComponent<BaseButton>();
}

const engine::GameObject* SpriteButtonListener::ObjectUnder(engine::Vec2 world) const {
    const engine::Collider2D* collider = engine::Physics2D::OverlapPoint(world);
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

}  // namespace shell
