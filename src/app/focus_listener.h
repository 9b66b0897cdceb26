#pragma once
#include "engine/core/component.h"

namespace app {

// Lives for the whole run on the persistent object "FocusListener": when the app goes to the
// background it saves the lives backup and closes the database (the next query opens it again);
// on quit it closes the database.
class FocusListener final : public engine::Component {
public:
    static constexpr const char* kObjectName = "FocusListener";
    // Makes the persistent object with this component.
    static void Create();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace app
