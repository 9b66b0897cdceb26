/*
 * Plays three runs of the app on one player's stored data and checks when the ads consent question
 * appears. Each run starts the app anew, answers the question if one is expected, and then reads
 * the stored answer.
 */
#include "ads/stand_in_ad_screen.h"
#include "app/ads_start.h"
#include "engine/core/engine.h"
#include "engine/storage/preferences.h"
#include "fixtures/app/app_run_test.h"

#include <gtest/gtest.h>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A new player's first runs with the consent question on, as a desktop start has it.
class AdsConsentFlow : public test::AppRunTest {
protected:
    void TearDown() override {
        // The switch is set outside the fixture's own state, so it is turned off here for the
        // tests that follow.
        SetAdsConsentPrompt(false);
        AppRunTest::TearDown();
    }
    void Run() {
        // The old engine goes before the statics are reset and the player restarts, so nothing of
        // the last run lives on into the next.
        _engine.reset();
        ResetRunStatics();
        _player->Restart();
        SetAdsConsentPrompt(true);
        StartAndSettle();
        _engine->StepFrames(60, kFrame);
    }
    static bool Allowed() {
        return engine::Preferences::Instance().GetInt("StandInAdsConsent") == 1;
    }
};

TEST_F(AdsConsentFlow, DeclinedTheQuestionComesBackNextRunAndAllowedItIsNotAskedAgain) {
    const struct {
        const char* name;
        const char* press;  // none: no question
        bool allowed;
    } runs[] = {
        {"first run: declined", "Decline", false},
        {"second run: asked again, allowed", "Allow", true},
        {"third run: not asked", nullptr, true},
    };
    // The order matters: the third run expects no question only because the second stored a yes.
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        Run();
        EXPECT_EQ(ads::StandInAdPanel::AnyShowing(), run.press != nullptr);
        if (run.press != nullptr) {
            test::PressAdButton(run.press);
            _engine->StepFrames(30, kFrame);
            EXPECT_FALSE(ads::StandInAdPanel::AnyShowing()) << "answered, it goes";
        }
        EXPECT_EQ(Allowed(), run.allowed);
    }
}

}  // namespace
}  // namespace app
