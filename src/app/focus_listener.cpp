#include "app/focus_listener.h"

#include "engine/core/engine.h"
#include "engine/storage/preferences.h"
#include "persistence/player_state.h"

namespace app {

void FocusListener::Create() {
    engine::GameObject& object = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(object);
    object.AddComponent<FocusListener>();
}

void FocusListener::OnApplicationPause(bool paused) {
    if (!paused) return;
    persistence::SavePlayerStateForPause();
    engine::Preferences::Instance().Save();
}

void FocusListener::OnApplicationQuit() {
    persistence::ClosePlayerStateForQuit();
    engine::Preferences::Instance().Save();
}

}  // namespace app
