#pragma once
#include "engine/core/component.h"

namespace app {

// Lives for the whole run on the persistent object "FocusListener". When the app goes to the
// background (minimised, focus lost) it saves the lives backup, closes the database (the next
// query opens it again) and saves the preferences; on quit it closes the database. A failure on
// the way is logged and the game goes on.
class FocusListener final : public engine::Component {
public:
    static constexpr const char* kObjectName = "FocusListener";
    // Makes the persistent object with this component.
    static void Create();

    // Pause and resume events so far, and the game time of the last resume; nothing reads them.
    static inline int FocusCounter = 0;
    static inline float LastTimeFocused = 0;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void FocusStep(bool paused);
};

}  // namespace app
