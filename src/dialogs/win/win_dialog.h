#pragma once
#include "board/core/goal.h"
#include "dialogs/color_tag_text.h"
#include "dialogs/win/win_rules.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace board {
class Level;
}

namespace shell {
class StarSlider;
class TextWaveScale;
}  // namespace shell

namespace dialogs {

// What the dialog reads of the won level.
struct WonLevel {
    int levelNo = 0;
    int score = 0;
    std::vector<int> stars;  // the score thresholds, ascending
    int movesLeftBeforeWin = 0;
    std::vector<board::Goal> goals;
};

// Shown when a level is won: it stores the result, pops the earned stars in one by one and
// offers coins, more of them for a video. It leads to the map, or straight to level 2 after the
// very first win.
class WinDialog final : public shell::SimpleDialog {
public:
    static constexpr int kStarCount = 3;
    static constexpr int kGoalSlotCount = 4;
    static constexpr float kSpedUpTimeScale = 50.0f;
    // Every goal of a won level shows it.
    static constexpr std::string_view CheckSprite = shell::dialog_parts::kCheckSprite;

    // Scene-set parts.
    engine::Handle<engine::TextLabel> TitleLabel;
    std::unique_ptr<ColorTagLine> ScoreText;
    std::array<engine::Handle<engine::GameObject>, kStarCount> Stars;
    std::array<engine::Handle<engine::GameObject>, kStarCount> StarParticles;
    // A glint on each star that sweeps across it once the stars are in.
    std::array<engine::Handle<engine::SpriteRenderer>, kStarCount> StarShines;
    std::array<engine::Handle<shell::StarSlider>, kStarCount> StarSliders;
    engine::Handle<shell::TextWaveScale> TitleWave;
    std::array<engine::Handle<engine::GameObject>, kGoalSlotCount> Goals;
    std::array<engine::Handle<engine::SpriteRenderer>, kGoalSlotCount> GoalIcons;
    std::array<engine::Handle<engine::SpriteRenderer>, kGoalSlotCount> StatusIcons;

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    // The title waves in once the dialog has landed.
    void PlayedIn() override;
    void OnDialogClosed() override;
    void OnDestroy() override;

    // Called by the level right after it has shown the dialog.
    void Win(board::Level& level);
    void Win(const WonLevel& level);
    void PrepareGoals(std::span<const board::Goal> goals);

    void ContinueButton();
    void VideoClaimButton();

    [[nodiscard]] const WinRecord& Record() const { return _record; }
    [[nodiscard]] bool CoinsGranted() const { return _coinsGranted; }
    [[nodiscard]] bool IsStarSequenceRunning() const { return winSequence.IsActive(); }
    [[nodiscard]] float StarSequenceTimeScale() const { return _timeScale; }

private:
    void GrantCoins(int coins);
    void SpeedUpStarSequence();
    void PlayStarSequence(int stars);
    [[nodiscard]] engine::Sequence StarPop(int index);
    void StartShines();

    int _levelNo = 0;
    WinRecord _record;
    bool _won = false;
    bool _coinsGranted = false;
    float _timeScale = 1.0f;
    engine::Sequence winSequence;  // none once finished
    std::vector<engine::Sequence> sequences;
};

}  // namespace dialogs
