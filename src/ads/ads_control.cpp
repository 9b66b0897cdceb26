/*
 * Drives ads as a chain of answers: Start asks for consent, consent starts both services, and each
 * service's ready answer schedules its first loads. Later events enter through OnAdEvent, which
 * sorts them by format; full-screen ones end in OnFullScreenEvent, where a close or a failure
 * schedules the next load, so the cycle keeps itself going. Waits are routines of the control, and
 * lambdas given to the backends hold a handle, so a late answer does nothing once the control is
 * gone. Request callbacks sit in members until an event runs them, so one rewarded and one
 * interstitial request are held at a time.
 */
#include "ads/ads_control.h"

#include "ads/stand_in_ad_consent.h"
#include "ads/stand_in_ad_network.h"
#include "engine/routines/routine.h"
#include "engine/util/log.h"
#include "persistence/player/achievement_utils.h"
#include "shell/dialogs/dialog_manager.h"

#include <array>
#include <string>
#include <utility>

namespace ads {
namespace {
// What the diagnosis log says about each slot's ads.
struct SlotLog {
    // A prefix: the network's message is appended to it, as it is for loaded and showFailed.
    std::string_view loadFailed;
    std::string_view loaded;
    // Logged alone, so it has to read as a full line.
    std::string_view closed;
    std::string_view showFailed;
};
// Indexed by the AdSlot value, so the rows must stay in the order of that enum.
constexpr std::array<SlotLog, kAdSlotCount> kSlotLogs{{
    {"interstitial ad failed to load an ad with error : ",
     "Interstitial ad loaded with response : ", "Interstitial Ad full screen content closed.",
     "Interstitial ad failed to open full screen content with error : "},
    {"Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
     "Rewarded Ad full screen content closed.",
     "Rewarded ad failed to open full screen content with error : "},
    // The mediation service's own lines, so that one load reads as one line.
    {"OnInterstitialFailedEvent ", "Mediation interstitial ad loaded: ",
     "Mediation interstitial ad hidden.", "Mediation interstitial ad failed to display: "},
    {"Mediation rewarded ad failed to load: ", "Mediation rewarded ad loaded: ",
     "Mediation rewarded ad hidden.", "Mediation rewarded ad failed to display: "},
}};

// Every slot not named here counts as an interstitial, so a new rewarded slot has to be added to
// the condition.
[[nodiscard]] constexpr AdFormat FormatOf(AdSlot slot) {
    return slot == AdSlot::MobileAdsRewarded || slot == AdSlot::MediationRewarded
               ? AdFormat::Rewarded
               : AdFormat::Interstitial;
}
[[nodiscard]] constexpr bool IsMediation(AdSlot slot) {
    return slot == AdSlot::MediationInterstitial || slot == AdSlot::MediationRewarded;
}

// Runs a stored one-shot callback: it is cleared first, so a callback that asks for another ad
// stores that request's callbacks, not ours.
void RunOnce(std::function<void()>& callback) {
    // The callback is run from a local, so it stays alive even if it stores a new function in the
    // member it came from.
    std::function<void()> run = std::exchange(callback, nullptr);
    if (run) run();
}
}  // namespace

AdsControl::AdsControl(AdsSettings settings, Backends backends)
    : _settings(std::move(settings)), _backends(std::move(backends)) {
    // A backend left null is filled in here, so the rest of the class can dereference all three
    // without a check.
    if (!_backends.consent) _backends.consent = std::make_unique<StandInAdConsent>();
    if (!_backends.mobileAds)
        _backends.mobileAds = std::make_unique<StandInAdNetwork>("mobile-ads");
    if (!_backends.mediation) _backends.mediation = std::make_unique<StandInAdNetwork>("mediation");
    (void)ClaimInstance();

    _backends.consent->Connect(MakePost());
    const engine::Handle<AdsControl> self(*this);
    for (const Service service : {Service::MobileAds, Service::Mediation}) {
        // An AdEvent does not say which network sent it, so each network's report lambda carries
        // its own service.
        Network(service).Connect(MakePost(), [self, service](const AdEvent& event) {
            if (AdsControl* control = self.Get()) control->OnAdEvent(service, event);
        });
    }
}

AdsControl::~AdsControl() = default;

AdNetwork& AdsControl::Network(Service service) const {
    return service == Service::MobileAds ? *_backends.mobileAds : *_backends.mediation;
}

// Gives back which counter belongs to the slot, not its value, so the same lookup serves reading
// in ConsecutiveLoadFailures and changing in OnFullScreenEvent. The last slot is returned after
// the switch, which leaves no path without a result.
int AdsControl::*AdsControl::AttemptsOf(AdSlot slot) {
    switch (slot) {
        case AdSlot::MobileAdsInterstitial:
            return &AdsControl::retryIntersAttempt;
        case AdSlot::MobileAdsRewarded:
            return &AdsControl::retryAttempt;
        case AdSlot::MediationInterstitial:
            return &AdsControl::retryMediationInterAttempt;
        case AdSlot::MediationRewarded:
            break;
    }
    return &AdsControl::retryMediationRewardAttempt;
}

int AdsControl::ConsecutiveLoadFailures(AdSlot slot) const {
    return this->*AttemptsOf(slot);
}

// Turns a backend's answer into a routine of this control. If the control is already gone when the
// backend posts, the answer is dropped.
AdPost AdsControl::MakePost() {
    return [self = engine::Handle<AdsControl>(*this)](float seconds, std::function<void()> answer) {
        if (AdsControl* control = self.Get()) {
            control->StartRoutine(control->Delayed(seconds, std::move(answer)));
        }
    };
}

// The answer is taken by value because the coroutine must own it across the wait; a reference
// could outlive the caller's function.
engine::Routine AdsControl::Delayed(float seconds, std::function<void()> answer) {
    co_await engine::WaitSeconds{seconds};
    if (answer) answer();
}

// --- start-up: consent, then both services

void AdsControl::Start() {
    const engine::Handle<AdsControl> self(*this);
    _backends.consent->RequestConsentInfoUpdate(kTagForUnderAgeOfConsent,
                                                [self](std::optional<std::string> error) {
                                                    if (AdsControl* control = self.Get())
                                                        control->OnConsentInfoUpdated(error);
                                                });
}

// A failed update and a failed form end differently: the first goes on to start the services,
// while the second leaves them unstarted.
void AdsControl::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        // Without an answer the earlier consent stands, so the services still start.
        engine::LogWarning("ads: consent update failed: ", *error);
        InitializeServices();
        return;
    }
    const engine::Handle<AdsControl> self(*this);
    _backends.consent->LoadAndShowConsentFormIfRequired([self](std::optional<std::string> error) {
        if (AdsControl* control = self.Get()) control->OnConsentFormDone(error);
    });
}

