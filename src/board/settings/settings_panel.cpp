/*
 * Builds the in-game settings row and runs its opening and closing. SettingsClicked is the single
 * toggle: it completes the animation under way, then calls Open or Close, whose changes to the
 * hints, the dim and the booster blocks undo each other. Disabling the panel and quitting close an
 * open row through the same toggle, so those pairs stay balanced. CreateSettingsPanel assembles
 * the objects, wires the buttons to the panel by handle and installs the adapter through which
 * BoardUpward switches the bottom strip.
 */
#include "board/settings/settings_panel.h"

#include "board/core/booster_tap_listener.h"
#include "board/core/hint_manager.h"
#include "board/core/tap_listener.h"
#include "board/settings/black_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "persistence/player/user_settings.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <memory>
#include <string>
#include <string_view>

namespace board {
namespace {

// The settings panel owns the strip under the board where the scene has one.
class SettingsBottomPanel final : public BoardBottomPanel {
public:
    explicit SettingsBottomPanel(engine::Handle<SettingsPanel> panel) : _panel(panel) {}

    void SetBottomPanelEnabled(bool enabled) override {
        SettingsPanel* found = _panel.Get();
        // BoardUpward owns this adapter, not the panel, so a call can come after the panel is
        // gone; it then does nothing.
        if (found == nullptr) return;
        if (enabled) {
            found->EnableBottomPanel();
        } else {
            found->DisableBottomPanel();
        }
    }

private:
    engine::Handle<SettingsPanel> _panel;
};

constexpr std::string_view kRoundButton = "sprites/map/round_button.svg";
constexpr std::string_view kIconSettings = "sprites/map/icon_settings.svg";
constexpr std::string_view kIconSound = "sprites/ui/icon_sound.svg";
constexpr std::string_view kIconMusic = "sprites/ui/icon_music.svg";
constexpr std::string_view kIconQuit = "sprites/ui/icon_quit.svg";
constexpr std::string_view kMarkOff = "sprites/ui/mark_off.svg";
// Over the board and the heads-up display, under the dialogs' dim.
constexpr int kDimOrder = 700;
// The buttons draw at 710, their icons at 711 and the off marks at 712, all above the dim.
constexpr int kButtonOrder = 710;
constexpr float kButtonSize = 0.95f;
// Buttons 0.95 wide at this step leave a gap of 0.2 between neighbours.
constexpr float kButtonStep = 1.15f;
constexpr float kCornerInset = 0.7f;

using shell::dialog_parts::AddSprite;

// A round button with its icon; the handler reaches the panel through a handle.
shell::EventBasedSpriteButton& RoundButton(std::string name, engine::GameObject& parent,
                                           std::string_view icon, void (SettingsPanel::*handler)(),
                                           const engine::Handle<SettingsPanel>& panel) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    AddSprite(object, kRoundButton, kButtonOrder);
    AddSprite(engine::CreateGameObject("Icon", &object), icon, kButtonOrder + 1);
    object.SetTag(std::string(shell::SpriteButtonListener::kSpriteButtonTag));
    object.AddComponent<engine::BoxCollider2D>().SetSize({kButtonSize, kButtonSize});
    auto& button = object.AddComponent<shell::EventBasedSpriteButton>();
    // The member pointer lets one closure form serve every button, and a click after the panel is
    // destroyed finds a null handle.
    button.m_OnClick = [panel, handler] {
        if (SettingsPanel* found = panel.Get()) (found->*handler)();
    };
    return button;
}

// Made hidden; ShowMarks sets it from the saved settings at each opening and after each toggle.
engine::GameObject& Mark(engine::GameObject& button) {
    engine::GameObject& mark = engine::CreateGameObject("Off", &button);
    AddSprite(mark, kMarkOff, kButtonOrder + 2);
    mark.SetActive(false);
    return mark;
}

// Keeps the bottom panel in the screen's lower-left corner as the camera is fitted.
class BottomCorner final : public engine::Component {
public:
    void LateUpdate() override {
        // Without this check the corner position would be written back each frame and undo the
        // slide that HideBottomPanel starts.
        if (Held) return;
        // With the view's left edge at -5 and its bottom at -9, the panel stands at (-4.3, -8.3).
        const engine::Vec3 at{shell::CameraHelper::Left().x + kCornerInset,
                              shell::CameraHelper::Bottom().y + kCornerInset, 0};
        if (at.x != transform().Position().x || at.y != transform().Position().y)
            transform().SetPosition(at);
    }
    bool Held = false;  // slid away for good
};

}  // namespace

