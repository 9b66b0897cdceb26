#include "app/level_flow.h"

#include "app/scenes.h"
#include "board/play/game_play_scene.h"
#include "board/builder/level_builder.h"
#include "board/level/level_hooks.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"

namespace app {
namespace {

// Long enough to see the last blast settle before the board is built again.
constexpr float kRestartPauseSeconds = 1.5f;

// Lives on the gameplay scene: restarts the level once it has ended. The back key belongs to the
// touch router (see level_dialogs.h).
class LevelFlow final : public engine::Component {
public:
    void Restart(bool won) {
        if (_restarting) return;
        _restarting = true;
        engine::LogInfo("level ", board::LevelBuilder::CurrentLevelNo(), won ? " won" : " lost",
                        "; starting it again");
        StartRoutine(RestartAfterPause());
    }

private:
    engine::Routine RestartAfterPause() {
        co_await engine::WaitSeconds{kRestartPauseSeconds};
        StartLevel(board::LevelBuilder::CurrentLevelNo());
    }
    bool _restarting = false;
};

}  // namespace

void ConnectLevelFlow(std::function<void(bool won)> levelEnded) {
    auto& flow = engine::CreateGameObject("LevelFlow").AddComponent<LevelFlow>();
    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.LevelEnded = [handle = engine::Handle<LevelFlow>(flow),
                        levelEnded = std::move(levelEnded)](bool won) {
        if (levelEnded) levelEnded(won);
        if (LevelFlow* flow = handle.Get()) flow->Restart(won);
    };
    hooks.TakeMapRoad = [](int levelNo) {
        engine::LogWarning("level ", levelNo, " cannot be played; back to the start screen");
        engine::Engine::Current().LoadScene(kStartScene);
    };
}

void StartLevel(int levelNo) {
    board::LevelBuilder::SetCurrentLevelNo(levelNo);
    engine::Engine::Current().LoadScene(board::kGamePlayScene);
}

}  // namespace app
