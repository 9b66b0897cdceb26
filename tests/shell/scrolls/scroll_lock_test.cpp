/*
 * Checks how dialogs and buttons hold back the scrollers behind them. Showing a dialog locks the
 * scrollers and ends their drags, and the lock stays until the last dialog, queued ones included,
 * has closed. Input is scripted at world points turned into screen points, and takes effect as the
 * engine steps.
 */
#include "engine/physics/box_collider_2d.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/scrolls/not_scrollable_sprite_button.h"
#include "shell/scrolls/vertical_scroll_controller.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// Two scrollers side by side (left and right halves of the screen) under the dialog manager.
struct LockScene {
    LockScene() {
        // Areas 3 wide centred at -1.5 and 1.5 meet at x = 0, so a drag at one of these x values
        // touches one scroller. Index 0 is the left one.
        for (const float x : {-1.5f, 1.5f}) {
            engine::GameObject& root = scene.engine.CreateGameObject("Scroll");
            root.transform().SetLocalPosition({x, 0, 0});
            auto& area = root.AddComponent<engine::BoxCollider2D>();
            area.SetSize({3, 8});
            engine::GameObject& content = scene.engine.CreateGameObject("Content", &root);
            auto& controller = root.AddComponent<VerticalScrollController>();
            controller.ScrollArea = area;
            controller.Content = content;
            // Low enough that the short drag over the button below, 0.45, would count as a scroll
            // if nothing held it back.
            controller.DragTreashold = 0.2f;
            controller.SetContentSize(30, true);
            controllers.push_back(&controller);
        }
    }
    // Queues the whole gesture first and then steps one frame per event: a press and four moves
    // make 5, the release makes 6. From 0 to 2 the moves go to 0.5, 1, 1.5 and 2. Without the
    // release the finger stays down.
    void Drag(float x, float from, float to, bool release = true) {
        engine::Input::ScriptPress(test::DialogScene::ScreenOf({x, from}));
        for (int step = 1; step <= 4; ++step)
            engine::Input::ScriptMove(
                test::DialogScene::ScreenOf({x, from + (to - from) * step / 4.0f}));
        if (release) engine::Input::ScriptRelease(test::DialogScene::ScreenOf({x, to}));
        scene.engine.StepFrames(release ? 6 : 5, test::DialogScene::kFrame);
    }

    test::DialogScene scene;
    std::vector<VerticalScrollController*> controllers;
};

TEST(ScrollLock, ADialogStopsEveryDragAndTheLastCloseUnlocksAll) {
    LockScene s;
    // The lock does not remember who set it, so the last close opens this scroller as well.
    s.controllers[1]->Lock();  // locked by its own set-up
    s.Drag(-1.5f, 0, 2, /*release=*/false);
    ASSERT_TRUE(s.controllers[0]->IsDragging());
    test::RecordingDialog* first = s.scene.Show();
    test::RecordingDialog* second = s.scene.Show(/*queued=*/true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (VerticalScrollController* controller : s.controllers) {
        EXPECT_TRUE(controller->IsLocked());
        EXPECT_FALSE(controller->IsDragging());
    }
    const float frozen = s.controllers[0]->ContentY();
    // Ends the press that the drag left open, so that it does not carry over into the drag at the
    // end of the test.
    engine::Input::ScriptRelease(test::DialogScene::ScreenOf({-1.5f, 2}));
    s.scene.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(s.controllers[0]->ContentY(), frozen) << "nothing moves under a dialog";

    first->Close();
    // Gives the closing dialog time to go and the queued one time to become the active one.
    s.scene.StepSeconds(1.5f);
    ASSERT_EQ(DialogManager::Instance().GetActiveDialog(), second);
    EXPECT_TRUE(s.controllers[0]->IsLocked()) << "a dialog still shows";
    second->Close();
    s.scene.StepSeconds(1.5f);
    ASSERT_FALSE(DialogManager::Instance().AreThereActiveDialogs());
    for (VerticalScrollController* controller : s.controllers)
        EXPECT_FALSE(controller->IsLocked());
    // Drags the scroller that was locked before any dialog, the stricter proof that the unlock
    // reached it.
    s.Drag(1.5f, 0, 2);
    EXPECT_NE(s.controllers[1]->ContentY(), s.controllers[1]->Bottom()) << "scrolls again";
}

TEST(ScrollLock, ADialogShownAsksItsHookToStopWhatRunsBehindIt) {
    LockScene s;
    int stops = 0;
    // The hook is static and refers to a local counter, so it is cleared again before the test
    // returns.
    DialogManager::SetOnDialogShow([&stops] { ++stops; });
    (void)s.scene.Show();
    EXPECT_EQ(stops, 1);
    DialogManager::SetOnDialogShow({});
}

TEST(ScrollLock, APressOnANotScrollableButtonHoldsAndTheListStaysStill) {
    LockScene s;
    engine::GameObject& object = s.scene.engine.CreateGameObject("Play");
    object.SetTag(std::string(SpriteButtonListener::kSpriteButtonTag));
    object.transform().SetLocalPosition({-1.5f, 0, 0});
    object.AddComponent<engine::BoxCollider2D>();
    auto& button = object.AddComponent<NotScrollableSpriteButton>();
    int clicks = 0;
    button.m_OnClick = [&clicks] { ++clicks; };
    const float before = s.controllers[0]->ContentY();
    // 0.45 is past the threshold of 0.2 yet still on the button, which reaches 0.5 from its
    // centre. The list would scroll under an ordinary press, and the click needs the release to be
    // on the button.
    s.Drag(-1.5f, 0, 0.45f);
    EXPECT_FLOAT_EQ(s.controllers[0]->ContentY(), before);
    EXPECT_FALSE(s.controllers[0]->IsDragging());
    EXPECT_EQ(clicks, 1) << "the press held and clicked";
}

}  // namespace
}  // namespace shell
