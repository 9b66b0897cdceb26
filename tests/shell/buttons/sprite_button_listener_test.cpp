/*
 * Scripts pointer and back-key input against a dialog scene and counts which buttons act. The
 * fixture's helpers turn a world point into a screen point, hand it to the static engine input and
 * step one frame, so the listener has handled the event by the time the helper returns. A click is
 * therefore a press in one frame and a release in a later one, with drags, cancels or a destroyed
 * button in between. The tutorial query is static state on the listener, while EnableClicks
 * belongs to one listener.
 */
#include "shell/buttons/sprite_button_listener.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace shell {
namespace {

// The two points lie 5 units apart in x and 6 in y, so 1 x 1 boxes centred on them never overlap,
// and neither does one scaled to 1.5.
constexpr engine::Vec2 kButtonAt{2.0f, -3.0f};
constexpr engine::Vec2 kOffButton{-3.0f, 3.0f};

// A sprite button that counts its clicks.
class CountingButton final : public SpriteButton {
public:
    void PerformAction() override { ++clicks; }
    int clicks = 0;
};

// A scene with the router and one 1 x 1 button at kButtonAt, tagged for the board or for dialogs.
class RouterTest : public ::testing::Test {
protected:
    // The reference belongs to the scene's engine and dangles once the object is destroyed. The
    // Button type can be replaced to test a button that acts at another moment.
    template <class Button = CountingButton>
    Button& AddButton(std::string_view tag, engine::Vec2 at = kButtonAt, float scale = 1.0f) {
        engine::GameObject& object = scene.engine.CreateGameObject("Button");
        object.SetTag(std::string(tag));
        object.transform().SetLocalPosition(at);
        object.transform().SetLocalScale(scale);
        object.AddComponent<engine::BoxCollider2D>();
        return object.AddComponent<Button>();
    }
    void Press(engine::Vec2 world) { Script(&engine::Input::ScriptPress, world); }
    void Move(engine::Vec2 world) { Script(&engine::Input::ScriptMove, world); }
    void Release(engine::Vec2 world) { Script(&engine::Input::ScriptRelease, world); }
    // Takes one of the static Input functions. The frame step after it keeps a press and the
    // following release in separate frames.
    void Script(void (*step)(engine::Vec2), engine::Vec2 world) {
        step(test::DialogScene::ScreenOf(world));
        scene.engine.StepFrames(1, test::DialogScene::kFrame);
    }
    // x is enough, because AddButton scales by a single number.
    static float ScaleOf(const BaseButton& button) { return button.transform().LocalScale().x; }

    test::DialogScene scene;
};

TEST_F(RouterTest, ADragOffShowsReleasedAndAReleaseBackOnClicks) {
    CountingButton& button = AddButton(SpriteButtonListener::kSpriteButtonTag);
    Press(kButtonAt);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.9f);
    // Leaving restores the full scale but does not forget the press, which is why the release
    // after coming back still counts as a click.
    Move(kOffButton);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "released while off";
    Move(kButtonAt);
    Release(kButtonAt);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
}

// Both ways to lose a click share one counter. The first release lands elsewhere; the second lands
// on the button, but the touch was invalidated after its press.
TEST_F(RouterTest, AReleaseOffTheButtonOrAfterAScrollDoesNotClick) {
    CountingButton& button = AddButton(SpriteButtonListener::kSpriteButtonTag);
    Press(kButtonAt);
    Release(kOffButton);
    Press(kButtonAt);
    scene.listener.InvalidateTouch();
    Release(kButtonAt);
    EXPECT_EQ(button.clicks, 0);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
}

TEST_F(RouterTest, ACancelledTouchReleasesTheButtonAndForgetsIt) {
    CountingButton& button = AddButton(SpriteButtonListener::kSpriteButtonTag);
    Press(kButtonAt);
    // A cancel has no position, so it cannot go through Script and needs its own frame step.
    engine::Input::PointerCancel();
    scene.engine.StepFrames(1, test::DialogScene::kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
    // A release with no press of its own clicks nothing; the next press starts from full size.
    Release(kButtonAt);
    EXPECT_EQ(button.clicks, 0);
    Press(kButtonAt);
    // 0.9 and not 0.9 x 0.9 = 0.81: the cancel gave the scale back before this press shrank the
    // button again.
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.9f);
    Release(kButtonAt);
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(RouterTest, ADisabledButtonNeitherShrinksNorActsAndKeepsItsScale) {
    // With a start scale of 1.5, a reset to 1 would fail the test just as a shrink would.
    CountingButton& button = AddButton(SpriteButtonListener::kSpriteButtonTag, kButtonAt, 1.5f);
    button.DisableButton(/*changeColor=*/false);
    Press(kButtonAt);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.5f);
    Release(kButtonAt);
    EXPECT_EQ(button.clicks, 0);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.5f);
}

