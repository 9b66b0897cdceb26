#include "ads/ads_control.h"

#include "engine/core/engine.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "fixtures/ads/ads_harness.h"
#include "persistence/player/achievement_utils.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ads::AdFormat;
using ads::AdsControl;
using persistence::AchievementType;
using persistence::AchievementUtils;
using test::AdsHarness;

// Long enough for consent, both services and every first load (the latest at 3 s).
constexpr float kWarmUpSeconds = 4.0f;

// Tallies the three ways a video request can report back. They are kept apart so that a test can
// tell a reward from a close without one.
struct Counters {
    int displayed = 0;
    int rewarded = 0;
    int closedWithoutReward = 0;
};

void AskForVideo(AdsControl& control, Counters& counters,
                 std::optional<engine::Handle<engine::Object>> requester = std::nullopt) {
    // The callbacks hold counters by reference, so it must outlive the steps in which they can
    // run. Without a requester the reward is tied to no object; with one, it is dropped once that
    // object is gone.
    control.ShowRewardedAds(
        [&counters] { ++counters.displayed; }, [&counters] { ++counters.rewarded; },
        {.requester = requester,
         .closedWithoutReward = [&counters] { ++counters.closedWithoutReward; }});
}

int VideosWatched() {
    // Reads the stored achievement count, not a tally of the test. Tests compare it with absolute
    // numbers, so the count has to start at zero for each.
    return AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Video_Count);
}

// --- consent

struct ConsentCase {
    const char* name;
    ads::StandInAdConsent::Switches consent;
    bool servicesStart;
    int formsShown;
};

TEST(AdsControl, ConsentDecidesWhetherTheServicesStart) {
    // Two rows set canRequestAds to false with different results. When the consent update itself
    // fails the services start regardless, but after a form has been shown the flag is obeyed and
    // they stay off.
    const ConsentCase cases[] = {
        {"no form needed", {}, true, 0},
        {"form accepted", {.formRequired = true}, true, 1},
        {"update failed: start anyway",
         {.updateError = "offline", .canRequestAds = false},
         true,
         0},
        {"form failed", {.formRequired = true, .formError = "form broke"}, false, 1},
        {"ads may not be requested", {.formRequired = true, .canRequestAds = false}, false, 1},
    };
    for (const ConsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        AdsHarness ads({.consent = c.consent});
        ads.StepSeconds(kWarmUpSeconds);
        // Coming back from a pause is a moment when the app-open ad is wanted. Going through it
        // here proves that a refusal still holds then, and that a granted consent does not start
        // the services twice.
        ads.scene.engine.SendApplicationPause(true);
        ads.scene.engine.SendApplicationPause(false);
        ads.StepSeconds(1.0f);

        EXPECT_FALSE(ads.consent->LastUnderAgeTag());
        EXPECT_EQ(ads.consent->FormsShown(), c.formsShown);
        const int starts = c.servicesStart ? 1 : 0;
        EXPECT_EQ(ads.mobileAds->InitializeCount(), starts);
        EXPECT_EQ(ads.mediation->InitializeCount(), starts);
        for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner,
                                      AdFormat::MRec, AdFormat::AppOpen}) {
            SCOPED_TRACE(static_cast<int>(format));
            // Load counts are checked just for the refused rows, where a single request in any
            // format would be an error. FirstLoadsWaitTheirTurn covers the counts after a start.
            if (!c.servicesStart) {
                EXPECT_EQ(ads.mobileAds->LoadCount(format), 0);
                EXPECT_EQ(ads.mediation->LoadCount(format), 0);
            }
        }
        EXPECT_EQ(ads.control->GetRewardedAdsReady(), c.servicesStart);
        EXPECT_EQ(ads.control->isSkipAdsEnable(), c.servicesStart);
    }
}

TEST(AdsControl, TheServicesReadyLineIsInformationNotAnError) {
    engine::LogCapture log;
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    // Without a start there would be no log line at all, and the check for a missing error below
    // would pass for the wrong reason.
    ASSERT_EQ(ads.mobileAds->InitializeCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MobileAds Initialize"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "MobileAds"));
}

TEST(AdsControl, NothingLoadsBeforeTheConsentAnswer) {
    AdsHarness ads;
    // One frame is too short for the consent answer. A resume and a banner request are then sent
    // early, to show that neither gets round the wait.
    ads.StepFrames(1);
    ads.scene.engine.SendApplicationPause(false);
    ads.control->ShowBanner();
    EXPECT_EQ(ads.mobileAds->InitializeCount(), 0);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::AppOpen), 0);
    EXPECT_FALSE(ads.control->GetRewardedAdsReady());
}

