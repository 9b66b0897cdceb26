#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

#include <array>
#include <functional>

namespace engine {
class GameObject;
}

namespace shell {
class SpriteButton;
}

namespace board {

class AbstractTapListener;

// The in-game settings: a button in the bottom panel that dims the board and slides out sound,
// music and quit from the left edge. It also switches the whole bottom panel (this button and
// the booster bar) for the level's last move, the win and after extra moves. While open both
// board listeners hold one block request; every way it closes gives them back.
class SettingsPanel final : public engine::Component, public engine::LiveInstance<SettingsPanel> {
public:
    static constexpr float kOpenStartX = -1.7f;  // past the screen's left edge
    static constexpr float kClosedX = -1.9f;
    static constexpr float kTiltDegrees = 60.0f;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseMoveSeconds = 0.5f;
    static constexpr float kCloseTurnSeconds = 0.4f;
    static constexpr float kCloseHideSeconds = 0.3f;
    static constexpr float kHideBottomSeconds = 1.0f;
    static constexpr std::array<float, 3> kButtonLag{1.5f, 1.0f, 0.0f};

    void Awake() override;
    void OnDestroy() override;

    void SettingsClicked();
    void SoundButtonClicked();
    void MusicButtonClicked();
    void QuitButtonClicked();
    void DisableSettings();
    void EnableSettings();
    void DisableBottomPanel();
    void EnableBottomPanel();
    void HideBottomPanel();

    [[nodiscard]] bool IsShowing() const { return _showing; }
    [[nodiscard]] bool IsDisabled() const { return _disabled; }

    engine::Handle<engine::GameObject> BottomPanel;
    engine::Handle<engine::GameObject> DisabledImageMusic;
    engine::Handle<engine::GameObject> DisabledImageSound;
    engine::Handle<shell::SpriteButton> SettingButton;
    engine::Handle<engine::GameObject> SettingsButton1;
    engine::Handle<engine::GameObject> SettingsButton2;
    engine::Handle<engine::GameObject> SettingsButton3;
    engine::Handle<engine::GameObject> SettingsButtonsHolder;
    // The booster bar's switch, when the scene has one: enabled, and greyed when disabled.
    std::function<void(bool enabled, bool changeColor)> SetBoosterButtons;
    // The booster bar, when the scene has one: it stands apart from the button's corner and
    // slides down with it when the bottom panel hides.
    engine::Handle<engine::GameObject> BoosterBar;

private:
    void Open();
    void Close();
    void ShowMarks();
    void SetBoosters(bool enabled, bool changeColor) const;
    // Both board listeners; none outside a playable scene.
    [[nodiscard]] static std::array<AbstractTapListener*, 2> Listeners();

    bool _showing = false;
    bool _disabled = false;
    engine::Sequence _panelAnimation;
};

// Builds the settings button, its panel and the black panel for the gameplay scene, and lets
// the level switch the bottom panel through the board's bottom-panel slot.
SettingsPanel& CreateSettingsPanel();

}  // namespace board