void SettingsPanel::Awake() {
    BecomeInstance();
}

void SettingsPanel::OnDestroy() {
    _panelAnimation.Kill();
    LeaveInstance();
}

// The order matters: the board's listener comes first and the boosters' second, and Open and Close
// pick them by position. Both are looked up afresh on each call and either may be null.
std::array<AbstractTapListener*, 2> SettingsPanel::Listeners() {
    const engine::Engine& engine = engine::Engine::Current();
    return {engine.FindObjectOfType<TapListener>(), engine.FindObjectOfType<BoosterTapListener>()};
}

void SettingsPanel::SettingsClicked() {
    // Disabling blocks only the opening; a row already open can still be closed.
    if (!_showing && _disabled) return;
    // Finishes the previous swing first, so two sequences never move the holder at once.
    _panelAnimation.Complete();
    if (_showing) {
        Close();
    } else {
        Open();
    }
}

void SettingsPanel::Open() {
    if (HintManager* hints = HintManager::Instance()) {
        // Stopped and disabled here, enabled again at the end of Close.
        hints->StopHintAnimations();
        hints->DisableHints();
    }
    ShowMarks();
    // Set before the holder is looked up, so a panel without one still toggles its dim and booster
    // block, and the next click closes it.
    _showing = true;
    if (BlackPanel* dim = BlackPanel::Instance()) dim->ShowPanel();
    // Requests are counted, so each one needs its matching decrease in Close; the toggle on
    // _showing makes the two alternate.
    if (AbstractTapListener* boosters = Listeners()[1]) boosters->IncreaseBlockRequests();
    SetBoosters(false, true);

    engine::GameObject* holder = SettingsButtonsHolder.Get();
    if (holder == nullptr) return;
    holder->SetActive(true);
    // The start is a world x measured from the screen's left edge, while the tween below ends at
    // local x 0, the holder's resting place under its parent.
    holder->transform().SetPosition(
        {shell::CameraHelper::Left().x + kOpenStartX, holder->transform().Position().y, 0});
    holder->transform().SetLocalRotation(kTiltDegrees);
    _panelAnimation = engine::MakeSequence();
    _panelAnimation.Append(engine::LocalMoveXTween(*holder, 0.0f, kOpenSeconds))
        .Join(engine::RotateTween(*holder, 0.0f, kOpenSeconds));
    const std::array<engine::GameObject*, 3> buttons{SettingsButton1.Get(), SettingsButton2.Get(),
                                                     SettingsButton3.Get()};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == nullptr) continue;
        engine::Vec3 at = buttons[i]->transform().LocalPosition();
        // Each button starts to the left of its slot by its lag and slides back to local x 0. All
        // the slides start together and a larger lag takes longer: a lag of 1 lasts 0.45 s, a lag
        // of 2 lasts 0.6 s.
        at.x = -kButtonLag[i];
        buttons[i]->transform().SetLocalPosition(at);
        _panelAnimation.Insert(
            0.0f, engine::LocalMoveXTween(*buttons[i], 0.0f, kButtonLag[i] * 0.15f + 0.3f));
    }
}

