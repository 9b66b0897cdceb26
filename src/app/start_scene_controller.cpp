/*
 * Takes a run from its first scene to a level or the map. The initial scene only loads the start
 * scene, whose controller brings up the services in Awake and then picks its path in Start. On a
 * first visit the path is the loading screen, then GameStarter, then StartGame; on a later one it
 * is the title screen. The scene manager's existence is the shared sign that the services are up,
 * which is why it is made last and why the first visit is judged before it exists.
 */
#include "app/start_scene_controller.h"

#include "app/ads_start.h"
#include "app/audio_start.h"
#include "app/focus_listener.h"
#include "app/start_screen.h"
#include "app/storage_notice.h"
#include "board/builder/level_builder.h"
#include "board/core/defined_sorting.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/player_state.h"
#include "persistence/player/user_settings.h"
#include "shell/scenes/loading_screen_displayer.h"
#include "shell/scenes/scenes.h"
#include "shell/scenes/velmora_scene_manager.h"

namespace app {
namespace {
constexpr engine::Color kStartUpColor = engine::Color::FromHex(0x1E2A4A);
}  // namespace

void InitialSceneController::Awake() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // The loading screen's own colour, so the frames before it shows are not black.
    gameObject().engine().GetService<engine::RenderService>().SetClearColor(kStartUpColor);
}

void InitialSceneController::Start() {
    StartRoutine(LoadStartScene());
}

engine::Routine InitialSceneController::LoadStartScene() {
    co_await engine::NextFrame{};
    (void)gameObject().engine().LoadScene(shell::GetSceneName(shell::Scenes::Start));
}

void BringUpRunServices() {
    if (shell::VelmoraSceneManager::Instance() != nullptr) return;
    persistence::DatabaseManager::Instance().Init();
    board::DefinedSortingsExtensions::Init();
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    engine::Localization::SetLanguageOrDefault(settings.GetLanguage());
    engine::Localization::SetCulture(settings.GetCulture());
    FocusListener::Create();
    persistence::ApplyPendingGrantsAndInitialValues();
    StartAudio();
    StartAds();
    // The scene manager is given this overlay, so the overlay has to be made first.
    shell::LoadingScreenDisplayer& overlay = shell::CreateLoadingScreen();
    // After the loading screen, so that it draws over it; a notice already due (a read-only
    // folder is found as the database is made) shows at once.
    StorageNotice::Create();
    (void)shell::VelmoraSceneManager::Create(overlay);
}

// Examples: with no level won, level 1 loads. With level 7 the highest won, the map loads if
// MapRoad() leads there, and otherwise level 8 does.
void StartGame() {
    using board::LevelBuilder;
    const int highestWon = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
    if (highestWon != 0 && shell::VelmoraSceneManager::MapRoad() == shell::Scenes::Map) {
        shell::VelmoraSceneManager::Load(shell::Scenes::Map);
        return;
    }
    LevelBuilder::SetCurrentLevelNo(highestWon + 1);
    LevelBuilder::SetLevelStartType(LevelBuilder::LevelStart_Auto);
    shell::VelmoraSceneManager::Load(shell::Scenes::GamePlay);
}

void StartSceneController::Awake() {
    // This must be read before the next call, which creates the scene manager; read after it,
    // every visit would look like a later one.
    _firstVisit = shell::VelmoraSceneManager::Instance() == nullptr;
    BringUpRunServices();
}

void StartSceneController::Start() {
    if (!_firstVisit) {
        BuildStartScreen();
        return;
    }
    // The instant fade is meant for this first loading screen alone; GameStarter switches it off
    // again after StartGame.
    if (shell::LoadingScreenDisplayer* overlay = shell::LoadingScreenDisplayer::Instance()) {
        overlay->InstantFade = true;
    }
    StartRoutine(ShowLoadingThenStart());
}

engine::Routine StartSceneController::ShowLoadingThenStart() {
    co_await engine::NextFrame{};
    shell::LoadingScreenDisplayer* overlay = shell::LoadingScreenDisplayer::Instance();
    // Without an overlay nothing would call back, so the game is started directly.
    if (overlay == nullptr) {
        StartRoutine(GameStarter());
        co_return;
    }
    // The overlay keeps the callback and may call it when this controller is already gone. The
    // handle then gives null and nothing starts, where a captured this would dangle.
    const engine::Handle<StartSceneController> self(*this);
    overlay->ShowLoading(shell::LoadingType::Initial, [self] {
        if (StartSceneController* controller = self.Get()) {
            controller->StartRoutine(controller->GameStarter());
        }
    });
}

engine::Routine StartSceneController::GameStarter() {
    co_await engine::NextFrame{};
    // A first start's sound switches are already on: StartAudio turns on whichever was never
    // stored, which also covers a first start cut short before this point.
    StartGame();
    if (shell::LoadingScreenDisplayer* overlay = shell::LoadingScreenDisplayer::Instance()) {
        overlay->InstantFade = false;
    }
}

}  // namespace app
