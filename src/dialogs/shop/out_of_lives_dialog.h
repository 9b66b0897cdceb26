#pragma once
#include "engine/core/object.h"
#include "shell/dialogs/simple_dialog.h"

#include <functional>
#include <string>

namespace engine {
class Prefab;
class TextLabel;
}  // namespace engine

namespace dialogs {

// Lives for coins or for a video, with the countdown to the next life. Short of coins it sends
// the player to the coin shop and comes back (the same template) with the same close action.
class OutOfLivesDialog final : public shell::SimpleDialog {
public:
    static constexpr float kRefreshSeconds = 1.0f;

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    void Update() override;
    void OnDialogClosed() override;

    void AddLife();
    void GetVideoFreeLife();
    // Reads the lives now; false once they are full (the countdown ends there).
    bool Refresh();

    std::function<void()> ActionToPerformOnClose;
    bool IsOpenedFromGameplay = false;

    engine::Handle<engine::TextLabel> TitleText;
    engine::Handle<engine::TextLabel> LifeCountText;
    engine::Handle<engine::TextLabel> TimeLeftText;
    engine::Handle<engine::TextLabel> CostText;

    [[nodiscard]] bool CountdownRunning() const { return _counting; }

private:
    bool needsToBuyCoins = false;
    bool refilled = false;
    bool _counting = true;
    float _sinceRefresh = 0.0f;
};

// The map's template and the gameplay one.
[[nodiscard]] const engine::Prefab& NoLivesLeftDialogTemplate();
[[nodiscard]] const engine::Prefab& NoLivesLeftGamePlayDialogTemplate();

// Shows the out-of-lives dialog at once: the gameplay template when `fromGameplay`.
void ShowOutOfLives(bool fromGameplay, std::function<void()> actionOnClose);

}  // namespace dialogs
