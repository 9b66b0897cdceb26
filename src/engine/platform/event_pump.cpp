/*
 * Pump drains SDL's event queue and splits it: pointer, key and text events go straight to Input
 * and TextInput, while quit, pause, resume, resize and exposure return as flags. One pointer is
 * followed at a time, either the left mouse button or a single finger, through _mouseDown and
 * _fingerId. These and _inBackground outlive a call, since a press or a pause can span many pumps.
 * WaitForEvent sleeps until an event arrives and leaves it queued for the next Pump.
 */
#include "engine/platform/event_pump.h"

#include "engine/input/input.h"
#include "engine/input/text_input.h"
#include "engine/platform/window.h"
#include "engine/util/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// SDL takes an int of milliseconds; a longer timed wake just wakes once on the way.
constexpr int kMaxWaitMilliseconds = 24 * 60 * 60 * 1000;
}  // namespace

// pixelSize serves only when there is no window; with one, Pump reads the drawable size afresh on
// each call.
EventPump::EventPump(const Window* window, Vec2 pixelSize)
    : _window(window), _pixelSize(pixelSize) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        LogError("input: SDL events do not start: ", SDL_GetError());
    }
    // Text comes (and a phone's keyboard shows) only while a text field accepts input.
    TextInput::SetPlatformSwitch([](bool on) {
        if (on) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}

EventPump::~EventPump() {
    // Cleared before SDL's events shut down, so a later switch of text input does not call into
    // SDL through this lambda.
    TextInput::SetPlatformSwitch({});
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

PlatformEvents EventPump::Pump() {
    PlatformEvents result;
    Vec2 pixels = _pixelSize;
    // SDL gives mouse positions in window points, which are larger than pixels on a dense display:
    // 400 points over 800 pixels turn x 100 into 200. A window of zero size keeps the factor 1 and
    // avoids a division by zero.
    Vec2 pointsToPixels{1, 1};
    if (_window != nullptr) {
        pixels = _window->DrawableSize();
        const Vec2 points = _window->WindowSize();
        if (points.x > 0 && points.y > 0)
            pointsToPixels = {pixels.x / points.x, pixels.y / points.y};
    }
    const auto mouse = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * pointsToPixels.x,
                    static_cast<float>(y) * pointsToPixels.y};
    };
    // SDL gives finger positions as fractions of the window, so 0.5 across 800 pixels is 400.
    const auto finger = [&](float x, float y) { return Vec2{x * pixels.x, y * pixels.y}; };

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                result.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                GoToBackground(result);
                // The release may never arrive once the app is hidden. The press is cancelled and
                // both trackers cleared, or the next press would be ignored as a second pointer.
                if (_mouseDown || _fingerId >= 0) Input::PointerCancel();
                _mouseDown = false;
                _fingerId = -1;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                GoToForeground(result);
                break;
            case SDL_WINDOWEVENT:
                // On a desktop, minimising or leaving the window is what going to the background
                // is on a phone.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    GoToBackground(result);
                }
                // Restoring and regaining focus can both arrive for one return; GoToForeground
                // reports the first and ignores the other.
                if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    GoToForeground(result);
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.resized = true;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    result.exposed = true;
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
                    (_mouseDown || _fingerId >= 0)) {
                    Input::PointerCancel();
                    _mouseDown = false;
                    _fingerId = -1;
                }
                break;
            case SDL_KEYDOWN:
                // A held key sends repeats, and going back should happen once per press.
                if (event.key.repeat == 0 &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                    Input::BackKey();
                }
                if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F2) Input::DeveloperKey();
                // Held, they repeat as they do in any text box.
                if (event.key.keysym.sym == SDLK_BACKSPACE)
                    TextInput::Press(TextInput::Key::Backspace);
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                    TextInput::Press(TextInput::Key::Enter);
                break;
            case SDL_TEXTINPUT:
                TextInput::Type(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id; the finger cases handle
                // them, so taking them here would count a touch twice.
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT)
                    break;
                // A press while another pointer is down is ignored, and so are its moves and
                // release.
                if (_fingerId < 0 && !_mouseDown) {
                    _mouseDown = true;
                    Input::PointerDown(mouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves count only during a press, so hovering reports nothing.
                if (event.motion.which != SDL_TOUCH_MOUSEID && _mouseDown) {
                    Input::PointerMove(mouse(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT)
                    break;
                if (_mouseDown) {
                    _mouseDown = false;
                    Input::PointerUp(mouse(event.button.x, event.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                if (_fingerId < 0 && !_mouseDown) {
                    _fingerId = static_cast<long long>(event.tfinger.fingerId);
                    Input::PointerDown(finger(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                // Other fingers do not match the tracked id, and with no finger down it is -1.
                if (static_cast<long long>(event.tfinger.fingerId) == _fingerId) {
                    Input::PointerMove(finger(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (static_cast<long long>(event.tfinger.fingerId) == _fingerId) {
                    _fingerId = -1;
                    Input::PointerUp(finger(event.tfinger.x, event.tfinger.y));
                }
                break;
            default:
                break;
        }
    }
    return result;
}

void EventPump::GoToBackground(PlatformEvents& result) {
    // Minimising also takes the focus: one pause for both.
    if (_inBackground) return;
    _inBackground = true;
    result.paused = true;
}

void EventPump::GoToForeground(PlatformEvents& result) {
    // Gaining focus without an earlier pause, as when a window first opens, reports no resume.
    if (!_inBackground) return;
    _inBackground = false;
    result.resumed = true;
}

void EventPump::WaitForEvent(std::optional<double> timeoutSeconds) {
    // Without a timeout this blocks until an event comes, however long that takes.
    if (!timeoutSeconds) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // A wake that is already due returns at once.
    if (*timeoutSeconds <= 0) return;
    // Rounded up: waking a little early would only find the timed wait not yet due.
    const double milliseconds = std::ceil(*timeoutSeconds * 1000.0);
    // The limit is applied while still a double, because casting a value too large for int is
    // undefined. A wait of 0.0105 seconds is 10.5 milliseconds and becomes 11.
    const int timeout = static_cast<int>(std::min(milliseconds, double{kMaxWaitMilliseconds}));
    SDL_WaitEventTimeout(nullptr, timeout);
}

}  // namespace engine
