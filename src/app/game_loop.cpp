/*
 * Drives the app in its window, one turn of the loop for each drawn frame. Window events go into
 * the app's queue first, then elapsed real time is paid out in fixed steps, and last come the
 * app's per-frame call and the drawing. Without focus a turn only waits on the window and lets the
 * app do its background work.
 */
#include "app/game_loop.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

GameLoop::GameLoop(App& app, Window& window) : _app(app), _window(window) {
    std::string problem;
    _renderer = GlRenderer::Create({}, problem);
    if (!_renderer) {
        throw WindowError(
            fmt::format("The renderer cannot be made on this OpenGL ES ({}): update the graphics driver.", problem));
    }
}

void GameLoop::Run() {
    auto& engine = _app.GetEngine();
    std::vector<InputEvent> input;
    std::optional<Clock::time_point> last;  // the last frame's start; none after a start or a return
    double behind = 0;                      // real seconds not yet stepped

    while (!engine.QuitRequested()) {
        if (!engine.HasFocus()) {
            _window.TakeEvents(engine, input, BackgroundWaitMilliseconds);
            _app.Background();
            last.reset();
            behind = 0;
            continue;
        }

        const auto frameStart = Clock::now();
        _window.TakeEvents(engine, input);
        for (auto& event : input) _app.Queue(std::move(event));
        input.clear();

        // Measured from start to start, so drawing and sleeping count too. The first frame after a
        // start or a return measures 0 and runs no step.
        const double frameSeconds = last ? std::chrono::duration<double>(frameStart - *last).count() : 0;
        behind += frameSeconds;
        last = frameStart;
        int steps = 0;
        // With nothing owed before, a 40 ms frame runs two steps and carries about 6.7 ms over.
        while (behind >= Engine::StepSeconds && steps < MaxStepsPerFrame && engine.HasFocus() &&
               !engine.QuitRequested()) {
            _app.Step();
            behind -= Engine::StepSeconds;
            ++steps;
        }
        // After a 500 ms frame, eight steps cover about 133 ms and the rest is forgotten, so one
        // stall does not burden the next frames.
        if (steps == MaxStepsPerFrame) behind = 0;
        _app.Frame(frameSeconds);
        if (!engine.HasFocus()) continue;  // a suspended game draws nothing

        _app.SetPictureSize(_window.PixelSize());
        Draw();
        // Without a synchronised swap, sleep out the rest of the step rather than spin.
        const auto spent = Clock::now() - frameStart;
        const auto step = std::chrono::duration<double>(Engine::StepSeconds);
        if (spent < step) std::this_thread::sleep_for(step - spent);
    }
}

void GameLoop::Draw() {
    _app.BuildFrame(_frame);
    _app.Project().Art().DrawStagePicturesIn(_frame, *_renderer);
    const auto pixels = _window.PixelSize();
    _renderer->Draw(_frame, {0, pixels.x, pixels.y});
    _window.Present();
}
