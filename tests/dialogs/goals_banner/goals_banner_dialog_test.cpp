/*
 * Drives the goals banner through its timeline by stepping the engine's clock and reading
 * positions, the mask's width and the tap area at chosen moments. The fixture's close counter is
 * the main witness: a banner that ends, is skipped or is closed early must raise it exactly once,
 * and one torn down with its scene must leave it at zero. Times in the tests add up from the
 * moment the banner is shown, so changing one step shifts the checks after it.
 */
#include "dialogs/goals_banner/goals_banner_dialog.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "shell/masking/sprite_mask.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialogs {
namespace {

using Banner = GoalsBannerDialog;

class GoalsBannerTest : public test::LevelEndScene {
protected:
    // Shows a banner whose goals carry the counts 10, 11 and so on, so that each label can be told
    // from its neighbours. The reference is good only while the banner lives; tests that outlast
    // it hold a handle as well.
    Banner& Show(int goalCount = 2) {
        std::vector<board::Goal> goals;
        for (int i = 0; i < goalCount; ++i)
            goals.emplace_back("redcubegoal", 10 + i);
        ShowGoalsBanner(goals, [this] { ++closed; });
        Banner* banner = Banner::Instance();
        EXPECT_NE(banner, nullptr);
        return *banner;
    }
    static float X(const engine::Handle<engine::GameObject>& object) {
        return object->transform().LocalPosition().x;
    }
    // A missing TapArea object counts as off, so a true result needs both the object and an
    // enabled collider.
    static bool TapAreaOn(const Banner& banner) {
        const engine::GameObject* area = banner.gameObject().FindChild("TapArea");
        return area != nullptr && area->GetComponent<engine::BoxCollider2D>()->Enabled();
    }

