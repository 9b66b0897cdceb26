#include "ads/stand_in_ad_screen.h"

#include "engine/time/time.h"
#include "fixtures/ads/ads_harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using ads::AdFormat;
using ads::AdsControl;
using ads::StandInAdPanel;
using test::AdsHarness;

constexpr float kWarmUpSeconds = 4.0f;
constexpr float kAdSeconds = 5.0f;

// Null when no panel is in the scene, which the tests also use as the sign that an ad has gone.
StandInAdPanel* LivePanel(engine::Engine& engine) {
    return engine.FindObjectOfType<StandInAdPanel>();
}

// Taps the panel's button whose object has that name.
void Press(StandInAdPanel& panel, std::string_view name) {
    for (const StandInAdPanel::Button& button : panel.Buttons()) {
        if (button.object->Name() != name) continue;
        const engine::Vec3 at = button.object->transform().Position();
        // The tap goes to the button's own position, so the panel's hit test is exercised too. The
        // return then leaves the loop at once, as the tap may have ended the panel.
        panel.Tap({at.x, at.y});
        return;
    }
    // Marks the test failed but does not stop it, so the checks after a missed press still run.
    ADD_FAILURE() << "no button " << name;
}

struct VideoCounters {
    int rewarded = 0;
    int closedWithoutReward = 0;
};

// A control whose stand-in video is drawn by the real panel.
struct DrawnAds {
    DrawnAds() {
        // Both services get the same screen and the same length, so the tests need not know which
        // of them serves the video.
        ads.mobileAds->SetPresenter(screen);
        ads.mediation->SetPresenter(screen);
        ads.mobileAds->Settings().showSeconds = kAdSeconds;
        ads.mediation->Settings().showSeconds = kAdSeconds;
        ads.StepSeconds(kWarmUpSeconds);
    }
    void AskForVideo() {
        ads.control->ShowRewardedAds({}, [this] { ++counters.rewarded; },
                                     {.requester = std::nullopt, .closedWithoutReward = [this] {
                                          ++counters.closedWithoutReward;
                                      }});
    }
    AdsHarness ads;
    std::shared_ptr<ads::StandInAdScreen> screen = std::make_shared<ads::StandInAdScreen>();
    VideoCounters counters;
};

TEST(StandInAdScreen, VideoRewardsAQuarterSecondAfterItsCountdownEnds) {
    DrawnAds drawn;
    drawn.AskForVideo();
    drawn.ads.StepFrames(1);
    StandInAdPanel* panel = LivePanel(drawn.ads.scene.engine);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(drawn.ads.control->IsAdsShowing());
    // With the 5 s ad this stops about 0.2 s before the end. The next 0.3 s goes about 0.1 s past
    // it, which is still inside the reward delay.
    drawn.ads.StepSeconds(kAdSeconds - 0.2f);
    EXPECT_NE(LivePanel(drawn.ads.scene.engine), nullptr);
    EXPECT_EQ(drawn.counters.rewarded, 0);
    drawn.ads.StepSeconds(0.3f);  // the countdown ends: the panel goes, the reward waits
    EXPECT_EQ(LivePanel(drawn.ads.scene.engine), nullptr);
    EXPECT_FALSE(drawn.ads.control->IsAdsShowing());
    EXPECT_EQ(drawn.counters.rewarded, 0);
    drawn.ads.StepSeconds(AdsControl::kRewardDelaySeconds);
    EXPECT_EQ(drawn.counters.rewarded, 1);
    EXPECT_EQ(drawn.counters.closedWithoutReward, 0);
}

TEST(StandInAdScreen, VideoClosedEarlyGivesNothingAndSaysSo) {
    DrawnAds drawn;
    drawn.AskForVideo();
    drawn.ads.StepSeconds(1.0f);
    StandInAdPanel* panel = LivePanel(drawn.ads.scene.engine);
    ASSERT_NE(panel, nullptr);
    Press(*panel, "Close");
    // About 6 s have passed by the end of this step, more than the 5 s ad, so a countdown still
    // running after the close would show up as a reward.
    drawn.ads.StepSeconds(kAdSeconds);
    EXPECT_EQ(LivePanel(drawn.ads.scene.engine), nullptr);
    EXPECT_EQ(drawn.counters.rewarded, 0);
    EXPECT_EQ(drawn.counters.closedWithoutReward, 1);
    EXPECT_FALSE(drawn.ads.control->IsAdsShowing());
}

