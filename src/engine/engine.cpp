/*
 * Advances the game in fixed steps and gives the `Time` and `Random` functions their way to the
 * one live engine, a pointer shared within this file. The constructor sets that pointer, the
 * destructor clears it, and `Engine::Current` throws while it is null. `Step` works out the delta
 * first, because the timers, components, tweens and physics that follow all use it.
 */
#include "engine/engine.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/time/time.h"

namespace {
Engine* running = nullptr;
}

Engine::Engine(Options options) : _audio(options.audio), _random(options.seed), _log(std::move(options.log)) {
    if (running) throw std::logic_error("Only one engine may run at a time");
    if (options.virtualClockStart) _virtualClock = static_cast<double>(*options.virtualClockStart);
    running = this;
    _root.MakeRoot();
    _uiInput = _input.SetUi(_ui);
    SetScreenSize(_ui.ScreenSize());
}

void Engine::SetScreenSize(glm::ivec2 pixels) {
    _ui.SetScreenSize(pixels);
    _input.SetPixelsPerUnit(_ui.Scale());
}

Engine::~Engine() {
    // Components may log or cancel timers while they end: keep this engine current until the tree is gone.
    while (!_root.Children().empty()) {
        // Components that end may add new nodes, so the passes repeat until the root has no
        // children.
        for (const auto& child : _root.Children()) child->Destroy();
        _root.CollectDestroyed();
    }
    // The members end after this line, when `Current` throws and `Log` falls back to standard
    // error.
    running = nullptr;
}

Engine& Engine::Current() {
    if (!running) throw std::logic_error("No engine is running");
    return *running;
}

bool Engine::IsRunning() {
    return running != nullptr;
}

void Engine::Step() {
    // At a time scale of 0.5 this is 1/120 s, while the unscaled timers still advance by 1/60 s.
    // At 0 the components are still updated, with a delta of 0.
    _delta = StepSeconds * _timeScale;
    ++_steps;
    if (_virtualClock) *_virtualClock += StepSeconds;

    _input.ApplyQueued();
    _nextFrame.Run();
    _unscaled.Advance(StepSeconds);
    _scaled.Advance(_delta);
    _root.UpdateTree(_delta);
    _tweens.Advance(_delta, StepSeconds);
    _physics.Step(_delta);
    _root.LateUpdateTree(_delta);
    _ui.Layout();
    _endOfFrame.Run();
    _root.CollectDestroyed();
}

double Engine::WallClock() const {
    if (_virtualClock) return *_virtualClock;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Moves the wall clock alone: timers and the step count stay where they are.
void Engine::MoveWallClock(double seconds) {
    if (_virtualClock) *_virtualClock += seconds;
}

void Engine::SetFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    _hasFocus = hasFocus;
    // Sound stops before the handlers save, and starts again only once they have seen the return. Fingers on
    // the screen as the game leaves are canceled, as a phone does.
    if (!hasFocus) {
        _audio.SetPaused(true);
        _input.CancelAll();
    }
    // `_hasFocus` already holds the new state here, so a handler that asks `HasFocus` agrees with
    // its argument.
    _focusChanged.Publish(hasFocus);
    if (hasFocus) _audio.SetPaused(false);
}

void Engine::Quit() {
    if (_quitRequested) return;
    SetFocus(false);
    _quitRequested = true;
    _quitting.Publish();
}

void Engine::WriteLog(LogLevel level, std::string_view message) {
    // Counted before the sink is called, so the counts hold even with no sink set.
    if (level == LogLevel::Error) ++_errors;
    if (level == LogLevel::Warning) ++_warnings;
    if (_log) _log(level, message);
}

Random& Random::Shared() {
    return Engine::Current().GetRandom();
}

double Time::Now() {
    return Engine::Current().ScaledTimers().Now();
}
double Time::Unscaled() {
    return Engine::Current().UnscaledTimers().Now();
}
double Time::Delta() {
    return Engine::Current().DeltaTime();
}
double Time::Scale() {
    return Engine::Current().TimeScale();
}
// Takes effect at the next step: `Time::Delta` keeps the value worked out as the current step
// began.
void Time::SetScale(double scale) {
    Engine::Current().SetTimeScale(scale);
}
std::int32_t Time::UtcNow() {
    // Rounds down on both sides of 1970: -0.5 gives -1, where the cast alone would give 0.
    return static_cast<std::int32_t>(std::floor(Engine::Current().WallClock()));
}

Subscription Time::After(double seconds, std::function<void()> action) {
    return Engine::Current().ScaledTimers().After(seconds, std::move(action));
}
Subscription Time::Every(double period, std::function<void()> action, double firstDelay) {
    return Engine::Current().ScaledTimers().Every(period, std::move(action), firstDelay);
}
Subscription Time::AfterUnscaled(double seconds, std::function<void()> action) {
    return Engine::Current().UnscaledTimers().After(seconds, std::move(action));
}
Subscription Time::EveryUnscaled(double period, std::function<void()> action, double firstDelay) {
    return Engine::Current().UnscaledTimers().Every(period, std::move(action), firstDelay);
}
Subscription Time::NextFrame(std::function<void()> action) {
    return Engine::Current().NextFrameActions().Add(std::move(action));
}
Subscription Time::EndOfFrame(std::function<void()> action) {
    return Engine::Current().EndOfFrameActions().Add(std::move(action));
}