    // Counts runs of the close action rather than noting that it ran, so that a second call shows
    // up as 2. Tests that loop over several banners set it back to 0 themselves.
    int closed = 0;
};

TEST_F(GoalsBannerTest, GoalsAreSpreadAroundTheMiddleOfTheStrip) {
    const struct {
        int count;
        // Neighbours stand 0.9 apart and the row is centred on 0: four goals start at -(4 - 1) / 2
        // * 0.9 = -1.35, and a single goal lands on 0.
        std::vector<float> xs;
    } cases[] = {{1, {0.0f}}, {2, {-0.45f, 0.45f}}, {4, {-1.35f, -0.45f, 0.45f, 1.35f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        NewLevel();
        const Banner& banner = Show(c.count);
        // Runs over the unused slots too, since these must be switched off and not merely left
        // empty.
        for (int i = 0; i < Banner::kMaxGoals; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            EXPECT_EQ(banner.Goals[slot]->ActiveSelf(), i < c.count);
            if (i < c.count) {
                EXPECT_NEAR(X(banner.Goals[slot]), c.xs[slot], 1e-5f);
                EXPECT_EQ(banner.TextGoals[slot]->Text(), std::to_string(10 + i));
            }
        }
    }
}

TEST_F(GoalsBannerTest, TheBannerDrivesInRestsWipesItsGoalsAndLeavesAfterItsWholeRun) {
    Banner& banner = Show();
    // The banner is destroyed before the test ends, so its end is read through the handle and not
    // through the reference.
    const engine::Handle<Banner> handle(banner);
    const float left = shell::CameraHelper::Left().x;
    // At least one whole screen width left of the screen's left edge, with a small allowance for
    // rounding.
    EXPECT_LT(X(banner.Background), left - shell::CameraHelper::Width() + 1e-4f)
        << "it waits off screen";
    StepSeconds(0.5f);
    EXPECT_FALSE(TapAreaOn(banner));
    StepSeconds(0.5f);
    EXPECT_TRUE(TapAreaOn(banner)) << "taps may skip from 0.8 s";
    StepSeconds(1.0f);  // in at 1.5 s, shown until 2.5 s
    EXPECT_NEAR(X(banner.Background), Banner::kStripRestX, 1e-4f);
    EXPECT_NEAR(X(banner.Velmora), Banner::kMascotRestX, 1e-4f);
    // A mask of zero width hides nothing; at kMaskOpenWidth it has wiped the goals away.
    EXPECT_FLOAT_EQ(banner.Mask->size().x, 0.0f) << "the goals show";
    StepSeconds(1.0f);  // 3.0 s: the mascot drives off and the wipe has passed
    EXPECT_FLOAT_EQ(banner.Mask->size().x, Banner::kMaskOpenWidth);
    EXPECT_GT(X(banner.Velmora), Banner::kMascotRestX);
    StepSeconds(1.1f);  // 4.1 s
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());
    // 4.4 s in all: the close action has to run between this moment and the check at 4.1 s.
    StepSeconds(0.3f);
    EXPECT_EQ(closed, 1) << "closed after " << Banner::kTotalSeconds << " s";
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    // The close action comes first and the object goes later, so its removal gets a second of its
    // own, and the counter must not move again meanwhile.
    StepSeconds(1.0f);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Banner::Instance(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(GoalsBannerTest, UnderAFullScreenAdTheBannerWaitsAndRunsWholeOnceTheScreenIsFree) {
    // Two owners, because a freed screen is not necessarily free: the banner has to ask the query
    // again on each ScreenFreed and start only at zero.
    int owners = 2;  // the consent question, then an ad
    shell::SpriteButtonListener::SetScreenOwnedQuery([&owners] { return owners > 0; });
    Banner& banner = Show();
    // Longer than a whole run, so a banner that kept its clock going while covered would have
    // closed by now.
    StepSeconds(Banner::kTotalSeconds + 1.0f);
    EXPECT_EQ(closed, 0) << "nobody saw the goals";
    EXPECT_FALSE(TapAreaOn(banner));
    EXPECT_LT(X(banner.Background), shell::CameraHelper::Left().x) << "still off screen";

    --owners;
    shell::SpriteButtonListener::ScreenFreed();
    StepSeconds(Banner::kTotalSeconds + 1.0f);
    EXPECT_EQ(closed, 0) << "the second owner still covers it";

    --owners;
    shell::SpriteButtonListener::ScreenFreed();
    StepSeconds(2.0f);
    EXPECT_NEAR(X(banner.Background), Banner::kStripRestX, 1e-4f) << "in, as from the start";
    EXPECT_EQ(closed, 0);
    // Together with the 2 s above this makes the whole run plus 0.2 s, counted from the moment the
    // screen became free.
    StepSeconds(Banner::kTotalSeconds - 2.0f + 0.2f);
    EXPECT_EQ(closed, 1);
    // The query captures a local by reference, so it has to be taken out before that local goes.
    shell::SpriteButtonListener::SetScreenOwnedQuery({});
}

TEST_F(GoalsBannerTest, ATapSkipsTheBannerOnceForAPlayerWhoHasWonButNotForANewOne) {
    for (const int won : {0, 1}) {
        SCOPED_TRACE(won);
        NewLevel();
        closed = 0;
        if (won > 0) SetHighestWon(won);
        Banner& banner = Show();
        StepSeconds(1.2f);
        // Called twice at 1.2 s, after taps are allowed; the second call must not lead to a second
        // close.
        banner.SkipAnimation();
        banner.SkipAnimation();
        // The request is noted and the tap area goes off in both cases; whether the player has won
        // decides only if the banner leaves early.
        EXPECT_TRUE(banner.SkipRequested());
        EXPECT_FALSE(TapAreaOn(banner));
        // 1.9 s in all, well short of the whole run, so a close by now can come only from the
        // skip.
        StepSeconds(0.7f);
        EXPECT_EQ(closed, won > 0 ? 1 : 0) << "a skip leaves over half a second";
        StepSeconds(Banner::kTotalSeconds);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(GoalsBannerTest, ClosedEarlyByTheBackKeyTheBannerDrivesOffBeforeTheLevelGoesOn) {
    Banner& banner = Show();
    StepSeconds(2.0f);  // at rest in the middle
    shell::DialogManager::Instance().CloseCurrentDialog();
    StepSeconds(0.2f);
    EXPECT_EQ(closed, 0) << "it leaves the screen first";
    // It leaves to the right, the way it was heading, and does not turn back to where it came
    // from.
    EXPECT_GT(X(banner.Background), Banner::kStripRestX);
    StepSeconds(0.5f);
    EXPECT_EQ(closed, 1);
    // Long enough for the original timeline to have run out, which must not close the banner a
    // second time.
    StepSeconds(Banner::kTotalSeconds);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Banner::Instance(), nullptr);
}

TEST_F(GoalsBannerTest, ABannerTornDownWhileItMovesLeavesNothingRunning) {
    // Two moments before the banner has come to rest and two after it has begun to leave, so that
    // movements of both halves are cut off.
    for (const float at : {0.5f, 1.2f, 2.8f, 3.9f}) {
        SCOPED_TRACE(at);
        NewLevel();
        closed = 0;
        Banner& banner = Show();
        const engine::Handle<Banner> handle(banner);
        StepSeconds(at);
        shell::DialogManager::Instance().ClearAll();  // as a scene change does
        StepSeconds(Banner::kTotalSeconds);
        EXPECT_FALSE(handle.IsAlive());
        EXPECT_EQ(Banner::Instance(), nullptr);
        EXPECT_EQ(closed, 0) << "a banner torn down with its scene leads nowhere";
    }
}

}  // namespace
}  // namespace dialogs