TEST(AdsControl, FirstLoadsWaitTheirTurn) {
    AdsHarness ads;
    // The times add up to 1.9, 2.2 and 3.2 s. They lie on both sides of the mediation
    // interstitial's turn at about 2 s and the rewarded videos' turn at about 3 s. Banners have
    // been asked for before the first check.
    ads.StepSeconds(1.9f);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::Interstitial), 0);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::Banner), 1);
    EXPECT_EQ(ads.mobileAds->LoadCount(AdFormat::Banner), 1);
    ads.StepSeconds(0.3f);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::Rewarded), 0);
    EXPECT_EQ(ads.mobileAds->LoadCount(AdFormat::Rewarded), 0);
    ads.StepSeconds(1.0f);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(ads.mobileAds->LoadCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(ads.mobileAds->LoadCount(AdFormat::Interstitial), 1);
}

TEST(AdsControl, TheFirstControllerIsTheInstance) {
    AdsHarness ads;
    EXPECT_EQ(AdsControl::Instance(), ads.control);
    // The second control is created while the first is alive, so it does not take over the
    // instance. It is not promoted later either: once the first is destroyed, Instance() is null
    // although the second still exists.
    auto& second = ads.scene.engine.CreateGameObject("Second").AddComponent<AdsControl>(
        ads::AdsSettings{}, AdsControl::Backends{});
    EXPECT_EQ(AdsControl::Instance(), ads.control);
    ads.scene.engine.Destroy(ads.control->gameObject());
    ads.StepFrames(1);
    EXPECT_EQ(AdsControl::Instance(), nullptr);
    (void)second;
}

// --- rewarded videos

TEST(AdsControl, RewardRunsOnceAQuarterSecondAfterItIsEarned) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    // Set after the video has loaded, so the length is taken from the settings when the video is
    // shown, not when it is loaded.
    ads.mobileAds->Settings().showSeconds = 1.0f;
    Counters counters;
    AskForVideo(*ads.control, counters);
    EXPECT_TRUE(ads.control->IsAdsShowing());
    ads.StepFrames(2);
    EXPECT_EQ(counters.displayed, 1);
    ads.StepSeconds(1.0f);  // the video ends and grants its reward
    // The video is over and no longer counts as showing, but the reward is still held back for
    // kRewardDelaySeconds. Code that waits for IsAdsShowing() to turn false therefore can't assume
    // the reward has been paid.
    EXPECT_EQ(counters.rewarded, 0);
    EXPECT_FALSE(ads.control->IsAdsShowing());
    ads.StepSeconds(AdsControl::kRewardDelaySeconds);
    EXPECT_EQ(counters.rewarded, 1);
    // The extra time would expose a second grant, or a close report that follows a paid reward.
    ads.StepSeconds(5.0f);
    EXPECT_EQ(counters.displayed, 1);
    EXPECT_EQ(counters.rewarded, 1);
    EXPECT_EQ(counters.closedWithoutReward, 0);
    EXPECT_EQ(VideosWatched(), 1);
}

TEST(AdsControl, MobileAdsVideoComesFirstThenMediation) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    Counters counters;
    AskForVideo(*ads.control, counters);
    // Both services have a video ready at this point, so the counts show a preference and not a
    // lack of choice.
    EXPECT_EQ(ads.mobileAds->ShowCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(ads.mediation->ShowCount(AdFormat::Rewarded), 0);
    // Right after, the mobile-ads video is still reloading: the mediation one steps in.
    ads.StepFrames(2);
    AskForVideo(*ads.control, counters);
    EXPECT_EQ(ads.mediation->ShowCount(AdFormat::Rewarded), 1);
    ads.StepSeconds(1.0f);
    // The second request came while the first reward was still waiting, and both are paid.
    EXPECT_EQ(counters.rewarded, 2);
    EXPECT_EQ(VideosWatched(), 2);
}

TEST(AdsControl, VideoClosedWithoutRewardSaysSoAndGrantsNothing) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    ads.mobileAds->Settings().grantRewards = false;
    Counters counters;
    AskForVideo(*ads.control, counters);
    ads.StepSeconds(1.0f);
    EXPECT_EQ(counters.displayed, 1);
    EXPECT_EQ(counters.rewarded, 0);
    EXPECT_EQ(counters.closedWithoutReward, 1);
    EXPECT_EQ(VideosWatched(), 0);
    EXPECT_FALSE(ads.control->IsAdsShowing());
    // Reloaded 3 s after the close.
    EXPECT_EQ(ads.mobileAds->LoadCount(AdFormat::Rewarded), 1);
    ads.StepSeconds(3.0f);
    EXPECT_EQ(ads.mobileAds->LoadCount(AdFormat::Rewarded), 2);
}

