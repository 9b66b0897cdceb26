#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"

namespace engine {
class TextLabel;
}

namespace shell {

// A pop-up text: every time its object is activated it springs up from a tenth of its size at
// the origin, floats one unit up over two seconds, fades out from 2.5 s and switches itself off
// at 3 s. Activated again while playing, it starts over.
class FadingAndFloatingText final : public engine::Component {
public:
    static constexpr float kStartScale = 0.1f;
    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kRise = 1.0f;
    static constexpr float kRiseSeconds = 2.0f;
    static constexpr float kFadeAt = 2.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kShadowAlpha = 0.5882353f;

    void OnEnable() override { Play(); }
    void OnDisable() override;
    void SetPosition(engine::Vec3 origin) { _origin = origin; }
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }

    engine::Handle<engine::TextLabel> TextItSelf;
    engine::Handle<engine::TextLabel> Shadow;

private:
    void Play();

    engine::Vec3 _origin;
    engine::Sequence _sequence;
};

}  // namespace shell
