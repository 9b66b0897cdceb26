/*
 * Joins the board to the dialogs and the map. A GameLevelFlow in the board's level-flow slot turns
 * the board's requests into dialogs, hands over the items picked in them, and reports the level's
 * end to an optional callback. When a level can't be played or its win dialog can't be shown,
 * control goes straight to the map road. StartLevel goes the other way, from a level number into
 * the gameplay scene.
 */
#include "app/level_flow.h"

#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "board/win/win_sequence.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/win/win_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "map/map_manager.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace app {
namespace {

using board::LevelBuilder;
using shell::VelmoraSceneManager;

void ShowWinDialog(board::Level& level) {
    (void)shell::DialogLibrary::Ensure();
    auto* dialog = shell::DialogManager::Instance().ShowDialog<dialogs::WinDialog>(
        shell::DialogName::WinDialog);
    // Nothing else here would lead on from the won level, so the map road stands in for the
    // dialog.
    if (dialog == nullptr) {
        engine::LogError("level ", level.LevelNo, " won but no win dialog could be shown");
        VelmoraSceneManager::Load(VelmoraSceneManager::MapRoad());
        return;
    }
    dialog->Win(level);
}

// The game's level flow: the win, extra-moves, lost and goals-banner dialogs, and the way back
// to the map.
class GameLevelFlow final : public board::WinSequenceLevelFlow {
public:
    explicit GameLevelFlow(std::function<void(bool won)> levelEnded)
        : _levelEnded(std::move(levelEnded)) {}

    void ShowWinDialog(board::Level& level) override {
        // Told before the dialog is tried, so the listener has the win even when the map is loaded
        // instead.
        if (_levelEnded) _levelEnded(true);
        // Qualified on purpose: the bare name would find this member and recurse without end.
        app::ShowWinDialog(level);
    }
    void ShowExtraMovesOffer(board::Level& level, int dialogNo, int offerIndex) override {
        dialogs::ShowExtraMovesOffer(level, dialogNo, offerIndex);
    }
    void ShowLostDialog(board::Level& level) override { dialogs::ShowLostDialog(level); }
    // A win always has its dialog here, which leads on; a loss is heard from the lost dialog,
    // which does.
    void LevelEnded(bool won) override {
        engine::LogInfo("level ", LevelBuilder::CurrentLevelNo(), won ? " won" : " lost");
        if (_levelEnded) _levelEnded(won);
    }
    void ShowGoalsBanner(const std::vector<board::Goal>& goals,
                         std::function<void()> closed) override {
        dialogs::ShowGoalsBanner(goals, std::move(closed));
    }
    std::vector<board::ItemType> TakePreLevelSelectedItems() override {
        // Takes the list and leaves an empty one behind, so items picked for one level aren't
        // handed out again at the next.
        return std::exchange(dialogs::PrelevelDialog::LatestSelectedItems(), {});
    }
    std::vector<board::ItemType> TakeExtraMovesItems() override {
        return std::exchange(dialogs::EgoDialog::EGOItems(), {});
    }
    void TakeMapRoad(int levelNo) override {
        engine::LogWarning("level ", levelNo, " cannot be played; to the map road");
        const shell::Scenes road = VelmoraSceneManager::MapRoad();
        // The map manager is told before the load, and only when the road is the map scene;
        // MapRoad may name another scene.
        if (road == shell::Scenes::Map) map::MapManager::TellLevelNotReady(levelNo);
        VelmoraSceneManager::Load(road);
    }

private:
    std::function<void(bool won)> _levelEnded;
};

}  // namespace

void ConnectLevelFlow(std::function<void(bool won)> levelEnded) {
    // The slot takes ownership of the flow and, with it, the callback: whatever the callback
    // captures must stay valid while the flow is installed.
    board::BoardUpward::Install<board::BoardLevelFlow>(
        std::make_unique<GameLevelFlow>(std::move(levelEnded)));
}

void StartLevel(int levelNo, std::string_view startType) {
    // Number and start type are set before the load, so a scene built during it finds the new
    // values.
    LevelBuilder::SetCurrentLevelNo(levelNo);
    LevelBuilder::SetLevelStartType(startType);
    VelmoraSceneManager::Load(shell::Scenes::GamePlay);
}

}  // namespace app
