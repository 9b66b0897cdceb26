/*
 * Shows the pop-up with one of its two arrows and hides it again by deactivating its own object,
 * so that object's active flag is the only record of whether it is shown.
 */
#include "shell/buttons/kick_button.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_service.h"

namespace shell {

void KickButton::Start() {
    gameObject().SetActive(false);
}

void KickButton::Update() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    const engine::Collider2D* hit =
        engine::Physics2D::OverlapPoint(engine::MainCamera().ScreenToWorld(touch.position));
    // The match is by name: a touch on any object called kName keeps it up, and a touch over no
    // collider hides it.
    if (hit == nullptr || hit->gameObject().Name() != kName) gameObject().SetActive(false);
}

void KickButton::Show(bool isUp) {
    gameObject().SetActive(true);
    if (engine::GameObject* up = Up.Get()) up->SetActive(isUp);
    if (engine::GameObject* down = Down.Get()) down->SetActive(!isUp);
}

bool KickButton::IsActive() const {
    return gameObject().ActiveSelf();
}

}  // namespace shell