void AdsControl::OnConsentFormDone(const std::optional<std::string>& error) {
    if (error) {
        engine::LogWarning("ads: consent form failed: ", *error, "; no ads this run");
        return;
    }
    // A form that finished without an error is not yet permission. When ads may not be requested,
    // _servicesStarted stays false and HasAdConsent() answers false.
    if (_backends.consent->CanRequestAds()) InitializeServices();
}

void AdsControl::InitializeServices() {
    if (_servicesStarted) return;
    // Set before the calls below, so a second pass through consent cannot initialize the services
    // again.
    _servicesStarted = true;
    const engine::Handle<AdsControl> self(*this);
    _backends.mobileAds->Initialize(_settings.mobileAdsAppID, [self](std::string status) {
        if (AdsControl* control = self.Get()) control->OnMobileAdsReady(status);
    });
    // Not waiting for the first service's answer.
    _backends.mediation->Initialize(_settings.mediationSdkKey, [self](std::string /*status*/) {
        if (AdsControl* control = self.Get()) control->OnMediationReady();
    });
}

void AdsControl::OnMobileAdsReady(const std::string& status) {
    // A repeated ready answer must not schedule a second set of loads.
    if (_mobileAdsReady) return;
    _mobileAdsReady = true;
    engine::LogInfo("MobileAds Initialize ", status);
    for (const AdSlot slot : {AdSlot::MobileAdsInterstitial, AdSlot::MobileAdsRewarded})
        ScheduleLoad(slot, ReloadRuleOf(slot).firstLoadSeconds);
    // Means that the banner has been asked for, not that it has loaded. From here on PutUpBanner
    // may show or hide it.
    _mobileAdsBannerCreated = true;
    _backends.mobileAds->Load(AdFormat::Banner, _settings.bannerAdUnitId);
}