TEST_F(RouterTest, AButtonDestroyedWhilePressedIsForgotten) {
    CountingButton& button = AddButton(SpriteButtonListener::kSpriteButtonTag);
    Press(kButtonAt);
    engine::Destroy(button.gameObject());
    Release(kButtonAt);  // must not reach the freed button
    // A new button in the same place shows that the listener still takes presses after losing its
    // target.
    CountingButton& other = AddButton(SpriteButtonListener::kSpriteButtonTag);
    Press(kButtonAt);
    Release(kButtonAt);
    EXPECT_EQ(other.clicks, 1);
}

// EventBasedTouch runs its handler on the press, so the count is already 1 before the release and
// must stay there.
TEST_F(RouterTest, ATouchButtonActsOnThePressOnce) {
    int touches = 0;
    auto& touch = AddButton<EventBasedTouch>(SpriteButtonListener::kSpriteButtonTag);
    touch.m_OnClick = [&touches] { ++touches; };
    Press(kButtonAt);
    EXPECT_EQ(touches, 1);
    Release(kButtonAt);
    EXPECT_EQ(touches, 1);
}

// What is on screen, then the clicks expected on each button after one tap on the board button and
// one on the dialog button.
struct TagCase {
    const char* name;
    bool dialogUp;
    bool tutorial;
    bool enableClicks;
    int boardClicks;
    int dialogClicks;
};
const TagCase kTagCases[] = {
    {"nothing up: board buttons", false, false, true, 1, 0},
    {"a dialog up: dialog buttons", true, false, true, 0, 1},
    {"a tutorial: dialog buttons", false, true, true, 0, 1},
    {"clicks off: nothing", false, false, false, 0, 0},
};

TEST(Router, WhichTagAnswersDependsOnDialogsAndTutorials) {
    for (const TagCase& c : kTagCases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row keeps the dialogs and click counts of one row out of the
        // next.
        test::DialogScene local;
        auto add = [&](std::string_view tag, engine::Vec2 at) -> CountingButton& {
            engine::GameObject& button = local.engine.CreateGameObject("Button");
            button.SetTag(std::string(tag));
            button.transform().SetLocalPosition(at);
            button.AddComponent<engine::BoxCollider2D>();
            return button.AddComponent<CountingButton>();
        };
        CountingButton& board = add(SpriteButtonListener::kSpriteButtonTag, kButtonAt);
        CountingButton& dialog = add(SpriteButtonListener::kDialogSpriteButtonTag, kOffButton);
        if (c.dialogUp) (void)local.Show(/*queued=*/true);
        // The query is static and outlives this scene, so each row sets its own. Capturing c by
        // reference holds because the table has static storage.
        SpriteButtonListener::SetTutorialActiveQuery([&c] { return c.tutorial; });
        local.listener.EnableClicks = c.enableClicks;
        // Both buttons are tapped in each row, so a row also proves that the other tag stays
        // silent.
        local.Tap(kButtonAt);
        local.Tap(kOffButton);
        EXPECT_EQ(board.clicks, c.boardClicks);
        EXPECT_EQ(dialog.clicks, c.dialogClicks);
    }
}

// Walks one scene through a chain of states, so the order of the steps matters: open, close, wait
// until the dialog has left, then try the two blocks one at a time.
TEST_F(RouterTest, TheBackKeyClosesTheCurrentDialogOrOpensTheQuitDialog) {
    DialogManager& manager = DialogManager::Instance();
    scene.BackKey();
    Dialog* quit = manager.GetActiveDialog();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->gameObject().Name(), "QuitDialog");
    scene.StepSeconds(1.2f);

    // Closing takes time. GetActiveDialog is already null while the dialog leaves, and a second
    // key in that gap must not open another quit dialog; AreThereActiveDialogs turns false after
    // the wait.
    scene.BackKey();
    EXPECT_EQ(manager.GetActiveDialog(), nullptr) << "closing";
    scene.BackKey();
    EXPECT_EQ(manager.GetActiveDialog(), nullptr) << "nothing while the last one leaves";
    scene.StepSeconds(1.0f);
    EXPECT_FALSE(manager.AreThereActiveDialogs());

    SpriteButtonListener::SetTutorialActiveQuery([] { return true; });
    scene.BackKey();
    EXPECT_FALSE(manager.AreThereActiveDialogs()) << "a tutorial keeps the back key";
    // An empty function takes the tutorial query away, so that the next key can be stopped by
    // EnableClicks alone.
    SpriteButtonListener::SetTutorialActiveQuery({});
    scene.listener.EnableClicks = false;
    scene.BackKey();
    EXPECT_FALSE(manager.AreThereActiveDialogs()) << "clicks off";
    scene.listener.EnableClicks = true;
    scene.BackKey();
    EXPECT_TRUE(manager.AreThereActiveDialogs()) << "the quit dialog again";
}

}  // namespace
}  // namespace shell
