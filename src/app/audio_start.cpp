#include "app/audio_start.h"

#include "app/scenes.h"
#include "board/play/game_play_scene.h"
#include "engine/core/engine.h"
#include "persistence/player_state_hooks.h"
#include "persistence/simple_db_property_dao.h"
#include "persistence/user_settings.h"
#include "shell/audio/audio_manager.h"

namespace app {
namespace {

// Until the scene manager exists, the engine's active scene name says which scene this is.
shell::Scenes CurrentScene() {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return shell::Scenes::None;
    const std::string& name = engine->ActiveSceneName();
    if (name == board::kGamePlayScene) return shell::Scenes::GamePlay;
    if (name == kStartScene) return shell::Scenes::Start;
    return shell::Scenes::None;
}

}  // namespace

void StartAudio() {
    using persistence::UserSettings;
    UserSettings& settings = UserSettings::Instance();
    persistence::SimpleDbPropertyDao& properties = persistence::SimpleDbPropertyDao::Instance();
    // A missing switch reads as off: without this a first start would be silent for good.
    if (!properties.FindValueByKey(UserSettings::kFxEnabledKey)) settings.SetFxEnabled(true);
    if (!properties.FindValueByKey(UserSettings::kMusicEnabledKey)) settings.SetMusicEnabled(true);

    persistence::PlayerStateHooks& hooks = persistence::Hooks();
    hooks.playLifeFillSound = [] {
        shell::AudioManager::Play(shell::AudioTag::UiLifeFill, shell::PlayMode::Frame);
    };
    hooks.setMusicEnabled = [](bool on) { shell::AudioManager::SetMusicEnabled(on); };
    hooks.setFxEnabled = [](bool on) { shell::AudioManager::SetFxEnabled(on); };
    shell::AudioManager::SetCurrentSceneProvider(CurrentScene);
    (void)shell::AudioManager::Create();
}

}  // namespace app
