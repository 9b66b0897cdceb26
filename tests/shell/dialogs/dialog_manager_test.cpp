/*
 * Steps a dialog scene through time and checks which dialog is current, which ones wait, and
 * whether the gate (AreThereActiveDialogs) and the dim behind the dialogs follow. A plain show
 * pushes the current dialog aside and starts the new one when that move ends, while a queued show
 * leaves the current one in place. Closing plays the out-animation first and only then brings up
 * the top of the waiting stack. Since a closed dialog is destroyed, the tests hold an
 * engine::Handle wherever they look at one after its close.
 */
#include "shell/dialogs/dialog_manager.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/pools/object_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace shell {
namespace {

using test::RecordingDialog;

// Long enough for any in- or out-animation to end (the in-animation takes 1 / 1.2 s).
constexpr float kSettled = 1.2f;
// Inside a pushed-aside dialog's 0.4 s move.
constexpr float kMidMove = 0.2f;

class DialogManagerTest : public ::testing::Test {
protected:
    // The dim counts as shown only if the background is active and its renderer both exists and is
    // enabled; the null check has to come before Enabled().
    [[nodiscard]] bool DimShows() const {
        const engine::SpriteRenderer* dim = scene.library.DialogBackground.Get();
        return scene.library.IsBackgroundActive() && dim != nullptr && dim->Enabled();
    }
    [[nodiscard]] float DimAlpha() const { return scene.library.DialogBackground->GetColor().a; }
    // A dialog rests at y = 0, so the tolerance only has to absorb rounding at the end of the
    // ease.
    [[nodiscard]] static bool AtRest(const RecordingDialog& dialog) {
        return std::abs(dialog.Y()) < 0.001f;
    }

    test::DialogScene scene;
    DialogManager& manager = DialogManager::Instance();
};

TEST_F(DialogManagerTest, ShowOverPushesTheCurrentAsideAndClosingBringsItBack) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    ASSERT_TRUE(AtRest(*a));
    // B is destroyed later in this test, so it is held by a handle that can still be asked
    // IsAlive() afterwards.
    const engine::Handle<RecordingDialog> b = scene.Show();

    // At 0.2 s A is halfway through its 0.4 s move. B is already the current dialog although it
    // has not started to drop, so being current does not mean being on screen.
    scene.StepSeconds(kMidMove);
    EXPECT_LT(a->Y(), 0.0f) << "A moves down";
    EXPECT_TRUE(b->IsParkedAbove()) << "B waits for A's move";
    EXPECT_EQ(manager.GetActiveDialog(), b.Get());
    EXPECT_EQ(manager.WaitingCount(), 1);

    // 0.2 + 0.3 = 0.5 s is past the end of A's 0.4 s move, so A has been parked and B's drop is
    // under way.
    scene.StepSeconds(0.3f);
    EXPECT_TRUE(a->IsParkedAbove()) << "A waits above the screen";
    EXPECT_FALSE(b->IsParkedAbove()) << "B drops in once A's move ended";
    scene.StepSeconds(kSettled);
    EXPECT_TRUE(AtRest(*b.Get()));
    EXPECT_EQ(b->playedIn, 1);

    manager.CloseCurrentDialog();
    // B's out-animation and A's drop run one after the other, hence a longer wait than for a
    // single animation.
    scene.StepSeconds(kSettled + 0.5f);
    EXPECT_FALSE(b.IsAlive());
    EXPECT_EQ(manager.GetActiveDialog(), a);
    EXPECT_TRUE(AtRest(*a));
    // One in-animation from the first show and one from the return.
    EXPECT_EQ(a->inAnimations, 2);
    EXPECT_TRUE(manager.AreThereActiveDialogs());
    // Closing B must not fade the dim, because A is still there to need it.
    EXPECT_TRUE(DimShows());
    EXPECT_FLOAT_EQ(DimAlpha(), DialogLibrary::kDarkAlpha);
}

