#pragma once
#include "shell/buttons/sprite_button.h"

#include <functional>

namespace shell {

// A sprite button that keeps a press from turning into a scroll: it presses down to a fixed
// scale, cancels every scroller's drag on press and on release, and clicks with the UiClick
// sound.
class NotScrollableSpriteButton final : public SpriteButton {
public:
    static constexpr float kPressedScale = 0.94f;

    void ButtonDown() override;
    void ButtonUp(bool validClick) override;
    void PerformAction() override;

    std::function<void()> m_OnClick;
};

}  // namespace shell
