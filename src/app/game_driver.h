#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

/// A command of the driver that cannot be carried out, such as a tap on nothing that can be touched.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    /// `whileStopped` runs between the two, when no game holds the folder.
    void Restart(double seconds, const std::function<void()>& whileStopped = {});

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

    /// Something that can be touched now, with its rectangle in pixels of the picture from its top left.
    struct Target {
        std::string path;
        PixelRect rect;
        std::string text;
    };
    /// What can be touched now, topmost first: only what is on top takes touches.
    std::vector<Target> Targets();
    /// Taps, or holds for `seconds`, the middle of the first target whose path contains these '/'-separated
    /// names in order. Throws `DriverError` when nothing that can be touched matches.
    void Tap(std::string_view path);
    void Hold(std::string_view path, double seconds);

    /// The state as it would be saved, on one line of JSON.
    std::string State();
    /// The names of the screens on the navigation stack, bottom first.
    std::vector<ScreenName> Screens();

    /// The last `KeptLogLines` lines of the log, of every level, across restarts.
    static constexpr std::size_t KeptLogLines = 2000;
    const std::deque<std::string>& LogLines() const { return _log; }
    /// Errors the game logged since it first booted, in order.
    const std::vector<std::string>& Errors() const { return _errors; }
    /// Lets an error whose text contains `text` pass `UnexpectedErrors`.
    void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
    std::vector<std::string> UnexpectedErrors() const;

private:
    void Send(InputEvent::Type type, glm::vec2 at, int finger = 0);
    void Boot();
    const Target& Find(std::string_view path);
    /// The interface's widgets that take presses and that a finger on their middle reaches.
    void AddWidgetTargets(std::vector<Target>& targets, const std::function<PixelRect(PixelRect)>& fromTop);

    ProgramOptions _options;
    std::filesystem::path _temporaryFolder;  // removed at the end, when the driver made it
    std::unique_ptr<App> _app;
    std::deque<std::string> _log;
    std::vector<std::string> _errors;
    std::vector<std::string> _expectedErrors;
    std::vector<Target> _targets;            // of the last look
    int _pastErrors = 0;                     // of the engines before the last restart
    std::unique_ptr<HeadlessGlContext> _gl;  // made by the first shot
    std::unique_ptr<GlRenderer> _renderer;
};