TEST(AdsControl, VideoThatFailsToShowEndsWithoutReward) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    // The video has loaded and counts as ready, so the control does try to show it; the failure
    // comes from the show itself. The requester must still hear of it once, and the showing flag
    // must clear, or later ads would be held back.
    ads.mobileAds->Settings().failShows = true;
    Counters counters;
    AskForVideo(*ads.control, counters);
    ads.StepSeconds(1.0f);
    EXPECT_EQ(counters.displayed, 0);
    EXPECT_EQ(counters.rewarded, 0);
    EXPECT_EQ(counters.closedWithoutReward, 1);
    EXPECT_FALSE(ads.control->IsAdsShowing());
}

TEST(AdsControl, NoVideoAnywhereShowsTipsAndNeverRewards) {
    AdsHarness ads({.network = {.loadSeconds = 0.0f, .showSeconds = 0.0f, .failLoads = true}});
    ads.StepSeconds(kWarmUpSeconds);
    EXPECT_FALSE(ads.control->GetRewardedAdsReady());
    Counters counters;
    AskForVideo(*ads.control, counters);
    ads.StepSeconds(1.0f);

    // The cast gives null both when no dialog is open and when another kind is active, so the
    // assertion below covers both.
    auto* message = dynamic_cast<shell::GenericMessageDialog*>(
        shell::DialogManager::Instance().GetActiveDialog());
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->Title.Get(), nullptr);
    EXPECT_EQ(message->Title->Text(), "Tips");
    EXPECT_EQ(message->Message->Text(), "Video is Loading,Please try it later!");
    // The counters only go up, so a sum of zero means that none of the three callbacks ran. A
    // request that finds no video is not reported as closed without reward: the message is the
    // whole answer.
    EXPECT_EQ(counters.displayed + counters.rewarded + counters.closedWithoutReward, 0);
    EXPECT_FALSE(ads.control->IsAdsShowing());
}

TEST(AdsControl, RewardOfAGoneRequesterIsDropped) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    engine::GameObject& dialog = ads.scene.engine.CreateGameObject("AskingDialog");
    Counters counters;
    AskForVideo(*ads.control, counters, engine::Handle<engine::Object>(dialog));
    ads.StepFrames(3);  // displayed, rewarded and closed; the grant waits a quarter second
    EXPECT_EQ(counters.displayed, 1);
    // The requester goes after the reward was earned but before it is paid, so its being alive
    // must be checked at the moment of payment.
    ads.scene.engine.Destroy(dialog);
    ads.StepSeconds(1.0f);
    EXPECT_EQ(counters.rewarded, 0);
    // The watched-video count belongs to the grant, not to the showing. This video was displayed,
    // yet it does not count.
    EXPECT_EQ(VideosWatched(), 0);
}

TEST(AdsControl, NothingRunsOnceTheControlIsGone) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    Counters counters;
    AskForVideo(*ads.control, counters);
    // Leaves a grant pending, so that destroying the control has something to cancel. The wait
    // below is longer than the quarter second the grant needed.
    ads.StepFrames(3);
    ads.scene.engine.Destroy(ads.control->gameObject());
    ads.StepSeconds(1.0f);
    EXPECT_EQ(counters.rewarded, 0);
    EXPECT_EQ(AdsControl::Instance(), nullptr);
}

TEST(AdsControl, ANewRequestKeepsTheRewardAlreadyEarned) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    Counters first;
    Counters second;
    AskForVideo(*ads.control, first);
    ads.StepFrames(3);  // earned; the grant is still waiting
    // The second request arrives inside the first one's quarter second. If the control kept a
    // single set of callbacks, this would overwrite the first set and the first reward would be
    // lost or paid to the second requester.
    AskForVideo(*ads.control, second);
    ads.StepSeconds(1.0f);
    EXPECT_EQ(first.rewarded, 1);
    EXPECT_EQ(first.closedWithoutReward, 0);
    EXPECT_EQ(second.rewarded, 1);
    EXPECT_EQ(VideosWatched(), 2);
}

// --- interstitials

