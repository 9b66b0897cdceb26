/*
 * Saves the player's state and the preferences when the app pauses or quits. Create puts the
 * listener on an object that survives scene changes; pause and resume both go through FocusStep,
 * while quit has its own path.
 */
#include "app/focus_listener.h"

#include "engine/core/engine.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "persistence/player/player_state.h"

#include <exception>

namespace app {

void FocusListener::Create() {
    engine::GameObject& object = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(object);
    object.AddComponent<FocusListener>();
}

void FocusListener::OnApplicationPause(bool paused) {
    FocusStep(paused);
}

void FocusListener::FocusStep(bool paused) {
    // Counts both directions: a pause and the resume after it add two.
    ++FocusCounter;
    try {
        if (paused) {
            // The backup first: written after the close it would open the database again.
            persistence::SavePlayerStateForPause();
            engine::Preferences::Instance().Save();
        } else {
            LastTimeFocused = static_cast<float>(engine::Time::Now());
        }
    } catch (const std::exception& e) {
        engine::LogError("FocusListener: saving for the ", paused ? "pause" : "resume",
                         " failed: ", e.what(), "; the game goes on");
    } catch (...) {
        // Reached by a thrown value that is not a std::exception, which has no message to log.
        engine::LogError("FocusListener: saving for the ", paused ? "pause" : "resume",
                         " failed; the game goes on");
    }
}

void FocusListener::OnApplicationQuit() {
    persistence::ClosePlayerStateForQuit();
    engine::Preferences::Instance().Save();
}

}  // namespace app