TEST_F(DialogManagerTest, AQueuedDialogFollowsTheCurrentOnesOutAnimation) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    RecordingDialog* b = scene.Show(/*queued=*/true);
    scene.StepSeconds(kSettled);
    EXPECT_EQ(manager.GetActiveDialog(), a);
    EXPECT_TRUE(AtRest(*a));
    EXPECT_TRUE(b->IsParkedAbove());
    EXPECT_EQ(b->inAnimations, 0);

    // Taken before the close, since the raw pointer must not be used once A is destroyed.
    const engine::Handle<RecordingDialog> aHandle(a);
    manager.CloseDialog(a);
    scene.StepSeconds(0.3f);
    EXPECT_EQ(b->inAnimations, 0) << "not before A is out";
    scene.StepSeconds(kSettled);
    EXPECT_FALSE(aHandle.IsAlive());
    EXPECT_EQ(manager.GetActiveDialog(), b);
    EXPECT_TRUE(AtRest(*b));
}

TEST_F(DialogManagerTest, TheStackIsLastInFirstOutForPushedAndQueuedDialogs) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    // Queued goes on the waiting stack first and A lands on top of it when B pushes it aside. The
    // dialogs therefore become current in the order B, A, queued.
    RecordingDialog* queued = scene.Show(/*queued=*/true);
    RecordingDialog* b = scene.Show();  // pushes A aside, above the queued one
    scene.StepSeconds(kSettled);
    ASSERT_EQ(manager.GetActiveDialog(), b);
    manager.CloseCurrentDialog();
    scene.StepSeconds(kSettled);
    EXPECT_EQ(manager.GetActiveDialog(), a);
    manager.CloseCurrentDialog();
    scene.StepSeconds(kSettled);
    EXPECT_EQ(manager.GetActiveDialog(), queued);
}

TEST_F(DialogManagerTest, TwoShowsInOneFrameLeaveTheFirstWithoutAnimation) {
    RecordingDialog* a = scene.Show();
    // A has had no frame to move in, so it is parked directly. With no move to wait for, B's
    // in-animation starts within the call itself.
    RecordingDialog* b = scene.Show();
    EXPECT_TRUE(a->IsParkedAbove());
    EXPECT_EQ(b->inAnimations, 1) << "B starts at once";
    scene.StepSeconds(kSettled);
    EXPECT_TRUE(AtRest(*b));
    EXPECT_TRUE(a->IsParkedAbove());
    EXPECT_EQ(manager.WaitingCount(), 1);
}

TEST_F(DialogManagerTest, ClearAllMidAnimationDestroysWithoutClosingCallbacks) {
    const engine::Handle<RecordingDialog> a = scene.Show();
    scene.StepSeconds(kSettled);
    const engine::Handle<RecordingDialog> waiting = scene.Show(/*queued=*/true);
    // When ClearAll comes, A is still on its way out, one dialog waits in the stack and B has just
    // been shown, so all three states are covered at once.
    manager.CloseDialog(a.Get());  // A animates out
    const engine::Handle<RecordingDialog> b = scene.Show();
    scene.StepSeconds(0.1f);
    manager.ClearAll();
    // Time goes on after the clear to show that no animation left over brings a dialog or the dim
    // back.
    scene.StepSeconds(kSettled);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
    EXPECT_FALSE(waiting.IsAlive());
    EXPECT_FALSE(manager.AreThereActiveDialogs());
    EXPECT_EQ(manager.GetActiveDialog(), nullptr);
    EXPECT_EQ(manager.WaitingCount(), 0);
    EXPECT_FALSE(DimShows());
}

