#include "app/level_flow.h"

#include "board/builder/level_builder.h"
#include "board/level/level_hooks.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "map/map_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

namespace app {
namespace {

using board::LevelBuilder;
using shell::VelmoraSceneManager;

// Lives on the gameplay scene: moves on once the level has ended. The back key belongs to the
// touch router (see level_dialogs.h).
class LevelFlow final : public engine::Component {
public:
    void LevelEnded(bool won) {
        if (_leaving) return;
        _leaving = true;
        const int levelNo = LevelBuilder::CurrentLevelNo();
        engine::LogInfo("level ", levelNo, won ? " won; on to the next" : " lost; once more");
        if (won) {
            StartLevel(levelNo + 1, LevelBuilder::LevelStart_Map);
        } else {
            StartLevel(levelNo, LevelBuilder::LevelStart_TryAgain);
        }
    }

private:
    bool _leaving = false;  // one way out per level
};

}  // namespace

void ConnectLevelFlow(std::function<void(bool won)> levelEnded) {
    auto& flow = engine::CreateGameObject("LevelFlow").AddComponent<LevelFlow>();
    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.LevelEnded = [handle = engine::Handle<LevelFlow>(flow),
                        levelEnded = std::move(levelEnded)](bool won) {
        if (levelEnded) levelEnded(won);
        if (LevelFlow* flow = handle.Get()) flow->LevelEnded(won);
    };
    hooks.TakeMapRoad = [](int levelNo) {
        engine::LogWarning("level ", levelNo, " cannot be played; to the map road");
        const shell::Scenes road = VelmoraSceneManager::MapRoad();
        if (road == shell::Scenes::Map) map::MapManager::TellLevelNotReady(levelNo);
        VelmoraSceneManager::Load(road);
    };
}

void StartLevel(int levelNo, std::string_view startType) {
    LevelBuilder::SetCurrentLevelNo(levelNo);
    LevelBuilder::SetLevelStartType(startType);
    VelmoraSceneManager::Load(shell::Scenes::GamePlay);
}

}  // namespace app