TEST(StandInAdScreen, PanelAnswersOnceWhateverEndsIt) {
    test::DialogScene scene;
    std::vector<bool> answers;
    auto record = [&answers](bool result) { answers.push_back(result); };
    {
        StandInAdPanel& panel =
            scene.engine.CreateGameObject("Panel").AddComponent<StandInAdPanel>();
        panel.PlayAd(AdFormat::Interstitial, 2.0f, record);
        scene.StepSeconds(1.0f);
        EXPECT_NEAR(panel.SecondsLeft(), 1.0f, 0.05f);
        Press(panel, "Close");
        // No step runs between the two presses, so this one reaches a panel that has already
        // answered and must add nothing.
        Press(panel, "Close");
    }
    // Longer than the second that was left, so a late answer of true would be recorded here.
    scene.StepSeconds(3.0f);
    {
        StandInAdPanel& panel =
            scene.engine.CreateGameObject("Panel").AddComponent<StandInAdPanel>();
        panel.PlayAd(AdFormat::Rewarded, 2.0f, record);
        // Ends the panel without a press or a finished countdown; it still owes its one answer,
        // false.
        scene.engine.Destroy(panel.gameObject());
    }
    scene.StepSeconds(0.1f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

// A window's loop sleeps once nothing moves; the countdown must still wake it and count the time
// slept.
TEST(StandInAdScreen, CountdownWakesTheSleepingLoopAndCountsTheTimeSlept) {
    test::DialogScene scene;
    std::vector<bool> answers;
    StandInAdPanel& panel = scene.engine.CreateGameObject("Panel").AddComponent<StandInAdPanel>();
    panel.PlayAd(AdFormat::Interstitial, 3.0f,
                 [&answers](bool result) { answers.push_back(result); });
    scene.StepSeconds(0.5f);
    const std::optional<double> wake = scene.engine.NextWake();
    ASSERT_TRUE(wake.has_value()) << "nothing would wake the loop for the next second";
    // After 0.5 s of a 3 s ad 2.5 s are left, so the shown second next changes in 0.5 s and the
    // loop must wake by then.
    EXPECT_LE(*wake - engine::Time::UnscaledNow(), 0.5 + 1e-3);

    engine::Time::AddIdleTime(1.0);  // slept until the wake, as the window loop does
    scene.StepSeconds(1.0f / 60.0f);
    // 0.5 s stepped, 1 s slept and one frame leave about 1.48 s. The 2 s slept next exceed that,
    // so a single frame ends the ad.
    EXPECT_NEAR(panel.SecondsLeft(), 1.5f, 0.05f);
    engine::Time::AddIdleTime(2.0);
    scene.StepSeconds(1.0f / 60.0f);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the ad ran its time";
}

TEST(StandInAdScreen, ConsentAnswerDecidesWhetherAdsStart) {
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "declined");
        AdsHarness ads({.consent = {.formRequired = true}});
        // Stays empty until the question is answered, so no answer at all cannot pass for a
        // refusal.
        std::optional<bool> remembered;
        ads.consent->SetPresenter(std::make_shared<ads::StandInAdScreen>(),
                                  [&remembered](bool allowed) { remembered = allowed; });
        ads.StepSeconds(1.0f);
        StandInAdPanel* panel = LivePanel(ads.scene.engine);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(ads.mobileAds->InitializeCount(), 0);
        Press(*panel, allow ? "Allow" : "Decline");
        ads.StepSeconds(1.0f);
        EXPECT_EQ(remembered, allow);
        EXPECT_EQ(ads.mobileAds->InitializeCount(), allow ? 1 : 0);
        EXPECT_EQ(ads.mediation->InitializeCount(), allow ? 1 : 0);
    }
}

}  // namespace