struct CoolDownCase {
    // One row asks for two interstitials, the second secondsAfterFirst later. The expected counts
    // are totals over both requests, so 1 and 1 means mobile ads first, then mediation.
    const char* name;
    float secondsAfterFirst;
    bool mediationFills;
    int mobileAdsShows;  // after both requests
    int mediationShows;
};

TEST(AdsControl, InterstitialsWithinTheCoolDownGoToMediation) {
    // The cool-down ends somewhere between 44 and 46 s; the rows do not pin the exact instant. In
    // the last row mediation has nothing either, and the second request shows no ad at all rather
    // than break the cool-down.
    const CoolDownCase cases[] = {
        {"10 s later", 10.0f, true, 1, 1},
        {"44 s later", 44.0f, true, 1, 1},
        {"46 s later", 46.0f, true, 2, 0},
        {"120 s later", 120.0f, true, 2, 0},
        {"10 s later, mediation empty", 10.0f, false, 1, 0},
    };
    for (const CoolDownCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsHarness ads;
        ads.StepSeconds(kWarmUpSeconds);
        if (!c.mediationFills) {
            // The warm-up has already loaded an interstitial, so failing further loads is not
            // enough: the loaded one has to be dropped as well.
            ads.mediation->Destroy(AdFormat::Interstitial);
            ads.mediation->Settings().failLoads = true;
        }
        ads.control->ShowSkipableAds();
        EXPECT_EQ(ads.mobileAds->ShowCount(AdFormat::Interstitial), 1);
        // The first interstitial starts the cool-down as soon as it is shown, without waiting for
        // its close.
        EXPECT_TRUE(ads.control->IsFullScreenAdCoolingDown());
        ads.StepSeconds(c.secondsAfterFirst);
        // The mobile-ads interstitial has long been reloaded: only the cool-down turns it away.
        EXPECT_TRUE(ads.mobileAds->IsReady(AdFormat::Interstitial));
        ads.control->ShowSkipableAds();
        EXPECT_EQ(ads.mobileAds->ShowCount(AdFormat::Interstitial), c.mobileAdsShows);
        EXPECT_EQ(ads.mediation->ShowCount(AdFormat::Interstitial), c.mediationShows);
    }
}

TEST(AdsControl, OnlyTheMediationInterstitialReportsDisplayAndFinish) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    int displayed = 0;
    int finished = 0;
    // This one comes from mobile ads, which leaves both callbacks unused. A caller must not rely
    // on the finish callback to carry on.
    ads.control->ShowSkipableAds([&] { ++displayed; }, [&] { ++finished; });
    ads.StepSeconds(1.0f);
    EXPECT_EQ(displayed + finished, 0);
    // One second later the cool-down sends the request to mediation, and there both callbacks run
    // once.
    ads.control->ShowSkipableAds([&] { ++displayed; }, [&] { ++finished; });
    ads.StepSeconds(1.0f);
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads.control->IsAdsShowing());
}

// --- app-open ad

TEST(AdsControl, AppOpenAdShowsOnReturnAndIsAskedForAgain) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    // Asked for when the mediation service got ready; not ready then, so not shown.
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::AppOpen), 1);
    EXPECT_EQ(ads.mediation->ShowCount(AdFormat::AppOpen), 0);
    // The ad is tied to the resume signal. It was loaded during the warm-up, so it shows within
    // the call, before another frame is stepped.
    ads.scene.engine.SendApplicationPause(true);
    ads.scene.engine.SendApplicationPause(false);
    EXPECT_EQ(ads.mediation->ShowCount(AdFormat::AppOpen), 1);
    // Three frames cover the close and the next load. The rewarded videos wait 3 s before they
    // reload; this format does not.
    ads.StepFrames(3);
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::AppOpen), 2);
    EXPECT_TRUE(ads.mediation->IsReady(AdFormat::AppOpen));
}

TEST(AdsControl, NoAppOpenAdOverAFullScreenAd) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    ads.mobileAds->Settings().showSeconds = 10.0f;
    ads.control->ShowSkipableAds();
    ads.StepSeconds(1.0f);
    // The app-open ad is ready, so only the interstitial, 1 s into its 10 s, keeps it back.
    ads.scene.engine.SendApplicationPause(false);
    EXPECT_EQ(ads.mediation->ShowCount(AdFormat::AppOpen), 0);
    ads.StepSeconds(10.0f);  // the interstitial closed
    // The same signal now shows the ad, which proves that the earlier resume was skipped because
    // of the interstitial and not for lack of an ad.
    ads.scene.engine.SendApplicationPause(false);
    EXPECT_EQ(ads.mediation->ShowCount(AdFormat::AppOpen), 1);
}

