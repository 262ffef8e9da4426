#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/random/random.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"
#include "engine/time/timers.h"
#include "engine/tween/tween.h"
#include "engine/ui/user_interface.h"

class AnalyticsSink;

/// The running engine: the one ambient object of the game. It owns the scene tree, the clocks, the timers,
/// the random numbers, the log and the physics world, and advances them all in fixed steps.
///
/// One step runs: input, timers and next-frame actions, component updates, tweens, physics, late updates,
/// layout, end-of-frame actions, destruction.
class Engine {
public:
    static constexpr double StepSeconds = 1.0 / 60.0;

    struct Options {
        std::uint64_t seed = 1;
        /// Unix time to start a virtual wall clock at, which then moves only with the steps and `MoveWallClock`.
        /// Without it the wall clock is the system's.
        std::optional<std::int64_t> virtualClockStart;
        Log::Sink log = Log::Printer(false);
        /// The sound hardware; none plays in silence. It must outlive the engine.
        AudioDevice* audio = nullptr;
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool IsRunning();

    /// Advances the game by one fixed step of `StepSeconds` times the time scale.
    void Step();
    std::uint64_t StepCount() const { return _steps; }

    Node& Root() { return _root; }
    PhysicsWorld& Physics() { return _physics; }

    // Time
    Timers& ScaledTimers() { return _scaled; }
    Timers& UnscaledTimers() { return _unscaled; }
    FrameActions& NextFrameActions() { return _nextFrame; }
    FrameActions& EndOfFrameActions() { return _endOfFrame; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
    double DeltaTime() const { return _delta; }
    /// Seconds of wall-clock time since 1970, with fractions.
    double WallClock() const;
    /// Moves a virtual wall clock, as when the player is away; the system clock cannot be moved.
    void MoveWallClock(double seconds);

    Random& GetRandom() { return _random; }
    Tweens& GetTweens() { return _tweens; }
    Input& GetInput() { return _input; }
    AudioMixer& Audio() { return _audio; }

    // Focus and quit, as a phone reports them. Without focus the game is suspended: the focus handlers run,
    // then nothing steps, draws or sounds until focus returns.
    bool HasFocus() const { return _hasFocus; }
    /// Reports a gain or a loss to every handler in subscription order; the current state again does nothing.
    void SetFocus(bool hasFocus);
    const Subject<bool>& FocusChanged() const { return _focusChanged; }
    /// Asks the program to end after this frame. A loss of focus is reported first, so the game saves, then
    /// `Quitting`, once.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    const Subject<>& Quitting() const { return _quitting; }

    /// The widgets' canvases, layout and touches.
    UserInterface& Ui() { return _ui; }
    /// The window's size in pixels, which sets the interface's scale and the fingers' slop.
    void SetScreenSize(glm::ivec2 pixels);

    void WriteLog(LogLevel level, std::string_view message);
    int ErrorCount() const { return _errors; }
    int WarningCount() const { return _warnings; }

    /// Where `AnalyticsManager` sends events: set by the app, which owns it; none drops them.
    AnalyticsSink* Analytics() const { return _analytics; }
    void SetAnalytics(AnalyticsSink* analytics) { _analytics = analytics; }

private:
    PhysicsWorld _physics;  // before the tree, whose colliders and vehicles leave it as they end
    AudioMixer _audio;      // before the tree too, whose sources leave it as they end
    Node _root{"Root"};
    Timers _scaled;
    Timers _unscaled;
    FrameActions _nextFrame;
    FrameActions _endOfFrame;
    Tweens _tweens;
    Input _input;
    Random _random;
    UserInterface _ui;
    Subscription _uiInput;  // the interface hears the fingers first; after it, so that it ends first
    Log::Sink _log;
    Subject<bool> _focusChanged;
    Subject<> _quitting;
    bool _hasFocus = true;
    bool _quitRequested = false;
    std::optional<double> _virtualClock;
    double _timeScale = 1;
    double _delta = 0;
    std::uint64_t _steps = 0;
    int _errors = 0;
    int _warnings = 0;
    AnalyticsSink* _analytics = nullptr;
};