// A close action that changes scene clears the manager from inside its own close: nothing that
// was waiting comes up afterwards and nothing is left half shown.
TEST_F(DialogManagerTest, AClearAllFromInsideACloseActionLeavesNothingBehind) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    const engine::Handle<RecordingDialog> waiting = scene.Show(/*queued=*/true);
    const engine::Handle<RecordingDialog> handleA(a);
    int actions = 0;
    a->OnDialogClosedAction = [this, &actions] {
        ++actions;
        manager.ClearAll();
    };
    manager.CloseDialog(a);
    scene.StepSeconds(kSettled);
    // ClearAll runs while A is still closing, and a count of 1 shows it does not set off the
    // action a second time.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(handleA.IsAlive());
    EXPECT_FALSE(waiting.IsAlive()) << "the waiting dialog went with the scene";
    EXPECT_FALSE(manager.AreThereActiveDialogs());
    EXPECT_EQ(manager.GetActiveDialog(), nullptr);
    EXPECT_FALSE(DimShows());
}

TEST_F(DialogManagerTest, ADialogShownDuringTheLastOnesOutAnimationKeepsTheGateAndTheDim) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    manager.CloseDialog(a);
    scene.StepSeconds(0.1f);
    // B arrives 0.1 s into A's out-animation. The end of that animation would normally clear the
    // gate and fade the dim, and must do neither now that B is current.
    RecordingDialog* b = scene.Show();
    scene.StepSeconds(kSettled);

    EXPECT_EQ(manager.GetActiveDialog(), b);
    EXPECT_TRUE(manager.AreThereActiveDialogs());
    EXPECT_TRUE(DimShows());
    EXPECT_FLOAT_EQ(DimAlpha(), DialogLibrary::kDarkAlpha);
    // The tap goes through the collider, so it also shows that B's button takes input after the
    // overlap with A's close.
    scene.Tap(b->Colliders[0]->transform().Position().XY());
    scene.StepSeconds(kSettled);
    EXPECT_FALSE(manager.AreThereActiveDialogs()) << "B's own button still closes it";
    EXPECT_FALSE(DimShows());
}

TEST_F(DialogManagerTest, ADialogClosedBeforeItPlayedInIsNotPlayedLater) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    const engine::Handle<RecordingDialog> b = scene.Show();
    scene.StepSeconds(0.05f);
    // Only 0.05 s have passed, so A is still moving aside and B has not dropped in. The end of A's
    // move must not start B, which is already closing.
    manager.CloseDialog(b.Get());
    scene.StepSeconds(kSettled + 0.5f);  // B's move down, then A's drop
    EXPECT_FALSE(b.IsAlive());
    EXPECT_EQ(manager.GetActiveDialog(), a) << "A came back once B was gone";
    EXPECT_EQ(a->inAnimations, 2);
    EXPECT_TRUE(AtRest(*a));
}

TEST_F(DialogManagerTest, ADialogThatPlayedInIsNotReplayedByAnEarlierMoveAside) {
    scene.Show();
    scene.StepSeconds(kSettled);
    scene.Show();
    scene.StepSeconds(kMidMove);
    // C comes while B still waits for A's 0.4 s move. When that move ends, it must neither start
    // B, which is no longer current, nor play C in again; both counters of C therefore stay at 1.
    RecordingDialog* c = scene.Show();
    scene.StepSeconds(kSettled * 2);
    EXPECT_EQ(manager.GetActiveDialog(), c);
    EXPECT_EQ(c->inAnimations, 1);
    EXPECT_EQ(c->playedIn, 1);
    EXPECT_TRUE(AtRest(*c));
}

TEST_F(DialogManagerTest, ClosingAnyDialogButTheCurrentDoesNothing) {
    RecordingDialog* a = scene.Show();
    RecordingDialog* b = scene.Show();
    scene.StepSeconds(kSettled);
    // A was pushed aside by B and is not current, so the call is ignored: no close is counted and
    // B stays.
    manager.CloseDialog(a);
    scene.StepSeconds(kSettled);
    EXPECT_EQ(a->closed, 0);
    EXPECT_EQ(manager.GetActiveDialog(), b);
}