// --- banner and medium rectangle

TEST(AdsControl, BannerPrefersMediationAndHidesBoth) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    // Hiding before anything was asked for must do no harm and must not block the request that
    // follows.
    ads.control->HideBanner();
    ads.control->ShowBanner();
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::Banner));
    EXPECT_FALSE(ads.mobileAds->IsVisible(AdFormat::Banner));
    ads.control->HideBanner();
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    EXPECT_FALSE(ads.mobileAds->IsVisible(AdFormat::Banner));
}

TEST(AdsControl, BannerFallsBackToMobileAds) {
    AdsHarness ads;
    // Set before the first step, so mediation never gets a banner and the fallback is the sole
    // choice. The preference test above has both loaded.
    ads.mediation->Settings().failLoads = true;
    ads.StepSeconds(kWarmUpSeconds);
    ads.control->ShowBanner();
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    EXPECT_TRUE(ads.mobileAds->IsVisible(AdFormat::Banner));
}

TEST(AdsControl, MediumRectangleTakesTheBannersPlace) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    ASSERT_TRUE(ads.control->isMRecAdsLoaded());
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::MRec));
    // Its load puts back only a banner that was asked for: none yet.
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    EXPECT_FALSE(ads.mobileAds->IsVisible(AdFormat::Banner));
    // From here on a banner counts as asked for, and that is what lets it return each time the
    // rectangle is hidden.
    ads.control->ShowBanner();
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::Banner));

    EXPECT_TRUE(ads.control->ShowMediumAds());
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::MRec));
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    ads.control->HideMediumAds();
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::MRec));
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::Banner));

    // The second pair of calls has to behave like ShowMediumAds and HideMediumAds: rectangle in,
    // banner out, and back again.
    ads.control->ShowMRecAds();
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::MRec));
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    ads.control->HideMRecAds();
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::MRec));
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::Banner));
}

TEST(AdsControl, ABannerAskedForBeforeAnyLoadedAppearsWhenOneLoads) {
    AdsHarness ads({.network = {.loadSeconds = 0.5f, .showSeconds = 0.0f}});
    ads.StepFrames(2);  // the services are up, nothing has loaded
    // The request finds nothing to show but is remembered. When the loads answer half a second
    // later the banner appears without a second call, and on one service only.
    ads.control->ShowBanner();
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    ads.StepSeconds(1.0f);
    EXPECT_TRUE(ads.mediation->IsVisible(AdFormat::Banner));
    EXPECT_FALSE(ads.mobileAds->IsVisible(AdFormat::Banner));
}

TEST(AdsControl, TheMediumRectangleGoneLeavesNoBannerWhereNoneWasAskedFor) {
    AdsHarness ads;
    ads.StepSeconds(kWarmUpSeconds);
    ASSERT_TRUE(ads.control->ShowMediumAds());
    // Shown through one pair of calls and hidden through the other, so the two pairs must share
    // their state.
    ads.control->HideMRecAds();
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::MRec));
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::Banner));
    EXPECT_FALSE(ads.mobileAds->IsVisible(AdFormat::Banner));
    // Hiding the rectangle must not itself count as a banner request, or a banner would turn up on
    // a screen that never wanted one.
    EXPECT_FALSE(ads.control->IsBannerRequested());
}

TEST(AdsControl, MediumRectangleThatFailedIsNotRetried) {
    engine::LogCapture log;
    // The unit id is set so that the warning below can be matched to this very unit.
    AdsHarness ads({.settings = {.mediationNativeID = "mrec-unit"}});
    ads.mediation->Settings().failLoads = true;
    ads.StepSeconds(30.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnMRecAdLoadFailedEvent mrec-unit"));
    // Thirty seconds would hold several retries under the back-off that the rewarded and
    // interstitial slots use. The rectangle gets its one load and no more.
    EXPECT_EQ(ads.mediation->LoadCount(AdFormat::MRec), 1);
    ads.control->ShowBanner();
    EXPECT_FALSE(ads.control->ShowMediumAds());
    EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::MRec));
    // ShowBanner alone would have put up the mobile-ads banner, as in BannerFallsBackToMobileAds.
    // ShowMediumAds returns false here, and still the banner is no longer visible after it.
    EXPECT_FALSE(ads.mobileAds->IsVisible(AdFormat::Banner));
}

}  // namespace
