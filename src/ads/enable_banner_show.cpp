#include "ads/enable_banner_show.h"

#include "ads/ads_control.h"
#include "engine/util/random.h"

namespace ads {

void EnableBannerShow::OnEnable() {
    if (!needDelayShow) {
        if (AdsControl* control = AdsControl::Instance()) control->ShowBanner();
        return;
    }
    // Only when a banner appears is drawn here, so the game's own draws stay as they were.
    const float delay = engine::LooksRandom().Range(kMinDelaySeconds, kMaxDelaySeconds);
    _wait = StartRoutine(ShowAfter(delay));
}

void EnableBannerShow::OnDisable() {
    if (_wait) StopRoutine(*_wait);
    _wait.reset();
    if (AdsControl* control = AdsControl::Instance()) control->HideBanner();
}

engine::Routine EnableBannerShow::ShowAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    _wait.reset();
    if (AdsControl* control = AdsControl::Instance()) control->ShowBanner();
}

}  // namespace ads
