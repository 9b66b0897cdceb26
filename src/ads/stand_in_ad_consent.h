#pragma once
#include "ads/ad_network.h"
#include "ads/stand_in_ad_presenter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ads {

// The answers a stand-in consent step gives.
struct StandInAdConsentSwitches {
    std::optional<std::string> updateError;
    bool formRequired = false;
    std::optional<std::string> formError;
    bool canRequestAds = true;
};

// A consent step that answers as its switches say. By default the update goes through, no form
// is required and ads may be requested (no ad leaves the machine). With a presenter a required
// form is drawn and the player's answer decides whether ads may be requested.
class StandInAdConsent final : public AdConsent {
public:
    using Switches = StandInAdConsentSwitches;

    explicit StandInAdConsent(Switches switches = {}) : _switches(std::move(switches)) {}

    [[nodiscard]] Switches& Settings() { return _switches; }
    // `answered` hears the player's answer, once the form has been answered.
    void SetPresenter(std::shared_ptr<StandInAdPresenter> presenter,
                      std::function<void(bool allowed)> answered = {}) {
        _presenter = std::move(presenter);
        _answered = std::move(answered);
    }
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
    std::shared_ptr<StandInAdPresenter> _presenter;
    std::function<void(bool allowed)> _answered;
    int _formsShown = 0;
    bool _lastUnderAgeTag = true;
};

}  // namespace ads
