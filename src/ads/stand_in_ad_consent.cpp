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
    if (_switches.formRequired) ++_formsShown;
    if (!_post || !done) return;
    std::optional<std::string> error =
        _switches.formRequired ? _switches.formError : std::optional<std::string>{};
    _post(0.0f, [done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace ads
