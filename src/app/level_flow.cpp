#include "app/level_flow.h"

#include "board/builder/level_builder.h"
#include "board/level/level.h"
#include "board/level/level_hooks.h"
#include "dialogs/win/win_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "map/map_manager.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

namespace app {
namespace {

using board::LevelBuilder;
using shell::VelmoraSceneManager;

void ShowWinDialog(board::Level& level) {
    (void)shell::DialogLibrary::Ensure();
    auto* dialog = shell::DialogManager::Instance().ShowDialog<dialogs::WinDialog>(
        shell::DialogName::WinDialog);
    if (dialog == nullptr) {
        engine::LogError("level ", level.LevelNo, " won but no win dialog could be shown");
        VelmoraSceneManager::Load(VelmoraSceneManager::MapRoad());
        return;
    }
    dialog->Win(level);
}

}  // namespace

void ConnectLevelFlow(std::function<void(bool won)> levelEnded) {
    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.ShowWinDialog = [levelEnded](board::Level& level) {
        if (levelEnded) levelEnded(true);
        ShowWinDialog(level);
    };
    // A win always has its dialog here, which leads on; a loss is heard from the lost dialog,
    // which does.
    hooks.LevelEnded = [levelEnded = std::move(levelEnded)](bool won) {
        engine::LogInfo("level ", LevelBuilder::CurrentLevelNo(), won ? " won" : " lost");
        if (levelEnded) levelEnded(won);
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
