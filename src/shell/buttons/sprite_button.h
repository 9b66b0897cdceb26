#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/buttons/base_button.h"

#include <optional>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace shell {

// A button drawn by sprites: its own, or else its children's. It shrinks while pressed and
// takes back the scale it had when that press began.
class SpriteButton : public BaseButton {
public:
    static constexpr float kPressShrink = 0.1f;
    static constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1.0f};

    void Awake() override;
    void ButtonDown() override;
    void ButtonUp(bool validClick) override;
    virtual void PerformActionOnDown() {}

    // Greys the sprites when changeColor; clicks stop either way.
    void DisableButton(bool changeColor);
    void EnableButton();

    engine::Handle<engine::SpriteRenderer> CurrentSpriteRenderer;

protected:
    // The scale saved by the press in progress; none when no press saved one (a disabled
    // button's press), so its release leaves the scale alone.
    std::optional<engine::Vec3> _localScale;

private:
    void Tint(engine::Color color);

    std::vector<engine::Handle<engine::SpriteRenderer>> _allSprites;
};

}  // namespace shell