TEST_F(DialogManagerTest, APooledDialogIsDestroyedOnClose) {
    // The pool is made with size 1 and the dialog is read from it. Closing does not give the
    // instance back, so the handle is dead and the count ends at 0.
    ObjectPool::Instance().CreatePool(scene.dialogTemplate, 1);
    Dialog* dialog = manager.ShowDialog(scene.dialogTemplate, {.readFromPool = true});
    ASSERT_NE(dialog, nullptr);
    const engine::Handle<engine::GameObject> handle(dialog->gameObject());
    scene.StepSeconds(kSettled);
    manager.CloseCurrentDialog();
    scene.StepSeconds(kSettled);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(ObjectPool::Instance().CountPooled(scene.dialogTemplate), 0);
}

TEST_F(DialogManagerTest, TheLastCloseClearsTheGateAndFadesTheDimOut) {
    RecordingDialog* a = scene.Show();
    scene.StepSeconds(kSettled);
    EXPECT_TRUE(DimShows());
    manager.CloseDialog(a);
    scene.StepSeconds(0.1f);
    EXPECT_TRUE(manager.AreThereActiveDialogs()) << "until the out-animation ends";
    scene.StepSeconds(kSettled);
    EXPECT_FALSE(manager.AreThereActiveDialogs());
    EXPECT_FALSE(DimShows());
    // DimShows() is false as soon as one of its conditions fails; this pins down that the renderer
    // itself was switched off.
    EXPECT_FALSE(scene.library.DialogBackground->Enabled());
}

TEST_F(DialogManagerTest, TheDimIsLighterWhenAskedAndAbsentWithoutADarkBackground) {
    struct DimCase {
        const char* name;
        bool lighter;
        bool dark;
        bool shows;
        float alpha;
    };
    // The last two columns are what is expected once the dialog has settled. Each round closes its
    // dialog and checks that alpha is back at 0, so no case inherits the dim of the one before.
    const DimCase cases[] = {
        {"dark", false, true, true, DialogLibrary::kDarkAlpha},
        {"lighter", true, true, true, DialogLibrary::kLighterAlpha},
        {"none", false, false, false, 0.0f},
    };
    for (const DimCase& c : cases) {
        SCOPED_TRACE(c.name);
        (void)manager.ShowDialog(scene.dialogTemplate, {.showLighterBackground = c.lighter,
                                                        .showDarkBackground = c.dark});
        scene.StepSeconds(kSettled);
        EXPECT_EQ(DimShows(), c.shows);
        EXPECT_FLOAT_EQ(DimAlpha(), c.alpha);
        manager.CloseCurrentDialog();
        scene.StepSeconds(kSettled);
        EXPECT_FALSE(DimShows());
        EXPECT_FLOAT_EQ(DimAlpha(), 0.0f);
    }
}

TEST_F(DialogManagerTest, AFailingCloseActionIsLoggedAndTheCloseGoesOn) {
    engine::LogCapture log;
    RecordingDialog* a = scene.Show();
    // The exception is thrown in the middle of the close. The steps after it must still run, or
    // the dialog would stay alive and the gate would stay set.
    a->OnDialogClosedAction = [] { throw std::runtime_error("no coins table"); };
    scene.StepSeconds(kSettled);
    const engine::Handle<RecordingDialog> handle(a);
    manager.CloseDialog(a);
    scene.StepSeconds(kSettled);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(manager.AreThereActiveDialogs());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no coins table"));
}

TEST_F(DialogManagerTest, ATemplateWithoutADialogShowsNothingAndLeavesTheGateOpen) {
    engine::LogCapture log;
    // The builder adds no component, so the object has no Dialog to show. The gate must stay clear
    // here, as there is no dialog whose close could clear it later.
    const engine::Prefab plain("Plain", [](engine::GameObject&) {});
    EXPECT_EQ(manager.ShowDialog(plain), nullptr);
    EXPECT_FALSE(manager.AreThereActiveDialogs());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Plain"));
}

}  // namespace
}  // namespace shell
