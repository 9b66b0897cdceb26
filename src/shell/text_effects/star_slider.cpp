/*
 * Runs a repeating shine as a routine that SetCanPlay starts and stops. Each frame Sweeps lowers
 * _shineLocation, and Write passes it on while it is over the star. Both _shineLocation and
 * _started outlive a stop, so a later start carries on from the same place.
 */
#include "shell/text_effects/star_slider.h"

#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/time/time.h"

namespace shell {

void StarSlider::SetCanPlay(bool canPlay) {
    // Without this a repeated true would start a second routine beside the first.
    if (canPlay == _canPlay) return;
    _canPlay = canPlay;
    if (canPlay) {
        _routine = StartRoutine(Sweeps());
    } else {
        StopRoutine(_routine);
        ShowBand(false);
    }
}

engine::Routine StarSlider::Sweeps() {
    if (!_started) {
        // Set before the wait, so a stop during the delay does not bring it back.
        _started = true;
        co_await engine::WaitSeconds{static_cast<float>(Order) * kOrderDelaySeconds};
    }
    while (true) {
        co_await engine::NextFrame{};
        _shineLocation -= kSweepPerSecond * engine::Time::DeltaTime();
        if (_shineLocation < kSweepEnd) {
            _shineLocation = kSweepStart;
            co_await engine::WaitSeconds{kRestSeconds};
            continue;
        }
        // At 3 a second the visible part, 1 to -0.1, lasts about 0.37 s; the way on to -5 takes
        // about 1.63 s unseen.
        const bool over = _shineLocation >= kShownFrom && _shineLocation <= kSweepStart;
        if (over) Write(_shineLocation);
        ShowBand(over);
    }
}

void StarSlider::Write(float location) {
    _written = location;
    engine::SpriteRenderer* star =
        Star ? Star.Get() : gameObject().GetComponent<engine::SpriteRenderer>();
    if (star != nullptr) {
        if (engine::Material* material = engine::Materials::Instance().Get(star->SharedMaterial());
            material != nullptr && star->SharedMaterial() != engine::MaterialId::Default) {
            material->SetFloat(kShineLocation, location);
        }
    }
    if (engine::SpriteRenderer* band = Band.Get()) {
        engine::Vec3 at = band->transform().LocalPosition();
        // Place 1 maps to +BandHalfWidth, 0.5 to the centre and 0 to -BandHalfWidth.
        at.x = at.y = (location * 2.0f - 1.0f) * BandHalfWidth;
        band->transform().SetLocalPosition(at);
    }
}

void StarSlider::ShowBand(bool show) {
    if (engine::SpriteRenderer* band = Band.Get(); band != nullptr && band->Enabled() != show)
        band->SetEnabled(show);
}

}  // namespace shell
