#pragma once
#include "board/upward/board_upward.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <functional>
#include <utility>

namespace engine {
class GameObject;
}

namespace board {

class Level;

// The level-complete logo shown for a moment before the moves-left bonus. Per scene: the last
// one made answers Instance.
class WinLogoAnimation final : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.5f;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] static WinLogoAnimation* Instance();

    void StartWinLogo(std::function<void()> complete);

    // Set on the scene.
    engine::Handle<engine::GameObject> LogoObj;

private:
    engine::Routine ShowLogo();

    std::function<void()> _complete;
};

// The celebration before the win dialog: the dialogs' dark background, fireworks sounds and
// particles. Per scene, like the logo.
class WinCharsAnimation final : public engine::Component {
public:
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr float kParticlesAfterSeconds = 0.3f;
    static constexpr float kCompleteAfterSeconds = 1.0f;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] static WinCharsAnimation* Instance();

    void StartWinChars(std::function<void()> complete);

    // Set on the scene; hidden until the celebration shows it.
    engine::Handle<engine::GameObject> Particles;

private:
    engine::Routine PlaySounds();
    engine::Routine ShowPictures();

    std::function<void()> _complete;
};

// The win logo, then the moves-left bonus on the top panel; `done` once the board is still.
// Without the scene's parts the bonus runs on its own, or `done` runs at once.
void PlayWinSequence(Level& level, std::function<void()> done);
// The celebration, then `done`; at once without the scene's part.
void PlayWinCelebration(std::function<void()> done);

// The scene's logo and celebration objects.
void CreateWinAnimations();

// A level flow whose win plays the sequence above; the game's and the bot's derive from it.
class WinSequenceLevelFlow : public BoardLevelFlow {
public:
    void PlayWinSequence(Level& level, std::function<void()> done) override {
        board::PlayWinSequence(level, std::move(done));
    }
    void PlayWinCelebration(std::function<void()> done) override {
        board::PlayWinCelebration(std::move(done));
    }
};

}  // namespace board
