#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

/// Plays the game without a window, on a virtual clock, as `playtest` and the play tests do. Positions are
/// in pixels of the picture, from its top left corner, as in a screenshot.
class GameDriver {
public:
    /// Boots the game; without a data folder in `options`, in a temporary one that goes with the driver.
    /// Without `options.now`, the virtual clock starts at the real time. Throws `StartError`.
    explicit GameDriver(ProgramOptions options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    App& GetApp() { return *_app; }
    Engine& GetEngine() { return _app->GetEngine(); }
    glm::ivec2 PictureSize() const { return {_options.width, _options.height}; }

    /// Lets `seconds` of game pass, in whole steps.
    void Wait(double seconds);
    /// Loses focus, lets the wall clock move by `seconds` (which may be negative) and comes back.
    void Away(double seconds);
    /// Quits, so the game saves; moves the wall clock by `seconds` and boots again on the same data folder.
    void Restart(double seconds);

    /// A short tap.
    void Touch(glm::vec2 at);
    /// Presses at `from`, moves to `to` over `seconds`, and lifts.
    void Drag(glm::vec2 from, glm::vec2 to, double seconds);
    /// Two fingers about the middle of the picture, spreading (above 1) or closing to `factor` times their
    /// distance over half a second.
    void Pinch(float factor);
    void Type(const std::string& text);

    /// Draws the frame with the real renderer, off screen, into a PNG file; answers the problem, if any.
    std::optional<std::string> Shot(const std::filesystem::path& path);

    /// The errors the game has logged in this run, across restarts.
    int ErrorCount() const { return _pastErrors + _app->GetEngine().ErrorCount(); }

    /// Ends the run as a closed window would: a loss of focus, so the game saves.
    void Quit();

private:
    void Send(InputEvent::Type type, glm::vec2 at, int finger = 0);

    ProgramOptions _options;
    std::filesystem::path _temporaryFolder;  // removed at the end, when the driver made it
    std::unique_ptr<App> _app;
    int _pastErrors = 0;                     // of the engines before the last restart
    std::unique_ptr<HeadlessGlContext> _gl;  // made by the first shot
    std::unique_ptr<GlRenderer> _renderer;
};
