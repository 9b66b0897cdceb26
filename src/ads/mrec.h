#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <optional>

namespace engine {
class GameObject;
}

namespace ads {

// Puts the medium rectangle up while its object is enabled, for players past the first levels,
// with a spinning loading image in its place for the first second; disabled, it takes the
// rectangle down and the banner it displaced comes back.
class MREC final : public engine::Component {
public:
    // The rectangle is for players who have won more than this many levels.
    static constexpr int kMinLevelsWon = 9;
    static constexpr float kLoadingSeconds = 1.0f;
    static constexpr float kLoadingDegreesPerSecond = 100.0f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    engine::Handle<engine::GameObject> _loadingObj;  // may be none

private:
    engine::Routine ShowAndHideLoading();

    std::optional<engine::RoutineId> _show;
};

}  // namespace ads
