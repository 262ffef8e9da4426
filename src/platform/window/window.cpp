/*
 * Opens a window with an OpenGL ES 3 context through SDL and turns SDL's events into the game's
 * input. The constructor builds in order, SDL, window, context, and a failure after SDL has
 * started undoes the earlier steps before it throws. `TakeEvents` passes each event to `Take`,
 * which handles quitting and focus itself and gives the rest to the translator while the engine
 * has focus. The translator remembers the mouse and the held fingers between events. Positions
 * come out in drawable pixels with y upwards, whereas SDL counts y downwards.
 */
#include "platform/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "platform/window/stop_signals.h"

namespace {

SDL_Window* AsWindow(void* window) {
    return static_cast<SDL_Window*>(window);
}

}  // namespace

// Maps SDL's touch ids to small numbers from 1, as 0 is the mouse. With 1 and 2 held, lifting 1
// frees it for the next touch while 2 keeps its number. An unknown touch gives -1 unless `create`
// is set.
int InputTranslator::FingerOf(long long touchFinger, bool create) {
    const auto found = _fingers.find(touchFinger);
    if (found != _fingers.end()) return found->second;
    if (!create) return -1;
    int finger = 1;  // the lowest number not in use, so fingers stay small
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == finger; })) {
        ++finger;
    }
    _fingers[touchFinger] = finger;
    return finger;
}

// `_mouse` is kept, since it is only the last known place. Moves and lifts of touches begun before
// the reset no longer find a number and are dropped.
void InputTranslator::Reset() {
    _mouseDown = false;
    _fingers.clear();
}

// `scale` is pixels per window unit and `pixels` the drawable size. In an 800x600 window drawn at
// 1600x1200, the mouse at (100, 50) becomes (200, 1100).
std::vector<InputEvent> InputTranslator::Translate(const SDL_Event& event, glm::vec2 scale, glm::ivec2 pixels) {
    auto at = [&](float x, float y) { return glm::vec2(x * scale.x, static_cast<float>(pixels.y) - y * scale.y); };
    std::vector<InputEvent> events;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes out of touches are skipped, or one touch would arrive
            // both as the mouse and as a finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _mouseDown) break;
            _mouseDown = true;
            _mouse = at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            events.push_back({.type = InputEvent::Type::FingerDown, .finger = 0, .position = _mouse});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Kept up to date with the button released too, because a wheel event carries this
            // position.
            _mouse = at(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (_mouseDown) events.push_back({.type = InputEvent::Type::FingerMove, .finger = 0, .position = _mouse});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not taken, or was forgotten by `Reset`, yields no event.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            _mouse = at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            events.push_back({.type = InputEvent::Type::FingerUp, .finger = 0, .position = _mouse});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = event.wheel.preciseY;
            // With reversed scrolling SDL negates the amount; turning it back gives the sign one
            // meaning. A purely sideways scroll leaves zero and sends nothing.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) events.push_back({.type = InputEvent::Type::Wheel, .position = _mouse, .wheel = notches});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a touch going down may claim a number.
            const int finger = FingerOf(static_cast<long long>(event.tfinger.fingerId), down);
            if (finger < 0) break;
            // Touch coordinates run from 0 to 1 across the window, so they take the pixel size and
            // not `scale`: y = 0.25 at a height of 1200 gives 900.
            const glm::vec2 position(event.tfinger.x * static_cast<float>(pixels.x),
                                     (1.0f - event.tfinger.y) * static_cast<float>(pixels.y));
            const auto type = down                             ? InputEvent::Type::FingerDown
                              : event.type == SDL_FINGERMOTION ? InputEvent::Type::FingerMove
                                                               : InputEvent::Type::FingerUp;
            // The number is freed after it was read into `finger`, so the lift still carries it.
            if (type == InputEvent::Type::FingerUp) _fingers.erase(static_cast<long long>(event.tfinger.fingerId));
            events.push_back({.type = type, .finger = finger, .position = position});
            break;
        }
        case SDL_TEXTINPUT: events.push_back({.type = InputEvent::Type::Text, .text = event.text.text}); break;
        default: break;
    }
    return events;
}

// A variable that is set but empty counts as missing. A named `SDL_VIDEODRIVER` passes here even
// without a display; the constructor judges the driver SDL really chose.
void Window::RequireDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        // Asked anyway, SDL would fall back on its offscreen driver, after the display libraries complain.
        throw WindowError(
            "No display (DISPLAY and WAYLAND_DISPLAY are not set): run the game on a desktop, or "
            "under xvfb-run.");
    }
}

