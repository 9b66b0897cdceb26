/*
 * Checks that scripted steps, direct pointer calls and SDL events all come out as the same
 * per-frame touch and back-key state. A test queues input, RunFrames begins frames and records
 * what Input then reports, and ExpectFrames compares that record with the expected one. The SDL
 * tests add a stage in front: events go into SDL's queue and reach Input only through Pump, so
 * Pump has to run before the frames do. Input is static state shared by the tests, which is why
 * the fixture resets it on both sides of each one.
 */
#include "engine/input/input.h"

#include "engine/platform/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

struct Frame {
    std::optional<TouchPhase> phase;  // none: no touch this frame
    Vec2 position;
    bool back = false;
};

// Touch 0 is read only when the count is above zero; otherwise phase stays empty and position
// keeps its default.
Frame Observe() {
    Frame frame;
    frame.back = Input::BackKeyDown();
    if (Input::TouchCount() > 0) {
        frame.phase = Input::GetTouch(0).phase;
        frame.position = Input::GetTouch(0).position;
    }
    return frame;
}

// BeginFrame must precede Observe, because it turns queued input into the state that Observe
// reads. Input still queued after the last frame stays there, so a second call carries on where
// the first ended.
std::vector<Frame> RunFrames(int count) {
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        Input::BeginFrame();
        frames.push_back(Observe());
    }
    return frames;
}

void ExpectFrames(const std::vector<Frame>& actual, const std::vector<Frame>& expected) {
    // A size mismatch leaves this helper at once, so the loop can't index past the end of
    // expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        EXPECT_EQ(actual[i].phase, expected[i].phase);
        EXPECT_EQ(actual[i].back, expected[i].back);
        // With no touch expected the position has no meaning, so it isn't compared.
        if (expected[i].phase) {
            EXPECT_EQ(actual[i].position, expected[i].position);
        }
    }
}

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ScriptedStepsPlayOneFramePerStep) {
    Input::ScriptPress({10, 20});
    // Idling while the touch is held gives a Stationary frame at the pressed position.
    Input::ScriptIdle(1);
    Input::ScriptMove({30, 40});
    Input::ScriptRelease({35, 45});
    Input::ScriptBackKey();
    // Five steps are run for six frames: the extra one shows that the back key lasts a single
    // frame.
    ExpectFrames(RunFrames(6), {
                                   {TouchPhase::Began, {10, 20}},
                                   {TouchPhase::Stationary, {10, 20}},
                                   {TouchPhase::Moved, {30, 40}},
                                   {TouchPhase::Ended, {35, 45}},
                                   {std::nullopt, {}, true},
                                   {std::nullopt, {}},
                               });
    EXPECT_FALSE(Input::HasScript());
}

TEST_F(InputTest, ScriptedTapBeginsThenEndsInTheNextFrame) {
    Input::ScriptTap({100, 200});
    const auto frames = RunFrames(3);
    ExpectFrames(
        frames,
        {{TouchPhase::Began, {100, 200}}, {TouchPhase::Ended, {100, 200}}, {std::nullopt, {}}});
}

TEST_F(InputTest, PlatformMovesMergeAndAQuickClickStillShowsBothPhases) {
    Input::PointerDown({1, 1});
    Input::PointerUp({1, 1});  // pressed and released inside one frame
    // This press waits for the first click to finish: that click takes two frames, so Began at {5,
    // 5} comes in the third.
    Input::PointerDown({5, 5});
    ExpectFrames(RunFrames(2), {{TouchPhase::Began, {1, 1}}, {TouchPhase::Ended, {1, 1}}});
    ExpectFrames(RunFrames(1), {{TouchPhase::Began, {5, 5}}});
    // Both moves fall before one BeginFrame, so only the last position shows. The delta counts
    // from the previous frame's {5, 5}: 8 - 5 = 3 and 9 - 5 = 4.
    Input::PointerMove({6, 6});
    Input::PointerMove({8, 9});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{8, 9}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{3, 4}));
    // A cancel carries no position, so the touch ends at its last known one.
    Input::PointerCancel();
    ExpectFrames(RunFrames(2), {{TouchPhase::Canceled, {8, 9}}, {std::nullopt, {}}});
}

TEST_F(InputTest, MovesAndReleasesWithoutAPressAreIgnored) {
    Input::PointerMove({3, 3});
    Input::PointerUp({3, 3});
    ExpectFrames(RunFrames(1), {{std::nullopt, {}}});
}

class EventPumpTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events already waiting in SDL's queue would otherwise be taken in by the test's first
        // Pump.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        InputTest::TearDown();
    }

    // SDL_PushEvent copies the event and returns 1 only when it was queued; 0 means an event
    // filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // SDL marks mouse events that it makes from touches with SDL_TOUCH_MOUSEID in which; the
    // default 0 stands for a real mouse.
    static void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        Push(event);
    }
};

TEST_F(EventPumpTest, MouseBecomesTheFirstTouchAndTouchMadeMouseEventsAreIgnored) {
    EventPump pump(nullptr, {540, 960});
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);
    (void)pump.Pump();
    ExpectFrames(RunFrames(1), {{TouchPhase::Began, {100, 200}}});
    PushMouseButton(SDL_MOUSEBUTTONUP, 110, 210);
    (void)pump.Pump();
    ExpectFrames(RunFrames(2), {{TouchPhase::Ended, {110, 210}}, {std::nullopt, {}}});
}

TEST_F(EventPumpTest, OnlyTheFirstFingerCountsInScreenPixels) {
    EventPump pump(nullptr, {540, 960});
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger: ignored
    PushFinger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    (void)pump.Pump();
    // The fractions are scaled by the size given to the pump: 0.5 * 540 = 270 and 0.25 * 960 =
    // 240.
    ExpectFrames(RunFrames(1), {{TouchPhase::Began, {270, 240}}});
    // Lifting finger 8 must not end the touch that finger 7 still holds.
    PushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    (void)pump.Pump();
    ExpectFrames(RunFrames(1), {{TouchPhase::Moved, {270, 480}}});
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    (void)pump.Pump();
    ExpectFrames(RunFrames(1), {{TouchPhase::Ended, {270, 480}}});
}

TEST_F(EventPumpTest, ReportsQuitPauseResumeAndTheBackKey) {
    EventPump pump(nullptr);
    PushKey(SDLK_ESCAPE);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    // One Pump drains both events: the pause comes back in the result, while the key goes to
    // Input.
    const PlatformEvents first = pump.Pump();
    EXPECT_TRUE(first.paused);
    EXPECT_FALSE(first.quit);
    // No key-up was pushed, yet the second frame is already without the back key.
    ExpectFrames(RunFrames(2), {{std::nullopt, {}, true}, {std::nullopt, {}, false}});

    PushKey(SDLK_AC_BACK);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    Push(foreground);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const PlatformEvents second = pump.Pump();
    EXPECT_TRUE(second.resumed);
    EXPECT_TRUE(second.quit);
    ExpectFrames(RunFrames(1), {{std::nullopt, {}, true}});
}

TEST_F(EventPumpTest, GoingToTheBackgroundCancelsAHeldTouch) {
    EventPump pump(nullptr);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 50, 60);
    (void)pump.Pump();
    (void)RunFrames(1);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    (void)pump.Pump();
    // The press was already seen in the frame run above, so this frame shows the cancel alone, at
    // the held position.
    ExpectFrames(RunFrames(1), {{TouchPhase::Canceled, {50, 60}}});
}

}  // namespace
}  // namespace engine
