#pragma once
#include "engine/core/component.h"
#include "engine/routines/routine.h"

#include <optional>

namespace ads {

// Puts the banner up while its object is enabled (at once, or after a short random delay) and
// takes it down when disabled; a banner still waiting for its delay then never shows.
class EnableBannerShow final : public engine::Component {
public:
    static constexpr float kMinDelaySeconds = 1.0f;
    static constexpr float kMaxDelaySeconds = 1.75f;

    explicit EnableBannerShow(bool delayShow = false) : needDelayShow(delayShow) {}

    void OnEnable() override;
    void OnDisable() override;

    bool needDelayShow = false;

private:
    engine::Routine ShowAfter(float seconds);

    std::optional<engine::RoutineId> _wait;
};

}  // namespace ads
