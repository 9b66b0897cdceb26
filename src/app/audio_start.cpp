#include "app/audio_start.h"

#include "persistence/player/player_state_hooks.h"
#include "persistence/player/user_settings.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/audio/audio_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

namespace app {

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
    shell::AudioManager::SetCurrentSceneProvider(&shell::VelmoraSceneManager::CurrentScene);
    (void)shell::AudioManager::Create();
}

}  // namespace app