void AdsControl::OnMediationReady() {
    if (_mediationReady) return;
    _mediationReady = true;
    // The waits set the load order, not this list: the interstitial's 2 s run out before the
    // rewarded video's 3 s.
    for (const AdSlot slot : {AdSlot::MediationRewarded, AdSlot::MediationInterstitial})
        ScheduleLoad(slot, ReloadRuleOf(slot).firstLoadSeconds);
    _backends.mediation->Load(AdFormat::Banner, _settings.mediationBannerID);
    _backends.mediation->Load(AdFormat::MRec, _settings.mediationNativeID);
    // Needs _mediationReady, set above. With no app-open ad ready yet, this call asks for the
    // first one.
    ShowAdIfReady();
}

// --- loads and reloads

void AdsControl::ScheduleLoad(AdSlot slot, float seconds) {
    // Starts a new routine each time and cancels none, so each event that ends a load or a show
    // should schedule just one.
    StartRoutine(LoadAfter(slot, seconds));
}

// Loads one slot's ad after a wait. The old mobile-ads interstitial is dropped before the wait and
// the old mobile-ads rewarded video after it; the mediation slots leave the dropping to Load
// itself.
engine::Routine AdsControl::LoadAfter(AdSlot slot, float seconds) {
    const AdFormat format = FormatOf(slot);
    const Service service = IsMediation(slot) ? Service::Mediation : Service::MobileAds;
    if (slot == AdSlot::MobileAdsInterstitial) Network(service).Destroy(format);
    co_await engine::WaitSeconds{seconds};
    AdNetwork& network = Network(service);
    if (slot == AdSlot::MobileAdsRewarded) network.Destroy(format);
    // Refers straight to the string in _settings, so no unit id is copied.
    const std::string& unitId = [&]() -> const std::string& {
        switch (slot) {
            case AdSlot::MobileAdsInterstitial:
                return _settings.interstitalMobileAdsId;
            case AdSlot::MobileAdsRewarded:
                return _settings.rewardMobileAdsId;
            case AdSlot::MediationInterstitial:
                return _settings.mediationInterstitalID;
            case AdSlot::MediationRewarded:
                break;
        }
        return _settings.mediationRewardID;
    }();
    network.Load(format, unitId);
}

void AdsControl::OnAdEvent(Service service, const AdEvent& event) {
    switch (event.format) {
        case AdFormat::Rewarded:
            OnRewardedEvent(service, event);
            break;
        case AdFormat::Interstitial:
            OnInterstitialEvent(service, event);
            break;
        case AdFormat::Banner:
            OnBannerEvent(service, event);
            break;
        case AdFormat::MRec:
            // The control loads this format and the app-open ad from mediation alone, so the other
            // service's events for them are ignored.
            if (service == Service::Mediation) OnMRecEvent(event);
            break;
        case AdFormat::AppOpen:
            if (service == Service::Mediation) OnAppOpenEvent(event);
            break;
    }
}