void SettingsPanel::Close() {
    _showing = false;
    if (BlackPanel* dim = BlackPanel::Instance()) dim->HidePanel();
    if (engine::GameObject* holder = SettingsButtonsHolder.Get()) {
        // To a world x past the left edge, as a local x under the resting place.
        const engine::GameObject* rest = holder->Parent();
        // The tween works in local x, so the parent's world x is taken off: a world target of -7
        // with the parent at -3.15 gives -3.85. Plain subtraction is enough only while the parent
        // is neither turned nor scaled.
        const float to = shell::CameraHelper::Left().x + kClosedX -
                         (rest != nullptr ? rest->transform().Position().x : 0.0f);
        const engine::Handle<engine::GameObject> handle(holder);
        _panelAnimation = engine::MakeSequence();
        // The move and the turn both start at 0, each with its own length, and the holder is
        // hidden at a time of its own.
        _panelAnimation.Append(engine::LocalMoveXTween(*holder, to, kCloseMoveSeconds))
            .Insert(0.0f, engine::RotateTween(*holder, kTiltDegrees, kCloseTurnSeconds))
            .InsertCallback(kCloseHideSeconds, [handle] {
                if (engine::GameObject* found = handle.Get()) found->SetActive(false);
            });
    }
    // Turns the booster buttons back on whoever asked for the close, so a caller that wants them
    // off must say so afterwards.
    SetBoosters(true, false);
    const auto [board, boosters] = Listeners();
    if (boosters != nullptr) boosters->DecreaseBlockRequests();
    // Only a finger still on the glass: a release already read must not eat the next tap's.
    const bool fingerDown = engine::Input::TouchCount() > 0 &&
                            engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended &&
                            engine::Input::GetTouch(0).phase != engine::TouchPhase::Canceled;
    for (AbstractTapListener* listener : {board, boosters}) {
        if (listener != nullptr && fingerDown) listener->SetWaitFirstUntap(true);
    }
    if (HintManager* hints = HintManager::Instance()) hints->EnableHints();
}

// A mark shows when its setting is off. The settings are read afresh each time and no copy is kept
// here, so the marks cannot drift from them.
void SettingsPanel::ShowMarks() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    if (engine::GameObject* mark = DisabledImageSound.Get())
        mark->SetActive(!settings.IsFxEnabled());
    if (engine::GameObject* mark = DisabledImageMusic.Get())
        mark->SetActive(!settings.IsMusicEnabled());
}

void SettingsPanel::SoundButtonClicked() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    // The setting flips before ShowMarks runs, because ShowMarks reads it back to choose the mark.
    settings.SetFxEnabled(!settings.IsFxEnabled());
    ShowMarks();
}

void SettingsPanel::MusicButtonClicked() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    settings.SetMusicEnabled(!settings.IsMusicEnabled());
    ShowMarks();
}

void SettingsPanel::QuitButtonClicked() {
    // The row closes before the dialog is looked for, so it closes even when there is no quit
    // dialog to show.
    if (_showing) SettingsClicked();
    if (!shell::DialogLibrary::IsFilled(shell::DialogName::QuitDialog)) {
        engine::LogWarning("settings: no quit dialog to show");
        return;
    }
    (void)shell::DialogManager::Instance().ShowDialog(shell::DialogName::QuitDialog);
}

void SettingsPanel::DisableSettings() {
    // An open row is closed first; otherwise it would stay open with its button disabled.
    if (_showing) SettingsClicked();
    _disabled = true;
    if (shell::SpriteButton* button = SettingButton.Get()) button->DisableButton(false);
}

// Allows opening again but does not reopen a row that DisableSettings closed.
void SettingsPanel::EnableSettings() {
    _disabled = false;
    if (shell::SpriteButton* button = SettingButton.Get()) button->EnableButton();
}

void SettingsPanel::DisableBottomPanel() {
    DisableSettings();
    // Must follow DisableSettings: closing an open row turns the booster buttons on, and this
    // turns them off again.
    SetBoosters(false, false);
}

void SettingsPanel::EnableBottomPanel() {
    EnableSettings();
    SetBoosters(true, false);
}

void SettingsPanel::HideBottomPanel() {
    DisableSettings();
    SetBoosters(false, false);
    engine::GameObject* panel = BottomPanel.Get();
    if (panel == nullptr) return;
    // Set before the slide starts, so BottomCorner leaves the panel to the tween.
    if (BottomCorner* corner = panel->GetComponent<BottomCorner>()) corner->Held = true;
    // Each part mirrors its height over the screen's bottom edge, one unit further down.
    const float bottom = shell::CameraHelper::Bottom().y;
    for (engine::GameObject* part : {panel, BoosterBar.Get()}) {
        if (part == nullptr) continue;
        // With the bottom edge at -9, a part at -8.3 goes to -9 - 0.7 - 1 = -10.7. A part that
        // stands higher goes further down, so each clears the edge by its own height plus one.
        const float y = part->transform().Position().y;
        (void)engine::MoveYTween(*part, bottom - (y - bottom) - 1.0f, kHideBottomSeconds);
    }
}

