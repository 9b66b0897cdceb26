/*
 * Checks the lost dialog from its goal icons to the scene the player ends up in. Each way out
 * starts at the same dialog and is followed through the out-of-lives and pre-level dialogs, with
 * coins, the loss count and the current scene read along the way. Lives, coins and the current
 * level number outlast a single dialog, so the looped test sets them before a case and refills the
 * lives after it.
 */
#include "dialogs/lost/lost_dialog.h"

#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/life_status_helper.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dialogs {
namespace {

using persistence::AchievementType;
using persistence::AchievementUtils;
using shell::Scenes;

class LostDialogTest : public test::LevelEndScene {
protected:
    void SetUp() override { LevelEndScene::SetUp(); }

    // Opens the dialog for the fixture's level and steps 1.5 s, so that callers get it after its
    // entrance and can press its buttons at once.
    LostDialog& Show() {
        ShowLostDialog(*level);
        StepSeconds(1.5f);
        LostDialog* shown = Active<LostDialog>();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    // UseLife returns false once there is no life left to take, which ends the loop; the count to
    // start from does not matter.
    static void SpendAllLives() {
        while (persistence::LifeStatusHelper::Instance().UseLife()) {
        }
    }
};

TEST_F(LostDialogTest, ReachedGoalsGetTheCheckAndOpenOnesTheCross) {
    const LostDialog& dialog = Show();
    EXPECT_EQ(dialog.TitleLabel->Text(), "Level 7");
    EXPECT_EQ(ends, "lost ") << "the level hears of its loss once";
    const struct {
        int slot;
        bool shown;
        // Two goals stand 1.2 apart around the middle, so the first is at -0.6 and the second at
        // 0.6.
        float x;
        engine::Vec3 status;
    } cases[] = {
        {0, true, -0.6f, LostDialog::checkPos},
        {1, true, 0.6f, LostDialog::crossPos},
        {2, false, 0.0f, {}},
        {3, false, 0.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto slot = static_cast<std::size_t>(c.slot);
        const engine::GameObject* goal = dialog.Goals[slot].Get();
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->ActiveSelf(), c.shown);
        // A hidden slot ends here: the position and status in its row are fillers and mean
        // nothing.
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(goal->transform().LocalPosition().x, c.x);
        // The icon's place tells which mark it is: checkPos for the reached goal in slot 0,
        // crossPos for the open one in slot 1.
        const engine::Vec3 status = dialog.StatusIcons[slot]->transform().LocalPosition();
        EXPECT_FLOAT_EQ(status.x, c.status.x);
        EXPECT_FLOAT_EQ(status.y, c.status.y);
    }
}

TEST_F(LostDialogTest, ClosingLeadsToTheMapAndARetryLeadsThroughThePreLevelDialog) {
    enum class Road { Close, Retry, RetryWithoutLives, RetryAndRefill };
    const struct {
        const char* name;
        Road road;
        Scenes scene;
    } cases[] = {
        {"closed: the map", Road::Close, Scenes::Map},
        {"retried: the pre-level dialog, whose play starts the level", Road::Retry,
         Scenes::GamePlay},
        {"retried without lives: the out-of-lives dialog, the pre-level dialog, and closing it "
         "the map",
         Road::RetryWithoutLives, Scenes::Map},
        {"retried without lives, refilled for coins: the pre-level dialog, and play the level",
         Road::RetryAndRefill, Scenes::GamePlay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        // A level other than the one lost, so that finding kLevelNo at the end proves that the
        // retry set it and that it was not simply left over.
        board::LevelBuilder::SetCurrentLevelNo(1);
        board::LevelBuilder::SetLevelStartType(board::LevelBuilder::LevelStart_Map);
        const bool noLives = c.road == Road::RetryWithoutLives || c.road == Road::RetryAndRefill;
        if (noLives) SpendAllLives();
        // Enough for one refill, which takes 200: the refilling road ends with 100 coins and the
        // others keep their 300.
        SetCoins(300);
        // Read before the dialog opens, so that a loss counted on opening and again on leaving
        // would show up as 2 more instead of 1.
        const int losses = AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Lose_Count);
        LostDialog& dialog = Show();
        // Retrying must not load anything by itself: the scene is compared with this one until the
        // pre-level dialog has been answered.
        const Scenes before = shell::VelmoraSceneManager::CurrentScene();
        if (c.road == Road::Close) {
            dialog.Close();
        } else {
            dialog.OnRetryClicked();
        }
        StepSeconds(1.5f);
        EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Lose_Count),
                  losses + 1);
        // Without lives the out-of-lives dialog comes in between. Closing it unpaid does not end
        // the retry: the pre-level dialog still follows, and it is closing that one which leads to
        // the map.
        if (noLives) {
            auto* lives = Active<OutOfLivesDialog>();
            ASSERT_NE(lives, nullptr);
            EXPECT_TRUE(lives->IsOpenedFromGameplay);
            EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), before)
                << "nothing loads while the dialog is up";
            if (c.road == Road::RetryAndRefill) {
                lives->AddLife();
            } else {
                lives->Close();
            }
            StepSeconds(1.5f);
            EXPECT_EQ(Coins(), c.road == Road::RetryAndRefill ? 100 : 300);
        }
        if (c.road != Road::Close) {
            auto* prelevel = Active<PrelevelDialog>();
            ASSERT_NE(prelevel, nullptr);
            EXPECT_EQ(prelevel->LevelNo(), kLevelNo);
            EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), before);
            // Without a life the case leaves by closing; with lives, or after the refill, it
            // presses play and the level starts.
            if (c.road == Road::RetryWithoutLives) {
                prelevel->Close();
            } else {
                prelevel->OnPlayClick();
            }
            StepSeconds(1.0f);
        }
        EXPECT_EQ(ActiveScene(), shell::GetSceneName(c.scene));
        // The level number is checked just where a level was started; on the roads to the map it
        // says nothing about the retry.
        if (c.scene == Scenes::GamePlay) {
            EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), kLevelNo);
        }
        // Spent lives would otherwise carry over into the next case.
        persistence::LifeStatusHelper::Instance().Refill();
    }
}

TEST_F(LostDialogTest, AnInterstitialFollowsTheLossOncePastLevelTen) {
    const std::vector<ads::StandInAdNetwork*> networks = StartAds();
    // Either network may serve the ad, so the test looks at the sum of both.
    const auto interstitials = [&] {
        return networks[0]->ShowCount(ads::AdFormat::Interstitial) +
               networks[1]->ShowCount(ads::AdFormat::Interstitial);
    };
    // The boundary lies between the two rows: a highest win of 10 brings no ad, 11 brings one.
    for (const auto& [won, shown] : {std::pair{10, 0}, std::pair{11, 1}}) {
        SCOPED_TRACE(won);
        NewLevel();
        SetHighestWon(won);
        // The networks keep counting across the loop, so a case is judged by the difference from
        // this value.
        const int before = interstitials();
        Show().Close();
        StepSeconds(1.0f);
        EXPECT_EQ(interstitials() - before, shown);
        // Without this wait the cool-down of an ad just shown could hold back the next one, and a
        // row added below would fail for the wrong reason.
        StepSeconds(60.0f);  // past the full-screen cool-down
    }
}

}  // namespace
}  // namespace dialogs
