#include "engine/platform/window.h"

#include "engine/util/log.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace engine {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Handles() {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
    }
};

namespace {
// SDL video and its GL library start once and stay loaded until the process ends. SDL would
// otherwise unload the GL driver with the last window, orphaning the driver's allocations (the
// leak checker reports them) and paying its start-up again for the next window.
bool StartVideo() {
    static const bool started = [] {
        // Mesa's software rasteriser (the GL of machines without a GPU driver) hands every frame
        // to one worker per core. For a 540x960 picture, mostly repainted in small areas, waking
        // them costs more CPU than the shading they share (a replay in a window: 60 % of a core
        // against 48 % with one worker, which still draws a whole repaint in about 5 ms). A
        // setting of the player's own wins; other GL drivers ignore the variable.
        setenv("LP_NUM_THREADS", "1", /*overwrite=*/0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            LogWarning("window: GL library does not load up front: ", SDL_GetError());
        }
        return true;
    }();
    return started;
}

// Whether a swap leaves the frame just shown in the back buffer (a copying swap, or a single
// buffer), so the next frame may repaint only part of it. No portable query says so here: three
// swaps each mark one corner pixel with another colour, and a swap that flips buffers hands
// back a buffer without the latest mark.
bool SwapKeepsBackBuffer(SDL_Window* window) {
    constexpr std::array<std::array<std::uint8_t, 4>, 3> kMarks{
        {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}};
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    bool kept = true;
    for (const auto& mark : kMarks) {
        glClearColor(mark[0] / 255.0f, mark[1] / 255.0f, mark[2] / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        std::array<std::uint8_t, 4> read{};
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        kept = kept && read == mark;
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return kept;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (!StartVideo()) {
        LogError("window: SDL video does not start: ", SDL_GetError(), "; running headless");
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    const std::string_view driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const bool offscreen = driver == "offscreen" || driver == "dummy";

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    handles->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (handles->window == nullptr) {
        LogError("window: cannot open a ", options.width, "x", options.height,
                 " window: ", SDL_GetError(), "; running headless");
        return nullptr;
    }
    handles->context = SDL_GL_CreateContext(handles->window);
    if (handles->context == nullptr) {
        LogError("window: no OpenGL ES 3.0 context: ", SDL_GetError(), "; running headless");
        return nullptr;
    }
    SDL_GL_MakeCurrent(handles->window, handles->context);
    SDL_GL_SetSwapInterval(0);
    const bool keepsBackBuffer = SwapKeepsBackBuffer(handles->window);
    // Vsync paces a real display; offscreen the frame cap alone does.
    if (!offscreen && SDL_GL_SetSwapInterval(1) != 0) {
        LogWarning("window: no vsync (", SDL_GetError(), "); the frame cap paces frames");
    }
    auto window = std::unique_ptr<Window>(new Window(std::move(handles), offscreen));
    window->_keepsBackBuffer = keepsBackBuffer;
    return window;
}

Window::Window(std::unique_ptr<Handles> handles, bool offscreen)
    : _handles(std::move(handles)), _offscreen(offscreen) {}

Window::~Window() = default;

Vec2 Window::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_handles->window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_handles->window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_handles->window);
}

unsigned Window::Id() const {
    return SDL_GetWindowID(_handles->window);
}

}  // namespace engine