void SettingsPanel::SetBoosters(bool enabled, bool changeColor) const {
    // The callback may be unset; the booster buttons are then left as they are.
    if (SetBoosterButtons) SetBoosterButtons(enabled, changeColor);
}

SettingsPanel& CreateSettingsPanel() {
    engine::GameObject& root = engine::CreateGameObject("SettingsPanel");
    // Kept inactive until every part below is in place, then switched on near the end.
    root.SetActive(false);
    auto& panel = root.AddComponent<SettingsPanel>();
    const engine::Handle<SettingsPanel> self(panel);

    engine::GameObject& dimObject = engine::CreateGameObject("BlackPanel", &root);
    // BlackPanel::Awake switches off the sprite and collider through its handles, so both must be
    // set before the object becomes active.
    dimObject.SetActive(false);
    auto& dim = dimObject.AddComponent<BlackPanel>();
    dim.CurrentBlackwindow = AddSprite(dimObject, shell::dialog_parts::kDimSprite, kDimOrder);
    dim.CurrentCollider = dimObject.AddComponent<engine::BoxCollider2D>();
    dimObject.SetActive(true);

    engine::GameObject& bottom = engine::CreateGameObject("BottomPanel", &root);
    bottom.AddComponent<BottomCorner>();
    panel.BottomPanel = bottom;
    panel.SettingButton =
        RoundButton("SettingButton", bottom, kIconSettings, &SettingsPanel::SettingsClicked, self);

    // A fixed resting place one step to the right of the settings button. The holder under it does
    // the moving, which is why Open can aim at local x 0 wherever the corner stands.
    engine::GameObject& rest = engine::CreateGameObject("SettingsButtonsRest", &bottom);
    rest.transform().SetLocalPosition({kButtonStep, 0, 0});
    engine::GameObject& holder = engine::CreateGameObject("SettingsButtonsHolder", &rest);
    panel.SettingsButtonsHolder = holder;
    struct Slot {
        std::string_view name;
        std::string_view icon;
        void (SettingsPanel::*handler)();
    };
    constexpr std::array<Slot, 3> kSlots{{{"Sound", kIconSound, &SettingsPanel::SoundButtonClicked},
                                          {"Music", kIconMusic, &SettingsPanel::MusicButtonClicked},
                                          {"Quit", kIconQuit, &SettingsPanel::QuitButtonClicked}}};
    std::array<engine::GameObject*, 3> buttons{};
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        engine::GameObject& slot =
            engine::CreateGameObject(std::string(kSlots[i].name) + "Slot", &holder);
        // The slots stand at 0, 1.15 and 2.3 and stay put. Each button is a child of its slot, so
        // Open can shift it by its lag and bring it home to local x 0 without knowing its place in
        // the row.
        slot.transform().SetLocalPosition({kButtonStep * static_cast<float>(i), 0, 0});
        buttons[i] =
            &RoundButton(std::string(kSlots[i].name), slot, kSlots[i].icon, kSlots[i].handler, self)
                 .gameObject();
    }
    // The indices follow kSlots: 0 is sound and 1 is music, so reordering the table means changing
    // these lines and the three below.
    panel.DisabledImageSound = Mark(*buttons[0]);
    panel.DisabledImageMusic = Mark(*buttons[1]);
    // The furthest button trails the most as the row swings out.
    panel.SettingsButton1 = *buttons[2];
    panel.SettingsButton2 = *buttons[1];
    panel.SettingsButton3 = *buttons[0];
    // Starts hidden, as Close leaves it; Open makes it active.
    holder.SetActive(false);
    root.SetActive(true);

    // Hands the adapter over to BoardUpward; it holds only a handle, so it does not keep the panel
    // alive.
    BoardUpward::Install<BoardBottomPanel>(std::make_unique<SettingsBottomPanel>(self));
    return panel;
}

}  // namespace board
