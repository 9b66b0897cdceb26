#pragma once
#include "shell/buttons/base_button.h"
#include "shell/buttons/sprite_button.h"

#include <functional>

namespace shell {

// The ready-made buttons: each runs m_OnClick, the handler the screen that builds it sets
// (capture handles, not pointers). They differ in sound and in when they act.

// A sprite button that clicks with UiClose when it closes something, else with UiClick.
class EventBasedSpriteButton final : public SpriteButton {
public:
    void PerformAction() override;

    std::function<void()> m_OnClick;
    bool IsCloseButton = false;
};

// A silent button with no look of its own, acting on a valid release.
class EventBasedButton final : public BaseButton {
public:
    void PerformAction() override;

    std::function<void()> m_OnClick;
};

// A silent touch area that acts as soon as it is pressed; its release does nothing.
class EventBasedTouch final : public BaseButton {
public:
    void ButtonDown() override;
    void ButtonUp(bool /*validClick*/) override {}
    void PerformAction() override;

    std::function<void()> m_OnClick;
};

}  // namespace shell
