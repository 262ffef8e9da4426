#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/image.h"

union SDL_Event;
class Engine;

/// The window cannot be had. The message is one line naming the problem and the remedy.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns window events into the game's raw input: positions in pixels of the picture, origin at the bottom
/// left; the mouse is finger 0 while its left button is down and has no hover; touch fingers are 1 and up.
class InputTranslator {
public:
    /// `scale` turns window coordinates into pixels of a picture of `pixels`.
    std::vector<InputEvent> Translate(const SDL_Event& event, glm::vec2 scale, glm::ivec2 pixels);

    /// Forgets every finger that is down, as when the window loses focus and the game cancels them.
    void Reset();

private:
    int FingerOf(long long touchFinger, bool create);

    bool _mouseDown = false;
    glm::vec2 _mouse{0};
    std::map<long long, int> _fingers;  // the touch screen's ids to ours
};

/// A portrait window with an OpenGL ES 3.0 context, and the events that come to it.
class Window {
public:
    struct Options {
        int width = 540;
        int height = 1170;
        std::string title = "Rivetwing";
    };

    /// Throws `WindowError` when no display is named, before anything else is set up.
    static void RequireDisplay();
    /// Throws `WindowError` when there is no display, or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the events that have come, waiting up to `waitMilliseconds` for the first: input goes to `input`,
    /// focus changes and closing to the engine, a close as a loss of focus first.
    void TakeEvents(Engine& engine, std::vector<InputEvent>& input, int waitMilliseconds = 0);

    /// The picture that the desktop shows for the window.
    void SetIcon(const Image& icon);

    /// The picture's size in pixels.
    glm::ivec2 PixelSize() const;
    void Present();

private:
    void Take(const SDL_Event& event, Engine& engine, std::vector<InputEvent>& input);

    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    InputTranslator _translator;
};
