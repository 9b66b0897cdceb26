#pragma once
#include "ads/ad_network.h"
#include "ads/ad_reload.h"
#include "ads/ads_settings.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// What a rewarded-video caller may add to its two callbacks.
struct RewardedRequestOptions {
    // When set, no callback of the request runs once this object is gone.
    std::optional<engine::Handle<engine::Object>> requester;
    // Runs once when the request ends without a reward (closed early or failed to show), so a
    // caller that stopped its music on display can start it again.
    std::function<void()> closedWithoutReward;
};

// The one component through which the game shows ads. After the consent step it starts both
// services (the mobile-ads one and the mediation one), keeps a rewarded video, an interstitial
// and a banner of each loaded (plus the mediation medium rectangle and app-open ad), and reloads
// each after it is shown or fails. Every network answer reaches it from its own routines, so
// none arrives once it is gone. The first one created is Instance().
class AdsControl final : public engine::Component, public engine::LiveInstance<AdsControl> {
public:
    static constexpr float kRewardDelaySeconds = 0.25f;
    static constexpr float kFullScreenAdCoolSeconds = 45.0f;
    static constexpr bool kTagForUnderAgeOfConsent = false;
    static constexpr std::string_view kNoVideoTitle = "Tips";
    static constexpr std::string_view kNoVideoMessage = "Video is Loading,Please try it later!";

    struct Backends {
        std::unique_ptr<AdConsent> consent;
        std::unique_ptr<AdNetwork> mobileAds;
        std::unique_ptr<AdNetwork> mediation;
    };

    AdsControl(AdsSettings settings, Backends backends);
    ~AdsControl() override;

    void ShowRewardedAds(std::function<void()> displayAction, std::function<void()> rewardCallback,
                         RewardedRequestOptions options = {});
    [[nodiscard]] bool GetRewardedAdsReady() const;
    void ShowSkipableAds(std::function<void()> displayAction = {},
                         std::function<void()> finishAction = {});
    [[nodiscard]] bool isSkipAdsEnable() const;

    // The banner is asked for until HideBanner; it appears once one has loaded. Only an asked-for
    // banner comes back when the medium rectangle that took its place goes.
    void ShowBanner();
    void HideBanner();
    // Hides the banner; true when the medium rectangle could take its place.
    bool ShowMediumAds();
    void HideMediumAds();
    void ShowMRecAds();
    void HideMRecAds();
    [[nodiscard]] bool IsBannerRequested() const { return _bannerRequested; }
    [[nodiscard]] bool isMRecAdsLoaded() const { return isMRecAdLoaded; }
    // The player's consent let the services start and ads be asked for.
    [[nodiscard]] bool HasAdConsent() const {
        return _servicesStarted && _backends.consent->CanRequestAds();
    }
    // The app-open ad: shown when ready and no full-screen ad is on screen, else asked for.
    void ShowAdIfReady();

    // A full-screen ad the control asked for is on screen.
    [[nodiscard]] bool IsAdsShowing() const { return _isAdsShowing; }
    [[nodiscard]] bool IsFullScreenAdCoolingDown() const { return _FullScreenAdPlaying; }
    [[nodiscard]] int ConsecutiveLoadFailures(AdSlot slot) const;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Service : std::int32_t { MobileAds, Mediation };

    [[nodiscard]] AdNetwork& Network(Service service) const;
    // The member counting that slot's load failures in a row.
    [[nodiscard]] static int AdsControl::*AttemptsOf(AdSlot slot);
    [[nodiscard]] AdPost MakePost();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormDone(const std::optional<std::string>& error);
    void InitializeServices();
    void OnMobileAdsReady(const std::string& status);
    void OnMediationReady();
    void OnAdEvent(Service service, const AdEvent& event);
    void OnFullScreenEvent(AdSlot slot, const AdEvent& event);
    void OnRewardedEvent(Service service, const AdEvent& event);
    void OnInterstitialEvent(Service service, const AdEvent& event);
    void OnBannerEvent(Service service, const AdEvent& event);
    void PutUpBanner();
    void TakeDownBanner();
    void RestoreBanner();
    void OnMRecEvent(const AdEvent& event);
    void OnAppOpenEvent(const AdEvent& event);
    void EndRewardedRequest();
    // Runs `callback` once, unless the rewarded request's requester is gone.
    void RunForRequester(std::function<void()>& callback);
    void ScheduleLoad(AdSlot slot, float seconds);

    engine::Routine Delayed(float seconds, std::function<void()> answer);
    engine::Routine LoadAfter(AdSlot slot, float seconds);
    engine::Routine RewardStep(std::function<void()> reward,
                               std::optional<engine::Handle<engine::Object>> requester);
    engine::Routine CoolDown();

    AdsSettings _settings;
    Backends _backends;

    std::function<void()> onAdDisplay;
    std::function<void()> onAdResult;
    std::function<void()> onSkipAdDisplay;
    std::function<void()> onSkipAdResult;
    RewardedRequestOptions _rewardedOptions;
    bool _rewardEarned = false;  // by the current rewarded request
    bool _rewardedOpen = false;  // the current rewarded request has not ended yet

    bool isMediationBannerLoaded = false;
    bool _bannerRequested = false;  // by ShowBanner, until HideBanner
    bool _mobileAdsBannerCreated = false;
    bool isMRecAdLoaded = false;
    bool _mobileAdsReady = false;
    bool _mediationReady = false;
    bool _servicesStarted = false;
    int retryAttempt = 0;        // mobile-ads rewarded load failures in a row
    int retryIntersAttempt = 0;  // mobile-ads interstitial load failures in a row
    int retryMediationRewardAttempt = 0;
    int retryMediationInterAttempt = 0;
    bool _FullScreenAdPlaying = false;
    bool _isAdsShowing = false;
};

}  // namespace ads
