#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <functional>

namespace map {

class LevelButton;
class MapManager;

// Plays what the map has to show once its page is ready, with the map's taps off meanwhile. For
// now that is the level button's unlock after a first win; the flow always ends the same way:
// the moved-on flag cleared and taps back on.
class NewMapAnimationController final : public engine::Component {
public:
    static constexpr float kStartSeconds = 0.5f;
    static constexpr float kUnlockSeconds = 0.85f;

    void StartAnimationFlow();
    [[nodiscard]] bool AnimationFlowInProgress() const { return _inProgress; }

    engine::Handle<MapManager> CurrentMapManager;
    engine::Handle<LevelButton> CurrentLevelButton;
    std::function<void()> OnAnimationCompleted;

private:
    engine::Routine Flow();
    void EndFlow();

    bool _inProgress = false;
};

}  // namespace map