// Keeps the reload cycle of the four full-screen slots going. Displayed and Rewarded change
// nothing here, as they concern the request and are handled by the callers.
void AdsControl::OnFullScreenEvent(AdSlot slot, const AdEvent& event) {
    const SlotLog& log = kSlotLogs[static_cast<std::size_t>(slot)];
    const ReloadRule& rule = ReloadRuleOf(slot);
    switch (event.kind) {
        case AdEventKind::Loaded:
            // One successful load ends the run of failures, so the next failure starts again from
            // the shortest wait.
            this->*AttemptsOf(slot) = 0;
            engine::LogInfo(log.loaded, event.message);
            break;
        case AdEventKind::LoadFailed: {
            // Counted before the wait is worked out, so the first failure passes 1. Mediation
            // slots then wait 2, 4, 8 s and so on up to 64 s; mobile-ads slots wait 60 s each
            // time.
            const int attempts = ++(this->*AttemptsOf(slot));
            engine::LogWarning(log.loadFailed, event.message);
            ScheduleLoad(slot, RetrySeconds(slot, attempts));
            break;
        }
        case AdEventKind::Closed:
            _isAdsShowing = false;
            engine::LogInfo(log.closed);
            ScheduleLoad(slot, rule.afterCloseSeconds);
            break;
        case AdEventKind::ShowFailed:
            _isAdsShowing = false;
            engine::LogWarning(log.showFailed, event.message);
            ScheduleLoad(slot, rule.afterFailedShowSeconds);
            break;
        case AdEventKind::Displayed:
        case AdEventKind::Rewarded:
            break;
    }
}

// --- rewarded videos

void AdsControl::ShowRewardedAds(std::function<void()> displayAction,
                                 std::function<void()> rewardCallback,
                                 RewardedRequestOptions options) {
    // The mobile-ads video is preferred, and mediation is asked only when that one is not ready.
    std::optional<Service> service;
    if (_backends.mobileAds->IsReady(AdFormat::Rewarded)) {
        service = Service::MobileAds;
    } else if (_backends.mediation->IsReady(AdFormat::Rewarded)) {
        service = Service::Mediation;
    }
    if (!service) {
        // Nothing of this request has been stored yet, so none of its callbacks will run and an
        // earlier request is left as it was.
        shell::DialogManager::Instance().OnShowGenericMessageDialog(
            false, std::string(kNoVideoTitle), std::string(kNoVideoMessage));
        return;
    }
    // A request still open without a reward is over; one whose reward is due keeps it.
    if (_rewardedOpen && !_rewardEarned) EndRewardedRequest();
    onAdDisplay = std::move(displayAction);
    onAdResult = std::move(rewardCallback);
    // Replaced only after the earlier request was ended above, because ending it runs the
    // closedWithoutReward held in the old options.
    _rewardedOptions = std::move(options);
    _rewardEarned = false;
    _rewardedOpen = true;
    _isAdsShowing = true;
    Network(*service).Show(AdFormat::Rewarded);
}

bool AdsControl::GetRewardedAdsReady() const {
    // True when at least one service has a video, the same condition under which ShowRewardedAds
    // shows one instead of the dialog.
    return _backends.mediation->IsReady(AdFormat::Rewarded) ||
           _backends.mobileAds->IsReady(AdFormat::Rewarded);
}

void AdsControl::OnRewardedEvent(Service service, const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Displayed:
            RunForRequester(onAdDisplay);
            break;
        case AdEventKind::Rewarded:
            // Once per request: a network that reports the reward twice gets one grant. The step
            // takes the callback along, so a newer request can neither take nor drop it.
            if (_rewardedOpen && !_rewardEarned) {
                _rewardEarned = true;
                if (onAdResult) {
                    // The requester is copied into the routine because a newer request may
                    // overwrite _rewardedOptions during the reward delay.
                    StartRoutine(
                        RewardStep(std::exchange(onAdResult, nullptr), _rewardedOptions.requester));
                }
            }
            break;
        case AdEventKind::Closed:
        case AdEventKind::ShowFailed:
            // After an earned reward the request is simply marked closed, so closedWithoutReward
            // does not run and the pending RewardStep is untouched.
            if (_rewardedOpen && !_rewardEarned) EndRewardedRequest();
            _rewardedOpen = false;
            break;
        case AdEventKind::Loaded:
        case AdEventKind::LoadFailed:
            break;
    }
    OnFullScreenEvent(
        service == Service::MobileAds ? AdSlot::MobileAdsRewarded : AdSlot::MediationRewarded,
        event);
}

