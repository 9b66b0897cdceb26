#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// The dialog templates by name, in the order the game lists them. EgoDialogs is an array (one
// template per extra-moves offer); the others are one template each.
enum class DialogName : std::uint8_t {
    BuyCoinsDialog,
    PurchaseSuccessDialog,
    PurchaseFailedDialog,
    PurchaseRetryCompletedDialog,
    EgoDialogs,
    GoalsBannerDialog,
    GenericMessageDialog,
    LostDialog,
    NoConnectionDialog,
    NoVideoDialog,
    NoLivesLeftDialog,
    NoLivesLeftGamePlayDialog,
    BuyResourcesDialog,
    PaintBrushDialog,
    PrelevelDialog,
    QuitDialog,
    SupportFailedDialog,
    SupportSuccessDialog,
    WinDialog,
    BoosterUnlockedDialog,
    PlimChestDialog,
    StarChestDialog,
    MoreLevelsDialog,
    ChestInfoDialog,
    StarChestInfoDialog,
    RateUsDialog,
    SettingsDialog,
    NewLevelsDialog,
    AchievementDialog,
    DailyLoginDialog,
    TurntableDialog,
    // Ours: the support form has no template of its own in the list above.
    SupportDialog,
};
inline constexpr std::size_t kDialogNameCount = 32;
static_assert(static_cast<std::size_t>(DialogName::SupportDialog) + 1 == kDialogNameCount);
// The names as the logs spell them, in enum order.
inline constexpr std::array<std::string_view, kDialogNameCount> kDialogNameTexts{
    "BuyCoinsDialog",
    "PurchaseSuccessDialog",
    "PurchaseFailedDialog",
    "PurchaseRetryCompletedDialog",
    "EgoDialogs",
    "GoalsBannerDialog",
    "GenericMessageDialog",
    "LostDialog",
    "NoConnectionDialog",
    "NoVideoDialog",
    "NoLivesLeftDialog",
    "NoLivesLeftGamePlayDialog",
    "BuyResourcesDialog",
    "PaintBrushDialog",
    "PrelevelDialog",
    "QuitDialog",
    "SupportFailedDialog",
    "SupportSuccessDialog",
    "WinDialog",
    "BoosterUnlockedDialog",
    "PlimChestDialog",
    "StarChestDialog",
    "MoreLevelsDialog",
    "ChestInfoDialog",
    "StarChestInfoDialog",
    "RateUsDialog",
    "SettingsDialog",
    "NewLevelsDialog",
    "AchievementDialog",
    "DailyLoginDialog",
    "TurntableDialog",
    "SupportDialog",
};
[[nodiscard]] constexpr std::string_view NameOf(DialogName name) {
    return kDialogNameTexts[static_cast<std::size_t>(name)];
}
static_assert(NameOf(DialogName::SupportDialog) == "SupportDialog");

// A message that needs no code of its own: the generic message dialog with these texts
// (localization keys).
struct DialogMessage {
    std::string_view titleKey;
    std::string_view messageKey;
};

// One row of the template table, filled by one of its three members. Each dialog's own file
// registers its row while the program starts, e.g.
//     [[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
//         shell::DialogName::LostDialog, {.single = LostDialogTemplate});
struct DialogRow {
    const engine::Prefab& (*single)() = nullptr;
    // An array row's template of `index`; none past its end.
    const engine::Prefab* (*array)(std::size_t index) = nullptr;
    // A dialog with no code of its own.
    std::optional<DialogMessage> message;
};

// The persistent holder of the dialog templates and of the dim behind the dialogs: one
// full-screen sprite whose tint fades in and out. A row no dialog fills is none; showing it is
// the caller's error to report.
class DialogLibrary final : public engine::Component, public engine::LiveInstance<DialogLibrary> {
public:
    static constexpr std::string_view kObjectName = "DialogLibrary";
    static constexpr float kDarkAlpha = 0.8f;
    static constexpr float kLighterAlpha = 0.2f;
    static constexpr float kHideSeconds = 0.35f;
    // The dim draws on the UI layer above the heads-up display; dialogs draw above it.
    static constexpr int kDimSortingOrder = 900;

    // Makes the persistent library with its dim.
    static DialogLibrary& Create();
    // The live library, made first when there is none.
    static DialogLibrary& Ensure();

    void Awake() override;
    void OnDestroy() override;
    // Keeps the dim over the whole view while it shows.
    void LateUpdate() override;

    void ShowDialogBackground(bool lighter, float duration, float delay);
    void ShowDialogBackgroundFast();
    void HideDialogBackground();
    [[nodiscard]] bool IsBackgroundActive() const { return _isBackgroundActive; }

    engine::Handle<engine::SpriteRenderer> DialogBackground;

    // The template of `name` (the `index`-th of an array row such as EgoDialogs): this
    // library's own row when one was set, else the row its dialog registered; none when no
    // dialog fills it or the row is a message.
    [[nodiscard]] const engine::Prefab* Template(DialogName name, std::size_t index = 0) const;
    // The texts of a message row; none for a row with a template of its own.
    [[nodiscard]] const DialogMessage* Message(DialogName name) const;
    // Puts `dialogTemplate` (none: nothing) in this library's row of `name`, over the registered
    // one; an array row takes one template per index.
    void SetTemplate(DialogName name, const engine::Prefab* dialogTemplate);
    void SetTemplates(DialogName name, std::vector<const engine::Prefab*> templates);

    // The program-wide row of `name`, filled once by its dialog's own file while the program
    // starts (see DialogRow). A second row for the same name replaces the first.
    static bool Register(DialogName name, DialogRow row);
    // Several rows of one file at once.
    static bool Register(std::initializer_list<std::pair<DialogName, DialogRow>> rows);
    // Whether the live library, or with none the registered row, has a template or a message
    // for `name`.
    [[nodiscard]] static bool IsFilled(DialogName name);
    // What the registered row holds, with or without a live library.
    [[nodiscard]] static const engine::Prefab* RegisteredTemplate(DialogName name,
                                                                  std::size_t index = 0);
    [[nodiscard]] static const DialogMessage* RegisteredMessage(DialogName name);

private:
    void FitBackground();
    void KillFade();

    bool _isBackgroundActive = false;
    engine::Tween _backgroundFadeTween;
    // Rows set on this library; an empty optional leaves the registered row in force.
    std::array<std::optional<std::vector<const engine::Prefab*>>, kDialogNameCount> _own;
};

// Stretches a dimming sprite over the whole view, a little past its edges.
void CoverView(engine::SpriteRenderer& dim);

}  // namespace shell