Window::Window(const Options& options) {
    RequireDisplay();
    // The hints are set before `SDL_Init`, so they hold from the start.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the loop catches them itself, to save first
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw WindowError(
            fmt::format("No display ({}): run the game on a desktop, or under xvfb-run.", SDL_GetError()));
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        SDL_Quit();
        throw WindowError(
            "No display (SDL found only its offscreen driver): run the game on a desktop, or under "
            "xvfb-run; set DISPLAY or WAYLAND_DISPLAY.");
    }
    // From here on an interrupt no longer ends the process by itself: it sets the flag that
    // `TakeEvents` reads.
    CatchStopSignals();

    // These must precede the window's creation, since SDL picks the window's pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!_window) {
        // Copied before `SDL_Quit`, because `SDL_GetError` returns a pointer into SDL's own
        // storage.
        std::string problem = SDL_GetError();
        SDL_Quit();
        throw WindowError(fmt::format("The window cannot be opened ({}): check the display.", problem));
    }
    _context = SDL_GL_CreateContext(AsWindow(_window));
    // `glGetString` needs a current context, which `SDL_GL_CreateContext` has just made this one.
    const char* version = _context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    // The eleven characters compared take in 3.0 as well as 3.2, and turn away ES 2 or a desktop
    // OpenGL version string.
    if (!_context || !version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        std::string problem = _context ? fmt::format("the driver offers {}", version ? version : "no version")
                                       : std::string(SDL_GetError());
        if (_context) SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(AsWindow(_window));
        SDL_Quit();
        throw WindowError(
            fmt::format("OpenGL ES 3.0 is not available ({}): install Mesa's drivers "
                        "(libgl1-mesa-dri, libegl-mesa0) or update the graphics driver.",
                        problem));
    }
    Log::Info("Window {}x{} on {}, {}", options.width, options.height, driver, version);
    SDL_GL_SetSwapInterval(1);
    // Without this SDL sends no `SDL_TEXTINPUT` events.
    SDL_StartTextInput();
}

// Takes down in the reverse order of creation. Whatever deletes OpenGL objects of this context has
// to do so before.
Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(AsWindow(_window));
    SDL_Quit();
}

// The surface only borrows the picture's pixels. SDL makes its own copy for the window, so both
// may go after the call.
void Window::SetIcon(const Image& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(AsWindow(_window), surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &width, &height);
    return {width, height};
}

// Waits at most `waitMilliseconds` for a first event, then empties the queue without waiting; zero
// or less only polls. The stop flag is read afterwards, so a signal that comes during the wait is
// acted on in the same call.
void Window::TakeEvents(Engine& engine, std::vector<InputEvent>& input, int waitMilliseconds) {
    SDL_Event event;
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) Take(event, engine, input);
    while (SDL_PollEvent(&event)) Take(event, engine, input);
    if (StopSignalled()) engine.Quit();
}

void Window::Take(const SDL_Event& event, Engine& engine, std::vector<InputEvent>& input) {
    if (event.type == SDL_QUIT) {
        engine.Quit();
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The game cancels the fingers held as it leaves; their later lifts mean nothing.
            _translator.Reset();
            // Input gathered earlier in the same call goes too, or a press could reach the game
            // without its release.
            input.clear();
            engine.SetFocus(false);
        }
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) engine.Quit();
        return;
    }
    // Stands after the window events, or a window without focus could not report gaining it.
    if (!engine.HasFocus()) return;  // a suspended game takes no touches
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(AsWindow(_window), &windowWidth, &windowHeight);
    const auto pixels = PixelSize();
    // A window size of zero falls back to a scale of 1 instead of dividing by it.
    const glm::vec2 scale(windowWidth > 0 ? static_cast<float>(pixels.x) / static_cast<float>(windowWidth) : 1.0f,
                          windowHeight > 0 ? static_cast<float>(pixels.y) / static_cast<float>(windowHeight) : 1.0f);
    for (auto& translated : _translator.Translate(event, scale, pixels)) {
        input.push_back(std::move(translated));
    }
}

// With the swap interval of 1 in force, this may wait for the display's next refresh.
void Window::Present() {
    SDL_GL_SwapWindow(AsWindow(_window));
}
