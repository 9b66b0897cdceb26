/*
 * Lets the base button handle each press and release first, then clears the drag state of the
 * registered vertical scrollers.
 */
#include "shell/scrolls/not_scrollable_sprite_button.h"

#include "engine/core/transform.h"
#include "shell/audio/audio_manager.h"
#include "shell/scrolls/vertical_scroll_controller.h"

namespace shell {

void NotScrollableSpriteButton::ButtonDown() {
    SpriteButton::ButtonDown();
    // A button that cannot be clicked stops here: no action, no scale, and running drags go on.
    if (!CanBeClicked) return;
    PerformActionOnDown();
    transform().SetLocalScale(kPressedScale);
    // A press here never turns into a scroll of what lies behind.
    VerticalScrollController::InvalidateScrolls();
}

void NotScrollableSpriteButton::ButtonUp(bool validClick) {
    SpriteButton::ButtonUp(validClick);
    VerticalScrollController::InvalidateScrolls();
}

void NotScrollableSpriteButton::PerformAction() {
    if (!m_OnClick) return;
    AudioManager::Play(AudioTag::UiClick, PlayMode::Multiple);
    m_OnClick();
}

}  // namespace shell
