/*
 * Checks the motion of a single dialog: the elastic ease as a pure function, the parking place
 * above the screen, and the times at which its colliders take input. The timed tests step a scene
 * and read position and collider state between steps.
 */
#include "shell/dialogs/simple_dialog.h"

#include "fixtures/shell/dialog_scene.h"
#include "shell/camera/camera_helper.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct EaseCase {
    float t;
    float eased;
};
// 2^(-10 t) sin((10 t - 0.75) 2 pi / 3) + 1, with exact ends.
const EaseCase kEaseCases[] = {
    {0.0f, 0.0f},      {0.0000005f, 0.0f}, {0.1f, 1.25f},
    {0.5f, 1.015625f}, {0.9999995f, 1.0f}, {1.0f, 1.0f},
};

TEST(SimpleDialog, ElasticEaseOvershootsThenSettles) {
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.t);
        // At t = 0.1 the formula gives 0.5 * sin(30 degrees) + 1 = 1.25, the overshoot; by t = 0.5
        // it is down to 1.015625.
        EXPECT_NEAR(DialogElasticEase(c.t), c.eased, 1e-5f);
    }
}

TEST(SimpleDialog, ParksAboveTheTopEdgeByHalfItsHeightPlusAMargin) {
    test::DialogScene scene;
    scene.Show();
    test::RecordingDialog* queued = scene.Show(/*queued=*/true);
    scene.StepSeconds(0.5f);
    // Half the height only brings the lower edge level with the top of the view; the extra 2 keeps
    // a gap.
    EXPECT_FLOAT_EQ(queued->Y(), CameraHelper::Top().y + queued->ReferenceHeight * 0.5f + 2.0f);
    EXPECT_FLOAT_EQ(queued->transform().Position().z, SimpleDialog::kZ);
}

TEST(SimpleDialog, CollidersAnswerOnlyFromHalfwayInUntilTheDialogLeaves) {
    test::DialogScene scene;
    test::RecordingDialog* dialog = scene.Show();
    const auto colliderOn = [&] { return dialog->Colliders[0]->Enabled(); };
    EXPECT_FALSE(colliderOn());
    // The drop takes 0.3 s at time scale 1.2: 0.25 s.
    scene.StepSeconds(0.2f);
    EXPECT_FALSE(colliderOn()) << "still dropping";
    EXPECT_GT(dialog->Y(), 0.0f);
    // 0.2 + 0.1 = 0.3 s, just past the 0.25 s drop.
    scene.StepSeconds(0.1f);
    EXPECT_TRUE(colliderOn());
    scene.StepSeconds(1.0f);
    EXPECT_EQ(dialog->playedIn, 1);
    (void)dialog->PlayDialogOutAnimation();
    EXPECT_FALSE(colliderOn()) << "off as soon as it leaves";
    scene.StepSeconds(0.2f);
    EXPECT_LT(dialog->Y(), 0.0f);
    scene.StepSeconds(0.3f);
    EXPECT_TRUE(dialog->IsParkedAbove()) << "parked above again once the move ends";
}

}  // namespace
}  // namespace shell
