#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// The persistent holder of the dialog templates and of the dim behind the dialogs: one
// full-screen sprite whose tint fades in and out. A template not built yet is none; showing it
// is the caller's error to report.
class DialogLibrary final : public engine::Component, public engine::LiveInstance<DialogLibrary> {
public:
    static constexpr std::string_view kObjectName = "DialogLibrary";
    static constexpr std::string_view kDimSprite = "sprites/ui/dim.svg";
    static constexpr float kDarkAlpha = 0.8f;
    static constexpr float kLighterAlpha = 0.2f;
    static constexpr float kHideSeconds = 0.35f;
    // The dim draws on the UI layer above the heads-up display; dialogs draw above it.
    static constexpr int kDimSortingOrder = 900;

    // Makes the persistent library with its dim and the templates the shell builds itself.
    static DialogLibrary& Create();

    void Awake() override;
    void OnDestroy() override;
    // Keeps the dim over the whole view while it shows.
    void LateUpdate() override;

    void ShowDialogBackground(bool lighter, float duration, float delay);
    void ShowDialogBackgroundFast();
    void HideDialogBackground();
    [[nodiscard]] bool IsBackgroundActive() const { return _isBackgroundActive; }

    engine::Handle<engine::SpriteRenderer> DialogBackground;

    // Templates live for the program; none until their dialogs are built.
    const engine::Prefab* BuyCoinsDialog = nullptr;
    const engine::Prefab* PurchaseSuccessDialog = nullptr;
    const engine::Prefab* PurchaseFailedDialog = nullptr;
    const engine::Prefab* PurchaseRetryCompletedDialog = nullptr;
    std::vector<const engine::Prefab*> EgoDialogs;
    const engine::Prefab* GoalsBannerDialog = nullptr;
    const engine::Prefab* GenericMessageDialog = nullptr;
    const engine::Prefab* LostDialog = nullptr;
    const engine::Prefab* NoConnectionDialog = nullptr;
    const engine::Prefab* NoVideoDialog = nullptr;
    const engine::Prefab* NoLivesLeftDialog = nullptr;
    const engine::Prefab* NoLivesLeftGamePlayDialog = nullptr;
    const engine::Prefab* BuyResourcesDialog = nullptr;
    const engine::Prefab* PaintBrushDialog = nullptr;
    const engine::Prefab* PrelevelDialog = nullptr;
    const engine::Prefab* QuitDialog = nullptr;
    const engine::Prefab* SupportFailedDialog = nullptr;
    const engine::Prefab* SupportSuccessDialog = nullptr;
    const engine::Prefab* WinDialog = nullptr;
    const engine::Prefab* BoosterUnlockedDialog = nullptr;
    const engine::Prefab* PlimChestDialog = nullptr;
    const engine::Prefab* StarChestDialog = nullptr;
    const engine::Prefab* MoreLevelsDialog = nullptr;
    const engine::Prefab* ChestInfoDialog = nullptr;
    const engine::Prefab* StarChestInfoDialog = nullptr;
    const engine::Prefab* RateUsDialog = nullptr;
    const engine::Prefab* SettingsDialog = nullptr;
    const engine::Prefab* NewLevelsDialog = nullptr;
    const engine::Prefab* AchievementDialog = nullptr;
    const engine::Prefab* DailyLoginDialog = nullptr;
    const engine::Prefab* TurntableDialog = nullptr;

    // Opens the level chest, or the star chest when `star`, with the opener's callbacks (the star
    // chest runs no onComplete). The dialogs set it; the map, which cannot see them, calls it.
    std::function<void(bool star, std::function<void()> onChestClaimed,
                       std::function<void()> onComplete)>
        ShowChestDialog;

private:
    void FitBackground();
    void KillFade();

    bool _isBackgroundActive = false;
    engine::Tween _backgroundFadeTween;
};

// Stretches a dimming sprite over the whole view, a little past its edges.
void CoverView(engine::SpriteRenderer& dim);

}  // namespace shell
