#pragma once
#include "engine/util/math.h"

#include <optional>

namespace engine {

class Window;

// What the platform said this frame besides pointer input (which goes straight to Input).
struct PlatformEvents {
    bool quit = false;
    bool paused = false;   // the app is going to the background (or the window minimised or left)
    bool resumed = false;  // back in the foreground
    bool resized = false;
    bool exposed = false;  // the window must be drawn again (uncovered, restored)
};

// Drains SDL's event queue once per frame: mouse and touch become Input pointer events (the first
// finger only; touch-made mouse events are ignored so nothing counts twice), Escape and the
// Android back key become the back key, and quit, resize and background/foreground are reported.
// Positions are converted to drawable pixels, so HiDPI screens agree with the renderer.
class EventPump final {
public:
    // Without a window, positions are taken as pixels of a `pixelSize` screen.
    explicit EventPump(const Window* window, Vec2 pixelSize = {540, 960});
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    PlatformEvents Pump();
    // Sleeps until an event is queued (left for the next Pump) or `timeoutSeconds` pass; none
    // waits for an event however long it takes.
    void WaitForEvent(std::optional<double> timeoutSeconds);

private:
    void GoToBackground(PlatformEvents& result);
    void GoToForeground(PlatformEvents& result);

    const Window* _window;
    Vec2 _pixelSize;
    long long _fingerId = -1;  // the SDL finger that counts, -1 when none is down
    bool _mouseDown = false;
    bool _inBackground = false;  // paused was reported, resumed not yet
};

}  // namespace engine
