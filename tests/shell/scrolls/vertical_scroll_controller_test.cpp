/*
 * Checks a vertical scroller's bounds, locking, drags, throws and spring-back, and the variant
 * that hides rows outside a window. A scene helper builds the area and content, and its input
 * calls take one frame per event, so tests can look at the scroller between two moves. The
 * content's y runs from Bottom, the start of the list, to Top, its end, and a drag upwards raises
 * it.
 */
#include "shell/scrolls/vertical_scroll_controller.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/buttons/sprite_button.h"
#include "shell/scrolls/optimised_vertical_scroll_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace shell {
namespace {

// With the area centred on the origin, Bottom is 8 / 2 = 4 and Top is 20 - 8 / 2 = 16, the range
// the positions below are chosen for.
constexpr float kAreaHeight = 8.0f;
constexpr float kContentHeight = 20.0f;

class CountingButton final : public SpriteButton {
public:
    void PerformAction() override { ++clicks; }
    int clicks = 0;
};

// A scroller over an 8-unit window at the origin moving a 20-unit list, in the dialog scene
// (the camera shows y from -5 to 5).
template <class Controller = VerticalScrollController>
class ScrollScene {
public:
    // The area and content are set before Init, and the size comes last because it also decides
    // the lock: content no taller than the area cannot scroll.
    explicit ScrollScene(float contentHeight = kContentHeight) {
        engine::GameObject& root = scene.engine.CreateGameObject("Scroll");
        auto& area = root.AddComponent<engine::BoxCollider2D>();
        area.SetSize({6, kAreaHeight});
        engine::GameObject& content = scene.engine.CreateGameObject("Content", &root);
        controller = &root.AddComponent<Controller>();
        controller->ScrollArea = area;
        controller->Content = content;
        // The button reaches 0.5 from its centre, so a finger that stays on it also stays under
        // this threshold.
        controller->DragTreashold = 0.5f;
        controller->Init();
        controller->SetContentSize(contentHeight, /*shouldUpdateScrollLock=*/true);
    }

    // A 1 x 1 button at the origin, over the list.
    CountingButton& AddButton() {
        engine::GameObject& object = scene.engine.CreateGameObject("Button");
        object.SetTag(std::string(SpriteButtonListener::kSpriteButtonTag));
        object.AddComponent<engine::BoxCollider2D>();
        return object.AddComponent<CountingButton>();
    }
    void Press(float y) { Step(&engine::Input::ScriptPress, y); }
    void Move(float y) { Step(&engine::Input::ScriptMove, y); }
    void Release(float y) { Step(&engine::Input::ScriptRelease, y); }
    void Frames(int n) { scene.engine.StepFrames(n, test::DialogScene::kFrame); }
    [[nodiscard]] float ContentY() const { return controller->ContentY(); }

