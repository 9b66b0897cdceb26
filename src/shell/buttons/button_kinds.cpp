/*
 * Calls each ready-made button's handler; an empty handler makes the action do nothing.
 */
#include "shell/buttons/button_kinds.h"

#include "shell/audio/audio_manager.h"

namespace shell {

void EventBasedSpriteButton::PerformAction() {
    // Leaves before the sound, so a button without a handler is silent too.
    if (!m_OnClick) return;
    AudioManager::Play(IsCloseButton ? AudioTag::UiClose : AudioTag::UiClick, PlayMode::Multiple);
    m_OnClick();
}

void EventBasedButton::PerformAction() {
    if (m_OnClick) m_OnClick();
}

void EventBasedTouch::ButtonDown() {
    // CanBeClicked is tested here because the base class tests it only on release.
    if (CanBeClicked) PerformAction();
}

void EventBasedTouch::PerformAction() {
    if (m_OnClick) m_OnClick();
}

}  // namespace shell
