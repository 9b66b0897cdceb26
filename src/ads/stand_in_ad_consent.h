#pragma once
#include <optional>
#include <string>

#include "ads/ad_network.h"

namespace ads {

// The answers a stand-in consent step gives.
struct StandInAdConsentSwitches {
    std::optional<std::string> updateError;
    bool formRequired = false;
    std::optional<std::string> formError;
    bool canRequestAds = true;
};

// A consent step without a form on screen: it answers as its switches say. By default the update
// goes through, no form is required and ads may be requested (no ad leaves the machine).
class StandInAdConsent final : public AdConsent {
public:
    using Switches = StandInAdConsentSwitches;

    explicit StandInAdConsent(Switches switches = {}) : _switches(std::move(switches)) {}

    [[nodiscard]] Switches& Settings() { return _switches; }
    [[nodiscard]] int FormsShown() const { return _formsShown; }
    [[nodiscard]] bool LastUnderAgeTag() const { return _lastUnderAgeTag; }

    void Connect(AdPost post) override { _post = std::move(post); }
    void RequestConsentInfoUpdate(
        bool tagForUnderAgeOfConsent,
        std::function<void(std::optional<std::string> error)> done) override;
    [[nodiscard]] bool IsConsentFormRequired() const override { return _switches.formRequired; }
    void LoadAndShowConsentFormIfRequired(
        std::function<void(std::optional<std::string> error)> done) override;
    [[nodiscard]] bool CanRequestAds() const override { return _switches.canRequestAds; }

private:
    Switches _switches;
    AdPost _post;
    int _formsShown = 0;
    bool _lastUnderAgeTag = true;
};

}  // namespace ads
