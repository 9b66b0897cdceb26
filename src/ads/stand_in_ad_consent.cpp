/*
 * Plays the consent step from its switches and sends each answer through the connected post. A
 * required form goes to the presenter if there is one, and the player's choice is written back
 * into the switches that CanRequestAds reads.
 */
#include "ads/stand_in_ad_consent.h"

#include <utility>

namespace ads {

void StandInAdConsent::RequestConsentInfoUpdate(
    bool tagForUnderAgeOfConsent, std::function<void(std::optional<std::string> error)> done) {
    _lastUnderAgeTag = tagForUnderAgeOfConsent;
    if (!_post || !done) return;
    _post(0.0f, [done = std::move(done), error = _switches.updateError] { done(error); });
}

void StandInAdConsent::LoadAndShowConsentFormIfRequired(
    std::function<void(std::optional<std::string> error)> done) {
    // Counted even when the form then fails with formError or has no presenter to draw it.
    if (_switches.formRequired) ++_formsShown;
    if (!_post || !done) return;
    if (_switches.formRequired && !_switches.formError && _presenter) {
        // The copied post drops the answer once the control, which owns this, is gone.
        _presenter->PresentConsent([post = _post, this, done = std::move(done)](bool allowed) {
            post(0.0f, [this, done, allowed] {
                // The switches change before the callbacks run, so CanRequestAds already gives the
                // new answer inside them.
                _switches.canRequestAds = allowed;
                _switches.formRequired = false;
                if (_answered) _answered(allowed);
                done(std::nullopt);
            });
        });
        return;
    }
    std::optional<std::string> error =
        _switches.formRequired ? _switches.formError : std::optional<std::string>{};
    _post(0.0f, [done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace ads