void AdsControl::EndRewardedRequest() {
    onAdDisplay = nullptr;
    onAdResult = nullptr;
    // Cleared before the callback runs, so a new request made from inside it does not find this
    // one still open.
    _rewardedOpen = false;
    RunForRequester(_rewardedOptions.closedWithoutReward);
}

// Takes the member by reference so that it is emptied in both cases, run or dropped. A request
// without a requester always runs its callback.
void AdsControl::RunForRequester(std::function<void()>& callback) {
    if (_rewardedOptions.requester && !_rewardedOptions.requester->IsAlive()) {
        callback = nullptr;
        return;
    }
    RunOnce(callback);
}

engine::Routine AdsControl::RewardStep(std::function<void()> reward,
                                       std::optional<engine::Handle<engine::Object>> requester) {
    co_await engine::WaitSeconds{kRewardDelaySeconds};
    // Checked after the wait, since the requester may go away during those 0.25 s.
    if (requester && !requester->IsAlive()) {
        engine::LogInfo(
            "ads: the rewarded video's requester is gone; its reward callback is dropped");
        co_return;
    }
    // The caller starts this step only with a callback that is set, so no check is needed. The
    // achievement counts after it, so a dropped reward adds nothing.
    reward();
    persistence::AchievementUtils::RecordAchieveFinish(
        persistence::AchievementType::Type_Video_Count, 1);
}

// --- interstitials

void AdsControl::ShowSkipableAds(std::function<void()> displayAction,
                                 std::function<void()> finishAction) {
    onSkipAdDisplay = std::move(displayAction);
    onSkipAdResult = std::move(finishAction);
    // Mobile-ads goes first unless it has nothing ready or is cooling down. If it was shown at 0
    // s, a call at 20 s turns to mediation and one at 50 s may use mobile-ads again. With neither
    // available, no ad appears.
    if (!_backends.mobileAds->IsReady(AdFormat::Interstitial) || _FullScreenAdPlaying) {
        if (_backends.mediation->IsReady(AdFormat::Interstitial)) {
            _isAdsShowing = true;
            _backends.mediation->Show(AdFormat::Interstitial);
        }
        return;
    }
    _isAdsShowing = true;
    _backends.mobileAds->Show(AdFormat::Interstitial);
    StartRoutine(CoolDown());
}

bool AdsControl::isSkipAdsEnable() const {
    return _backends.mobileAds->IsReady(AdFormat::Interstitial) ||
           _backends.mediation->IsReady(AdFormat::Interstitial);
}

// Holds back only the mobile-ads interstitial, for 45 s from its show. Mediation interstitials
// neither start this wait nor obey it.
engine::Routine AdsControl::CoolDown() {
    _FullScreenAdPlaying = true;
    co_await engine::WaitSeconds{kFullScreenAdCoolSeconds};
    _FullScreenAdPlaying = false;
}

void AdsControl::OnInterstitialEvent(Service service, const AdEvent& event) {
    if (service == Service::Mediation) {
        if (event.kind == AdEventKind::Displayed) RunOnce(onSkipAdDisplay);
        if (event.kind == AdEventKind::Closed) RunOnce(onSkipAdResult);
    }
    OnFullScreenEvent(service == Service::MobileAds ? AdSlot::MobileAdsInterstitial
                                                    : AdSlot::MediationInterstitial,
                      event);
}

// --- banner and medium rectangle

void AdsControl::ShowBanner() {
    // Remembered even when no banner can be put up yet; OnBannerEvent reads it once one loads.
    _bannerRequested = true;
    PutUpBanner();
}

void AdsControl::HideBanner() {
    _bannerRequested = false;
    TakeDownBanner();
}

