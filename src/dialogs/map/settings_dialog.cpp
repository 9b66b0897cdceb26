/*
 * Builds the settings dialog and keeps its two switches in step with the stored player settings. A
 * click flips the stored value first, and the switches are then redrawn from the settings, so the
 * dialog holds no on or off state of its own. Each switch is an on sprite with an off sprite above
 * it that is shown or hidden. The remaining buttons open the support form or close the dialog.
 */
#include "dialogs/map/settings_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "persistence/player/user_settings.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <functional>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;

constexpr std::string_view kTitleKey = "Map_Settings";
constexpr std::string_view kMusicKey = "Game_Settings_Music";
constexpr std::string_view kSoundKey = "Game_Settings_Sound";
constexpr std::string_view kMusicIcon = "sprites/ui/icon_music.svg";
constexpr std::string_view kSoundIcon = "sprites/ui/icon_sound.svg";
constexpr std::string_view kRowSprite = "sprites/ui/settings_row.svg";
constexpr std::string_view kSwitchOnSprite = "sprites/ui/settings_switch_on.svg";
constexpr std::string_view kSwitchOffSprite = "sprites/ui/settings_switch_off.svg";
// The tap area of a switch, set by hand and not taken from the sprite's size.
constexpr engine::Vec2 kSwitchSize{1.7f, 0.9f};
constexpr engine::Vec3 kMusicRow{0.0f, 0.72f};
constexpr engine::Vec3 kSoundRow{0.0f, -0.5f};
constexpr engine::Vec3 kDonePosition{1.75f, -2.2f};
constexpr std::string_view kDoneKey = "Settings_Done";
constexpr engine::Vec3 kSupportPosition{-1.75f, -2.2f};
constexpr std::string_view kSupportKey = "Settings_Support";
constexpr std::string_view kSupportButtonSprite = "sprites/ui/button_blue.svg";
// The three x values are relative to the row, so moving a row moves its icon, label and switch
// together.
constexpr float kIconX = -2.25f;
constexpr float kLabelX = -0.55f;
constexpr float kSwitchX = 2.0f;

// One row: its icon and name, and the switch; the off look lies over the on look while off.
engine::SpriteRenderer& AddSwitchRow(engine::GameObject& root, SettingsDialog& dialog,
                                     std::string name, engine::Vec3 at, std::string_view icon,
                                     std::string_view labelKey, std::function<void()> onToggle) {
    // The name serves twice: for the row itself and, with a suffix, for its switch. Music gives
    // the objects Music and MusicSwitch.
    engine::GameObject& row = Child(root, name, at);
    AddSprite(row, kRowSprite, Order::Picture);
    AddSprite(Child(row, "Icon", {kIconX, 0.0f}, 0.75f), icon, Order::Text);
    AddText(row, "Label", {kLabelX, 0.0f}, 0.36f, engine::kFontBold, kMessageColor, Order::Text)
        .SetText(engine::Localization::Text(labelKey));
    engine::GameObject& toggle = Child(row, name + "Switch", {kSwitchX, 0.0f});
    AddSprite(toggle, kSwitchOnSprite, Order::Button);
    // Only the switch gets a collider, so a tap on the row's icon or label does nothing. The
    // collider also joins the dialog's list, through which the dialog can turn its input on and
    // off as a whole.
    dialog.Colliders.emplace_back(AddDialogCollider(toggle, kSwitchSize));
    toggle.AddComponent<shell::EventBasedSpriteButton>().m_OnClick = std::move(onToggle);
    // The off look is a child object of its own, so it can be hidden without hiding the switch or
    // its collider. It is returned because the caller has to keep it for ShowSwitches.
    return AddSprite(Child(toggle, "Off", {}), kSwitchOffSprite, Order::ButtonText);
}

void BuildSettingsDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<SettingsDialog>();
    AddCard(root, dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(kTitleKey));
    // Made before the rows, since each row's action captures it. The actions test it at every
    // click, as the buttons do not own the dialog.
    const engine::Handle<SettingsDialog> handle(dialog);
    dialog.AudioDisabled =
        AddSwitchRow(root, dialog, "Music", kMusicRow, kMusicIcon, kMusicKey, [handle] {
            if (SettingsDialog* owner = handle.Get()) owner->AudioToggled();
        });
    dialog.FxDisabled =
        AddSwitchRow(root, dialog, "Sound", kSoundRow, kSoundIcon, kSoundKey, [handle] {
            if (SettingsDialog* owner = handle.Get()) owner->FxToggled();
        });
    const auto close = [handle] {
        if (SettingsDialog* owner = handle.Get()) owner->Close();
    };
    AddLabelledButton(root, dialog, "SupportButton", kSupportButtonSprite, kSupportPosition,
                      engine::Localization::Text(kSupportKey), [handle] {
                          if (SettingsDialog* owner = handle.Get()) owner->SupportClicked();
                      });
    AddLabelledButton(root, dialog, "DoneButton", kGreenButtonSprite, kDonePosition,
                      engine::Localization::Text(kDoneKey), close);
    AddCornerCloseButton(root, dialog, close);
}

// Switches the whole object and not just the renderer. The marker must therefore sit on an object
// of its own, as the off sprites do.
void ShowWhile(const engine::Handle<engine::SpriteRenderer>& marker, bool shown) {
    if (engine::SpriteRenderer* sprite = marker.Get()) sprite->gameObject().SetActive(shown);
}

}  // namespace

// The builder leaves both off looks showing, so the stored settings have to be applied here before
// the player sees the switches.
void SettingsDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    ShowSwitches();
}

// The colliders are enabled as soon as the base class has started the animation, without waiting
// for its end.
void SettingsDialog::PlayDialogInAnimation() {
    SimpleDialog::PlayDialogInAnimation();
    EnableColliders();
}

// Flips the stored value, then asks for the click sound, then redraws. With music on, the setter
// gets false, and ShowSwitches reads that back and shows the off look.
void SettingsDialog::AudioToggled() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    settings.SetMusicEnabled(!settings.IsMusicEnabled());
    shell::AudioManager::Play(shell::AudioTag::UiClick, shell::PlayMode::Multiple);
    ShowSwitches();
}

// The click is requested after the effects setting has changed, so the audio manager gets the
// request with the new value already stored.
void SettingsDialog::FxToggled() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    settings.SetFxEnabled(!settings.IsFxEnabled());
    shell::AudioManager::Play(shell::AudioTag::UiClick, shell::PlayMode::Multiple);
    ShowSwitches();
}

void SettingsDialog::SupportClicked() {
    // Over this dialog, which comes back when the form is closed; a sent form clears it away.
    (void)shell::DialogManager::Instance().ShowDialog(shell::DialogName::SupportDialog);
}

// Reads both settings anew and sets both markers, so it can be called after either toggle, or
// repeatedly, with the same outcome. The markers show the negated value: music on hides the off
// look.
void SettingsDialog::ShowSwitches() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    ShowWhile(AudioDisabled, !settings.IsMusicEnabled());
    ShowWhile(FxDisabled, !settings.IsFxEnabled());
}

const engine::Prefab& SettingsDialogTemplate() {
    static const engine::Prefab kTemplate("SettingsDialog", BuildSettingsDialog);
    return kTemplate;
}

namespace {
// Registers the template function under the dialog's name while statics are initialized; the
// prefab itself is made when the function is first called.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::SettingsDialog, {.single = SettingsDialogTemplate});
}  // namespace

}  // namespace dialogs
