/*
 * Pins how long a failed ad load waits before the next try, first through the plain function
 * RetrySeconds and then by running the ads control against networks whose loads fail. kRetryCases
 * feeds both tests, so the computed wait and the observed one are held to the same numbers.
 * LoadTimes steps the scene frame by frame and turns a rising load count into a list of times, and
 * the gaps between these times are the waits. The last test checks that a load that succeeds puts
 * the failure count back to zero.
 */
#include "ads/ad_reload.h"

#include "ads/ads_control.h"
#include "engine/time/time.h"
#include "fixtures/ads/ads_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ads::AdFormat;
using ads::AdSlot;
using ads::RetrySeconds;
using test::AdsHarness;

struct RetryCase {
    AdSlot slot;
    std::vector<float> waits;  // after the 1st, 2nd, ... failure in a row
};

// The mediation slots double from 2 s and stay at 64 s from the sixth failure on; the repeated 64s
// prove the cap. The mobile-ads slots wait a flat 60 s.
const RetryCase kRetryCases[] = {
    {AdSlot::MediationRewarded, {2, 4, 8, 16, 32, 64, 64, 64}},
    {AdSlot::MediationInterstitial, {2, 4, 8, 16, 32, 64, 64, 64}},
    {AdSlot::MobileAdsRewarded, {60, 60, 60}},
    {AdSlot::MobileAdsInterstitial, {60, 60, 60}},
};

TEST(AdReload, RetryWaitGrowsPerTheTable) {
    for (const RetryCase& c : kRetryCases) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        for (std::size_t n = 0; n < c.waits.size(); ++n) {
            // RetrySeconds counts failures from 1, so index 0 of waits belongs to failure 1.
            EXPECT_EQ(RetrySeconds(c.slot, static_cast<int>(n) + 1), c.waits[n])
                << "failure " << n + 1;
        }
    }
}

// The scaled times at which `network` was asked for `format`, stepping frame by frame.
std::vector<double> LoadTimes(AdsHarness& ads, const ads::StandInAdNetwork& network,
                              AdFormat format, float seconds) {
    std::vector<double> times;
    // Starting from the current count leaves out loads asked for before the call, so a test can
    // call this twice on one harness and get separate lists.
    int seen = network.LoadCount(format);
    const int frames = static_cast<int>(seconds / test::DialogScene::kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        ads.StepFrames(1);
        if (network.LoadCount(format) != seen) {
            seen = network.LoadCount(format);
            times.push_back(engine::Time::Now());
        }
    }
    return times;
}

// A load answers a frame after it is asked; the wait then starts, and ends on a frame boundary.
constexpr double kSlackSeconds = 3.0 * test::DialogScene::kFrame;

TEST(AdReload, LoadFailuresWaitLongerEachTime) {
    for (const RetryCase& c : kRetryCases) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        AdsHarness ads({.network = {.loadSeconds = 0.0f, .showSeconds = 0.0f, .failLoads = true}});
        const bool mediation =
            c.slot == AdSlot::MediationRewarded || c.slot == AdSlot::MediationInterstitial;
        const ads::StandInAdNetwork& network = mediation ? *ads.mediation : *ads.mobileAds;
        const AdFormat format =
            c.slot == AdSlot::MediationRewarded || c.slot == AdSlot::MobileAdsRewarded
                ? AdFormat::Rewarded
                : AdFormat::Interstitial;
        // The 5 s leave room for the first load, which comes at up to about 3 s. For mediation the
        // waits add up to 254 s, so 259 s are stepped: enough for the ninth load, too short for a
        // tenth.
        float total = 5.0f;
        for (const float wait : c.waits)
            total += wait;
        const std::vector<double> times = LoadTimes(ads, network, format, total);
        // Eight waits need nine loads, since a gap has a load at both ends.
        ASSERT_GE(times.size(), c.waits.size() + 1);
        for (std::size_t n = 0; n < c.waits.size(); ++n) {
            const double gap = times[n + 1] - times[n];
            EXPECT_GE(gap, c.waits[n]) << "after failure " << n + 1;
            EXPECT_LE(gap, c.waits[n] + kSlackSeconds) << "after failure " << n + 1;
        }
        ads.StepFrames(1);  // the last load's answer
        EXPECT_EQ(ads.control->ConsecutiveLoadFailures(c.slot), static_cast<int>(times.size()));
    }
}

TEST(AdReload, SuccessfulLoadStartsTheBackOffAgain) {
    AdsHarness ads({.network = {.loadSeconds = 0.0f, .showSeconds = 0.0f, .failLoads = true}});
    // Three failures: loads at about 3, 5, 9 and 17 s.
    const std::vector<double> failing = LoadTimes(ads, *ads.mediation, AdFormat::Rewarded, 16.0f);
    ASSERT_EQ(failing.size(), 3u);
    EXPECT_EQ(ads.control->ConsecutiveLoadFailures(AdSlot::MediationRewarded), 3);
    ads.mediation->Settings().failLoads = false;
    ads.StepSeconds(2.0f);
    ASSERT_TRUE(ads.mediation->IsReady(AdFormat::Rewarded));
    EXPECT_EQ(ads.control->ConsecutiveLoadFailures(AdSlot::MediationRewarded), 0);

    // Shown and closed: reloaded 3 s later, and that load's failure waits 2 s again.
    ads.mediation->Settings().failLoads = true;
    // Mobile-ads loads still fail, so the request falls to the mediation video.
    ads.control->ShowRewardedAds({}, {});
    const std::vector<double> again = LoadTimes(ads, *ads.mediation, AdFormat::Rewarded, 6.0f);
    // Loads come about 3 s and 5 s after the show; a third would wait 4 s more and miss the 6 s
    // window.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(ads.control->ConsecutiveLoadFailures(AdSlot::MediationRewarded), 2);
    EXPECT_GE(again[1] - again[0], 2.0);
    EXPECT_LE(again[1] - again[0], 2.0 + kSlackSeconds);
}

}  // namespace
