#include "app/scene_setup.h"

#include "ads/enable_banner_show.h"
#include "app/level_dialogs.h"
#include "app/level_flow.h"
#include "app/start_scene_controller.h"
#include "board/builder/level_builder.h"
#include "board/collect/collect_manager.h"
#include "board/core/fall_manager.h"
#include "board/core/hint_manager.h"
#include "board/scene/game_play_scene.h"
#include "board/score/score_manager.h"
#include "board/settings/black_panel.h"
#include "board/settings/settings_panel.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "items/effects/board_effects_player.h"
#include "items/effects/particle_pool.h"
#include "items/kinds/item_kinds.h"
#include "map/map_manager.h"
#include "map/scene/map_scene.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/scene_reset_list.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "tutorials/game_play_panels.h"
#include "tutorials/prelevel_tutorial.h"

namespace app {
namespace {

static_assert(shell::GetSceneName(shell::Scenes::GamePlay) == board::kGamePlayScene);

void RegisterSceneResets() {
    using shell::SceneResetList;
    // In this order: the board's managers, then the dialogs, then the panels.
    SceneResetList::Set({
        SceneResetList::ResetSelfOf<items::ParticlePool>("particle pool"),
        SceneResetList::ResetSelfOf<board::ScoreManager>("score manager"),
        SceneResetList::ResetSelfOf<board::FallManager>("fall manager"),
        // ClearAll, not ResetSelf: the load may be asked from inside the manager (a dialog's
        // close action), which must not be freed under its own call; a close that cleared
        // everything touches nothing after its action.
        {"dialog manager", [](shell::Scenes) { shell::DialogManager::Instance().ClearAll(); }},
        SceneResetList::ResetSelfOf<board::HintManager>("hint manager"),
        SceneResetList::ResetSelfOf<board::BlackPanel>("black panel"),
        SceneResetList::ResetSelfOf<board::SettingsPanel>("settings panel"),
        SceneResetList::ResetSelfOf<board::CollectManager>("collect manager"),
        {"level builder flags",
         [](shell::Scenes target) {
             board::LevelBuilder::SetBackgroundAssetsLoaded(false);
             if (target != shell::Scenes::GamePlay) {
                 board::LevelBuilder::SetShouldRemoveBackgroundImagesOnDestroy(true);
             }
         }},
    });
    // A dialog coming up stops the board's hint shine behind it.
    shell::DialogManager::SetOnDialogShow([] {
        if (board::HintManager* hints = board::HintManager::Instance()) hints->StopHintAnimations();
    });
    // The builder reports ready on its failure road too (no board: ready, then the map road).
    shell::VelmoraSceneManager::SetReadyCheck(
        shell::Scenes::GamePlay, [] { return board::LevelBuilder::BackgroundAssetsLoaded(); });
    shell::VelmoraSceneManager::SetReadyCheck(shell::Scenes::Map, [] {
        const map::MapManager* manager = map::MapManager::Instance();
        return manager != nullptr && manager->IsMapReady();
    });
}

}  // namespace

void RegisterScenes(engine::Engine& engine, const Options& options, GameplaySceneExtras extras) {
    if (options.level) board::LevelBuilder::SetCurrentLevelNo(*options.level);
    items::RegisterAllItemKinds();
    RegisterSceneResets();
    engine.RegisterScene(std::string(kInitialScene), [] {
        engine::CreateGameObject("InitialSceneController").AddComponent<InitialSceneController>();
    });
    engine.RegisterScene(std::string(kStartScene), [] {
        engine::CreateGameObject("StartSceneController").AddComponent<StartSceneController>();
    });
    engine.RegisterScene(std::string(shell::kMapSceneName), [] {
        map::BuildMapScene({.StartLevel = [](int levelNo) {
            if (dialogs::PrelevelDialog* dialog = dialogs::ShowPrelevelDialog(levelNo))
                (void)tutorials::ShowPrelevelTutorialIfDue(*dialog);
        }});
        // The map carries the banner, a moment after it opens.
        engine::CreateGameObject("EnableBannerShow")
            .AddComponent<ads::EnableBannerShow>(/*delayShow=*/true);
        ConnectQuitDialog();
    });
    engine.RegisterScene(std::string(board::kGamePlayScene), [extras = std::move(extras)] {
        if (extras.sceneBuilding) extras.sceneBuilding();
        engine::GameObject& topPanel = board::BuildGamePlayScene(
            extras.withoutEffects ? nullptr : std::make_unique<items::BoardEffectsPlayer>());
        items::CreateParticlePool();
        ConnectLevelFlow(extras.levelEnded);
        tutorials::BuildGamePlayPanels(topPanel);
        ConnectLevelDialogs();
    });
}

void StartRun(engine::Engine& engine, const Options& options) {
    if (!options.level) {
        (void)engine.LoadScene(kInitialScene);
        return;
    }
    // Straight in: no start flow and no loading screen to wait for.
    BringUpRunServices();
    board::LevelBuilder::SetLevelStartType(board::LevelBuilder::LevelStart_Auto);
    shell::VelmoraSceneManager::LoadSync(shell::Scenes::GamePlay);
}

}  // namespace app
