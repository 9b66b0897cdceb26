#include "app/audio_start.h"

#include "persistence/player/user_settings.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "persistence/upward/persistence_upward.h"
#include "shell/audio/audio_manager.h"

#include <memory>

namespace app {
namespace {

// The player's lives and switches reach the shell's audio manager.
class AudioManagerPlayerAudio final : public persistence::PlayerAudio {
public:
    void PlayLifeFillSound() override {
        shell::AudioManager::Play(shell::AudioTag::UiLifeFill, shell::PlayMode::Frame);
    }
    void SetMusicEnabled(bool on) override { shell::AudioManager::SetMusicEnabled(on); }
    void SetFxEnabled(bool on) override { shell::AudioManager::SetFxEnabled(on); }
};

}  // namespace

void StartAudio() {
    using persistence::UserSettings;
    UserSettings& settings = UserSettings::Instance();
    persistence::SimpleDbPropertyDao& properties = persistence::SimpleDbPropertyDao::Instance();
    // A missing switch reads as off: without this a first start would be silent for good.
    if (!properties.FindValueByKey(UserSettings::kFxEnabledKey)) settings.SetFxEnabled(true);
    if (!properties.FindValueByKey(UserSettings::kMusicEnabledKey)) settings.SetMusicEnabled(true);

    persistence::PersistenceUpward::Install<persistence::PlayerAudio>(
        std::make_unique<AudioManagerPlayerAudio>());
    (void)shell::AudioManager::Create();
}

}  // namespace app
