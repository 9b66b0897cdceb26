#pragma once
#include "engine/util/math.h"

#include <cstdint>

namespace engine {

enum class TouchPhase : std::int32_t { Began, Moved, Stationary, Ended, Canceled };

// The first touch as a phone reports it: one phase per frame, positions in screen pixels
// (y down from the top-left corner of the drawable).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // since the last frame
};

// Pointer and back-key state for the current frame. The platform pump (or a test script) feeds
// raw events; BeginFrame, called once at the start of every frame, turns them into this frame's
// touch. Only the first finger counts; the mouse's left button stands in for it. A press and a
// release inside one frame still show as Began, then Ended in the next frame.
class Input final {
public:
    // This frame's view.
    [[nodiscard]] static int TouchCount();
    // Index 0 only; any other index (or no touch) gives a default touch and an assert in debug.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static bool BackKeyDown();
    // The developers' key (F2 on the desktop): shows the game-speed slider.
    [[nodiscard]] static bool DeveloperKeyDown();

    static void BeginFrame();
    // Forgets all state and queued events (tests, scene resets).
    static void Reset();

    // Raw events, in arrival order (the platform pump calls these).
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    // The touch is lost (app sent to the background, window lost focus mid-press).
    static void PointerCancel();
    static void BackKey();
    static void DeveloperKey();

    // Scripted input: every step plays out in its own frame, in order, after what is queued.
    static void ScriptPress(Vec2 screen);
    static void ScriptMove(Vec2 screen);
    static void ScriptRelease(Vec2 screen);
    // Press, then release at the same place one frame later.
    static void ScriptTap(Vec2 screen);
    static void ScriptBackKey();
    static void ScriptDeveloperKey();
    // Frames with no scripted change (a held touch stays Stationary).
    static void ScriptIdle(int frames);
    // True while scripted steps are left to play.
    [[nodiscard]] static bool HasScript();
    // Nothing queued, no touch showing and no back key: the next frame would see no input.
    [[nodiscard]] static bool IsIdle();
};

}  // namespace engine
