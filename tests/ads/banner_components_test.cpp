/*
 * Checks the two components that put ads on a screen by being active: EnableBannerShow for the
 * banner and MREC for the medium rectangle with its loading spinner. Each test warms up the
 * services, adds the component to an object, steps time and switches the object off again.
 * Visibility is checked at the ad services and, for the banner, also in the view that draws it, so
 * the two cannot drift apart unnoticed.
 */
#include "ads/enable_banner_show.h"
#include "ads/mrec.h"
#include "ads/stand_in_ad_screen.h"
#include "ads/stand_in_placement_view.h"
#include "engine/core/game_object.h"
#include "fixtures/ads/ads_harness.h"
#include "persistence/player/level_helper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ads::AdFormat;
using test::AdsHarness;

constexpr float kWarmUpSeconds = 4.0f;

// The stand-in services of the harness, drawn as the game draws them.
void DrawPlacements(AdsHarness& ads) {
    // Both services share one screen, so their placements are drawn in the same place.
    auto screen = std::make_shared<ads::StandInAdScreen>();
    ads.mobileAds->SetPresenter(screen);
    ads.mediation->SetPresenter(screen);
}

bool BannerOnScreen(const AdsHarness& ads) {
    return ads.mediation->IsVisible(AdFormat::Banner) || ads.mobileAds->IsVisible(AdFormat::Banner);
}

bool BannerDrawn() {
    // Without a view nothing is drawn, so null counts as no banner and not as an error.
    const auto* view = engine::Engine::Current().FindObjectOfType<ads::StandInPlacementView>();
    return view != nullptr && view->IsShown(AdFormat::Banner);
}

TEST(EnableBannerShow, TheBannerFollowsItsObjectAndItsDelay) {
    enum class Then { StayOn, SwitchOffInTheDelay };
    const struct {
        const char* name;
        bool delay;
        bool failLoads;
        Then then;
        bool shownAtOnce;
        bool shownAfterTwoSeconds;
    } cases[] = {
        {"at once", false, false, Then::StayOn, true, true},
        {"after its delay", true, false, Then::StayOn, false, true},
        {"switched off in its delay", true, false, Then::SwitchOffInTheDelay, false, false},
        {"every load fails", false, true, Then::StayOn, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsHarness ads;
        DrawPlacements(ads);
        // Set before the warm-up, so that no banner is already loaded when the component asks for
        // one.
        ads.mobileAds->Settings().failLoads = c.failLoads;
        ads.mediation->Settings().failLoads = c.failLoads;
        ads.StepSeconds(kWarmUpSeconds);
        ASSERT_FALSE(BannerOnScreen(ads)) << "none before it is asked for";

        engine::GameObject& object = ads.scene.engine.CreateGameObject("EnableBannerShow");
        (void)object.AddComponent<ads::EnableBannerShow>(c.delay);
        // Read before any frame is stepped: without a delay the banner is up as soon as the
        // component is added.
        EXPECT_EQ(BannerOnScreen(ads), c.shownAtOnce);
        ads.StepSeconds(0.5f);
        if (c.then == Then::SwitchOffInTheDelay) object.SetActive(false);
        // Collected over all 90 frames, because a banner that flashed up after the switch-off and
        // went away again would escape the check at the end.
        bool everShown = BannerOnScreen(ads);
        for (int frame = 0; frame < 90; ++frame) {
            ads.StepFrames(1);
            everShown = everShown || BannerOnScreen(ads);
        }
        EXPECT_EQ(BannerOnScreen(ads), c.shownAfterTwoSeconds);
        EXPECT_EQ(BannerDrawn(), c.shownAfterTwoSeconds);
        if (c.then == Then::SwitchOffInTheDelay) {
            EXPECT_FALSE(everShown);
        }

        object.SetActive(false);
        // Switching the object off takes the banner down within the call, with no frame in
        // between.
        EXPECT_FALSE(BannerOnScreen(ads));
        EXPECT_FALSE(BannerDrawn());
    }
}

TEST(MREC, TheRectangleIsForPlayersPastLevelNineAndTheSpinnerGoesAfterASecond) {
    const struct {
        int won;
        bool rectangle;
    } cases[] = {{9, false}, {10, true}};
    // Wins of 9 and 10 lie on either side of the limit. The win is saved before the component is
    // created, so it is there when the component decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        AdsHarness ads({.packedDatabase = test::TempPlayerData::PackedDatabase::Built});
        DrawPlacements(ads);
        ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(c.won, 100, 1, 0));
        ads.StepSeconds(kWarmUpSeconds);
        ads.control->ShowBanner();  // the screen under the dialog carries the banner
        ASSERT_TRUE(BannerOnScreen(ads));

        engine::GameObject& object = ads.scene.engine.CreateGameObject("MREC");
        engine::GameObject& loading = ads.scene.engine.CreateGameObject("Loading", &object);
        // The spinner is handed over after AddComponent but before the first frame is stepped.
        object.AddComponent<ads::MREC>()._loadingObj = loading;
        ads.StepFrames(2);
        EXPECT_EQ(ads.mediation->IsVisible(AdFormat::MRec), c.rectangle);
        EXPECT_EQ(BannerOnScreen(ads), !c.rectangle) << "the rectangle takes the banner's place";
        ads.StepSeconds(0.5f);
        EXPECT_TRUE(loading.ActiveSelf());
        EXPECT_NE(loading.transform().LocalRotation(), 0.0f) << "it spins";
        // About 1.1 s have passed now, beyond the spinner's one second. It goes in both rows, with
        // or without a rectangle.
        ads.StepSeconds(0.6f);
        EXPECT_FALSE(loading.ActiveSelf());

        object.SetActive(false);
        EXPECT_FALSE(ads.mediation->IsVisible(AdFormat::MRec));
        EXPECT_TRUE(BannerOnScreen(ads)) << "the banner it displaced comes back";
        EXPECT_TRUE(BannerDrawn());
    }
}

}  // namespace