    test::DialogScene scene;
    Controller* controller = nullptr;

private:
    // One event and one frame, so a move has been handled when the call returns. x is fixed at 0,
    // the middle of the area and of the button.
    void Step(void (*step)(engine::Vec2), float y) {
        step(test::DialogScene::ScreenOf({0, y}));
        Frames(1);
    }
};

TEST(VerticalScrollController, BoundsFollowTheContentAndTheArea) {
    ScrollScene<> s;
    EXPECT_FLOAT_EQ(s.controller->Bottom(), kAreaHeight / 2);
    EXPECT_FLOAT_EQ(s.controller->Top(), kContentHeight - kAreaHeight / 2);
    EXPECT_FLOAT_EQ(s.ContentY(), s.controller->Bottom()) << "the list starts at its start";
    EXPECT_FALSE(s.controller->IsLocked());
}

// The pivot decides which way a sprite reaches from its position: the child stands at 10 + 4 = 14
// on its bottom edge and ends at 16, the lowest hangs from -3 to -5. The span is 16 - (-5) = 21.
TEST(VerticalScrollController, CalculatedBoundsSpanTheSpritesUnderTheContent) {
    ScrollScene<> s;
    engine::GameObject& content = *s.controller->Content.Get();
    const auto addSprite = [&](const char* name, engine::Vec2 at, engine::Vec2 pivot,
                               engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& object = s.scene.engine.CreateGameObject(name, &parent);
        object.transform().SetLocalPosition({at.x, at.y, 0});
        // 100 x 200 pixels at 100 per unit: 1 x 2 units.
        object.AddComponent<engine::SpriteRenderer>(
            engine::Sprite::Whole(engine::TextureId::None, 100, 200, 100.0f, pivot));
        return object;
    };
    engine::GameObject& row = addSprite("Top", {0, 10}, {0.5f, 0.5f}, content);  // 9 to 11
    (void)addSprite("Child", {0, 4}, {0.5f, 0.0f}, row);                         // 14 to 16
    (void)addSprite("Bottom", {2, -3}, {0.5f, 1.0f}, content);                   // -5 to -3
    engine::GameObject& hidden = addSprite("Hidden", {0, 40}, {0.5f, 0.5f}, content);
    // At 40 the sprite would stretch the span to 46, so a result of 21 shows that inactive objects
    // are left out.
    hidden.SetActive(false);

    EXPECT_FLOAT_EQ(s.controller->CalculateBounds(), 21.0f);
    EXPECT_FLOAT_EQ(s.controller->ContentHeight(), 21.0f);
    EXPECT_FLOAT_EQ(s.controller->Top(), 21.0f - kAreaHeight / 2);

    // A quarter of 21 is 5.25, less than the area's 8. The call returns the measured height, while
    // the stored one is raised to 8 so that Top does not fall below Bottom.
    content.transform().SetLocalScale({0.25f, 0.25f, 1});
    EXPECT_FLOAT_EQ(s.controller->CalculateBounds(), 5.25f) << "in the content parent's units";
    EXPECT_FLOAT_EQ(s.controller->ContentHeight(), kAreaHeight) << "raised to the area";
}

TEST(VerticalScrollController, ShortContentLocks) {
    ScrollScene<> s(/*contentHeight=*/5.0f);
    EXPECT_TRUE(s.controller->IsLocked());
    // With the height raised from 5 to 8, Top and Bottom are both 4 and there is nowhere to
    // scroll.
    EXPECT_FLOAT_EQ(s.controller->ContentHeight(), kAreaHeight) << "raised to the area";
    s.Press(0);
    s.Move(2);
    s.Move(3);
    s.Release(3);
    s.Frames(10);
    EXPECT_FLOAT_EQ(s.ContentY(), s.controller->Bottom());
}

TEST(VerticalScrollController, ADragUnderTheThresholdNeverMovesAndKeepsTheButtonPress) {
    ScrollScene<> s;
    CountingButton& button = s.AddButton();
    const float start = s.ContentY();
    s.Press(0);
    s.Move(0.3f);
    // The largest distance from the press, 0.45, is what has to stay under 0.5; the finger also
    // ends on the button, so the click goes through.
    s.Move(0.45f);
    s.Move(0.2f);
    s.Release(0.2f);
    s.Frames(5);
    EXPECT_FLOAT_EQ(s.ContentY(), start);
    EXPECT_EQ(button.clicks, 1);
}

TEST(VerticalScrollController, ADragPastTheThresholdMovesAndCancelsThePress) {
    ScrollScene<> s;
    CountingButton& button = s.AddButton();
    const float start = s.ContentY();
    s.Press(0);
    s.Move(1);
    s.Move(1.5f);
    EXPECT_TRUE(s.controller->IsDragging());
    EXPECT_GT(s.ContentY(), start);
    // Back over the button before the release: the press was cancelled when the drag began, and
    // returning does not revive it.
    s.Move(0.1f);
    s.Release(0.1f);
    EXPECT_EQ(button.clicks, 0);
}

TEST(VerticalScrollController, AThrowCoastsTheWayTheDragWent) {
    for (const float direction : {1.0f, -1.0f}) {
        ScrollScene<> s;
        // 10 lies midway between 4 and 16. Six moves of 0.6 add up to 3.6 and end near 13.6 or
        // 6.4, inside both ends, so the release is a throw and not a spring-back.
        s.controller->SetLocalPos(10);  // the middle, room both ways
        s.Press(0);
        float y = 0;
        for (int i = 0; i < 6; ++i) {
            y += 0.6f * direction;
            s.Move(y);
        }
        s.Release(y);
        // Multiplying by the direction turns both cases into one test for a positive value.
        EXPECT_GT(s.controller->ThrowForce() * direction, 0.0f) << direction;
        const float released = s.controller->TargetY();
        s.Frames(5);
        EXPECT_GT((s.controller->TargetY() - released) * direction, 0.0f)
            << "still moving on after the release, direction " << direction;
        s.Frames(600);
        EXPECT_FALSE(s.controller->IsMoving()) << "comes to rest";
    }
}

TEST(VerticalScrollController, AReleasePastAnEndGivesNoThrowAndSpringsBackByAFixedShare) {
    ScrollScene<> s;
    // Pull the list's start down past its end.
    s.Press(0);
    // Down is the way past the start, because the content already rests at Bottom.
    for (float y = -0.6f; y >= -3.0f; y -= 0.6f)
        s.Move(y);
    const float bottom = s.controller->Bottom();
    ASSERT_LT(s.controller->TargetY(), bottom);
    s.Release(-3.0f);
    EXPECT_EQ(s.controller->ThrowForce(), 0.0f);
    for (int frame = 0; frame < 5; ++frame) {
        // Signed, so negative below the start. Measured anew for each frame, as the share is taken
        // from what is left: an overshoot of -1 becomes -(1 - kSpringBack), then that times (1 -
        // kSpringBack) again.
        const float overshoot = s.controller->TargetY() - bottom;
        s.Frames(1);
        EXPECT_NEAR(s.controller->TargetY() - bottom,
                    overshoot * (1 - VerticalScrollController::kSpringBack), 1e-5f);
    }
    s.Frames(600);
    EXPECT_FLOAT_EQ(s.ContentY(), bottom) << "settles exactly on its end";
    EXPECT_FALSE(s.controller->IsMoving());
}

TEST(VerticalScrollController, TheStaticsLockInvalidateAndUnlockEveryController) {
    ScrollScene<> s;
    // Has neither an area nor content, so the statics must cope with a controller that is
    // registered but not set up.
    auto& second =
        s.scene.engine.CreateGameObject("Other").AddComponent<VerticalScrollController>();
    second.Lock();  // locked by its own set-up
    s.Press(0);
    s.Move(1);
    ASSERT_TRUE(s.controller->IsDragging());
    VerticalScrollController::LockAllScrolls();
    // Locking bars new movement; invalidating also drops the touch in progress, which the next two
    // checks look at.
    VerticalScrollController::InvalidateScrolls();
    EXPECT_FALSE(s.controller->IsDragging());
    EXPECT_FALSE(s.controller->IsTouchStarted());
    const float frozen = s.ContentY();
    // The finger was never lifted, so this continues the old press and must not be taken up again.
    s.Move(3);
    s.Frames(5);
    EXPECT_FLOAT_EQ(s.ContentY(), frozen);
    VerticalScrollController::UnlockAllScrolls();
    EXPECT_FALSE(s.controller->IsLocked());
    EXPECT_FALSE(second.IsLocked());
    // Two and no more: controllers from earlier tests have left the static list.
    EXPECT_EQ(VerticalScrollController::ActiveVerticalScrollControllers().size(), 2u);
}

TEST(VerticalScrollController, TopIndexCountsEntriesFromTheStart) {
    ScrollScene<> s;
    s.controller->SetLocalPos(s.controller->Bottom() + 5);
    // 5 units at 2 per entry are 2.5 entries, rounded down to 2. An offset of 3 before the first
    // entry leaves (5 - 3) / 2 = 1.
    EXPECT_EQ(s.controller->GetScrollTopIndex(2, 0), 2);
    EXPECT_EQ(s.controller->GetScrollTopIndex(2, 3), 1);
}

TEST(OptimisedVerticalScrollController, ShowsOnlyWhatLiesInsideTheWindow) {
    ScrollScene<OptimisedVerticalScrollController> s;
    s.controller->SetWindow(-5, 5);
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& row = s.scene.engine.CreateGameObject("Row");
        s.controller->Add(row, {0, -2.0f * static_cast<float>(i), 0}, 1.0f);
        rows.push_back(&row);
    }
    s.controller->SetLocalPos(s.controller->Bottom());  // content at 4: rows 0..4 inside
    s.Frames(1);
    for (int i = 0; i < 10; ++i) {
        // With the content at 4 the rows stand at 4, 2, 0, -2 and -4, and row 5 at -6 is out. No
        // row falls on a limit itself, so that case is left open.
        const float y = -2.0f * static_cast<float>(i) + s.ContentY();
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->ActiveSelf(), y > -5 && y < 5) << i;
    }
}

}  // namespace
}  // namespace shell
