#pragma once
#include "engine/core/object.h"
#include "shell/dialogs/simple_dialog.h"

namespace engine {
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace dialogs {

// The map's settings: the music and sound-effect switches, kept in the player's settings (so
// they hold across runs) and applied by the audio manager at once. Its buttons answer from the
// start of its drop.
class SettingsDialog final : public shell::SimpleDialog {
public:
    void DialogCreated() override;
    void PlayDialogInAnimation() override;

    void AudioToggled();
    void FxToggled();
    // Opens the support form over this dialog.
    void SupportClicked();

    // Shown while music, or effects, are off.
    engine::Handle<engine::SpriteRenderer> AudioDisabled;
    engine::Handle<engine::SpriteRenderer> FxDisabled;

private:
    void ShowSwitches();
};

[[nodiscard]] const engine::Prefab& SettingsDialogTemplate();

}  // namespace dialogs