// Shows one banner and hides the other, with mediation preferred once it has loaded. When neither
// exists yet, it does nothing.
void AdsControl::PutUpBanner() {
    if (isMediationBannerLoaded) {
        _backends.mediation->Show(AdFormat::Banner);
        if (_mobileAdsBannerCreated) _backends.mobileAds->Hide(AdFormat::Banner);
    } else if (_mobileAdsBannerCreated) {
        _backends.mediation->Hide(AdFormat::Banner);
        _backends.mobileAds->Show(AdFormat::Banner);
    }
}

// Leaves _bannerRequested alone, which is how RestoreBanner knows whether to bring the banner
// back.
void AdsControl::TakeDownBanner() {
    _backends.mediation->Hide(AdFormat::Banner);
    _backends.mobileAds->Hide(AdFormat::Banner);
}

void AdsControl::RestoreBanner() {
    if (_bannerRequested) PutUpBanner();
}

void AdsControl::OnBannerEvent(Service service, const AdEvent& event) {
    if (event.kind == AdEventKind::LoadFailed) {
        engine::LogWarning("ads: banner failed to load: ", event.message);
        return;
    }
    if (event.kind != AdEventKind::Loaded) return;
    if (service == Service::Mediation) {
        isMediationBannerLoaded = true;
        // Shown only through ShowBanner.
        _backends.mediation->Hide(AdFormat::Banner);
    }
    // A banner asked for before any had loaded appears now.
    RestoreBanner();
}

// Takes the banner down even when no rectangle is loaded and reports that with false, whereas
// ShowMRecAds then leaves the banner up.
bool AdsControl::ShowMediumAds() {
    TakeDownBanner();
    if (!isMRecAdLoaded) return false;
    _backends.mediation->Show(AdFormat::MRec);
    return true;
}

void AdsControl::HideMediumAds() {
    HideMRecAds();
}

void AdsControl::ShowMRecAds() {
    if (!isMRecAdLoaded) return;
    TakeDownBanner();
    _backends.mediation->Show(AdFormat::MRec);
}

void AdsControl::HideMRecAds() {
    _backends.mediation->Hide(AdFormat::MRec);
    RestoreBanner();
}

void AdsControl::OnMRecEvent(const AdEvent& event) {
    if (event.kind == AdEventKind::LoadFailed) {
        engine::LogWarning("OnMRecAdLoadFailedEvent ", _settings.mediationNativeID);
        return;
    }
    if (event.kind != AdEventKind::Loaded) return;
    isMRecAdLoaded = true;
    // A rectangle appears by itself on loading, so it is hidden until asked for. An asked-for
    // banner is put up again on the way.
    HideMRecAds();
}

// --- app-open ad

void AdsControl::ShowAdIfReady() {
    // Before the services start (no consent yet) nothing may be asked for.
    if (!_mediationReady) return;
    // An app-open ad is held back while a rewarded video or interstitial is up; the call then
    // falls through to a load.
    if (!_isAdsShowing && _backends.mediation->IsReady(AdFormat::AppOpen)) {
        _backends.mediation->Show(AdFormat::AppOpen);
        return;
    }
    _backends.mediation->Load(AdFormat::AppOpen, _settings.mediationOpenAppId);
}

// A failed load is not retried from here: the next try comes with the next ShowAdIfReady, for
// example when the app resumes.
void AdsControl::OnAppOpenEvent(const AdEvent& event) {
    if (event.kind == AdEventKind::LoadFailed) {
        engine::LogWarning("ads: app-open ad failed to load: ", event.message);
    } else if (event.kind == AdEventKind::Closed) {
        _backends.mediation->Load(AdFormat::AppOpen, _settings.mediationOpenAppId);
    }
}

void AdsControl::OnApplicationPause(bool paused) {
    // Returning to the game is the moment for an app-open ad; going to the background does
    // nothing.
    if (!paused) ShowAdIfReady();
}

}  // namespace ads
