#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <optional>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace shell {

// Sweeps a shine across a star: while it may play, `Order` × 0.5 s after it first plays and
// then with a 1 s rest between sweeps, the shine's place runs from 1 down past -5 at 3 a second.
// The place goes to the material's "_ShineLocation" only while it lies over the star, in
// [-0.1, 1]; a Band (a glint over the star), when there is one, slides along the star's diagonal
// with it and shows only then. The sweeps are a routine, so the rests wake the frame loop when
// they end.
class StarSlider final : public engine::Component {
public:
    static constexpr std::string_view kShineLocation = "_ShineLocation";
    static constexpr float kOrderDelaySeconds = 0.5f;
    static constexpr float kRestSeconds = 1.0f;
    static constexpr float kSweepPerSecond = 3.0f;
    static constexpr float kSweepStart = 1.0f;
    static constexpr float kSweepEnd = -5.0f;
    static constexpr float kShownFrom = -0.1f;

    // Starts the sweeps (the first after the order's delay) or stops them where they are.
    void SetCanPlay(bool canPlay);
    [[nodiscard]] bool CanPlay() const { return _canPlay; }
    void SetOrder(int order) { Order = order; }
    [[nodiscard]] float ShineLocation() const { return _shineLocation; }
    // The last place written (to the material and the band); none before the first.
    [[nodiscard]] std::optional<float> WrittenLocation() const { return _written; }

    int Order = 0;
    engine::Handle<engine::SpriteRenderer> Star;  // none: the sprite on this object
    engine::Handle<engine::SpriteRenderer> Band;
    float BandHalfWidth = 0.5f;  // of the star, in the band's parent's units

private:
    engine::Routine Sweeps();
    void Write(float location);
    void ShowBand(bool show);

    bool _canPlay = false;
    bool _started = false;  // the order's delay is waited once
    engine::RoutineId _routine{};
    float _shineLocation = kSweepStart;
    std::optional<float> _written;
};

}  // namespace shell
