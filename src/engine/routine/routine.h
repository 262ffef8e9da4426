#pragma once

#include <coroutine>
#include <functional>

#include "engine/reactive/subscription.h"

/// A script that runs across steps: a coroutine that waits with `co_await`, as a tutorial or a loading
/// screen does. It runs at once up to its first wait. The token owns it: dropping the token stops it where
/// it waits, and it may drop its own token while it runs (it then stops at its next wait or its end).
///
///     Routine Intro(Hand& hand) {
///         co_await Routine::Seconds(1);
///         co_await Routine::Until([&] { return hand.WasTapped(); });
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Subscription wait;       // the timer or frame action that resumes it
        bool resuming = false;   // its code is running now
        bool abandoned = false;  // its token was dropped while its code ran

        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    /// What a routine waits for.
    class Wait {
    public:
        bool await_ready() const;
        void await_suspend(CoroutineHandle routine);
        void await_resume() const {}

    private:
        friend class Routine;
        enum class Kind { Scaled, Unscaled, NextStep, Condition };
        Wait(Kind kind, double seconds, std::function<bool()> condition)
            : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}
        static void Poll(CoroutineHandle routine, std::function<bool()> condition);

        Kind _kind;
        double _seconds;
        std::function<bool()> _condition;
    };

    /// Seconds of game time, which the time scale speeds up or stops.
    static Wait Seconds(double seconds) { return Wait(Wait::Kind::Scaled, seconds, {}); }
    /// Seconds of steps, whatever the time scale.
    static Wait UnscaledSeconds(double seconds) { return Wait(Wait::Kind::Unscaled, seconds, {}); }
    /// The start of the next step.
    static Wait NextStep() { return Wait(Wait::Kind::NextStep, 0, {}); }
    /// The first step start at which the condition holds; no wait when it holds now.
    static Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

    Routine() = default;
    Routine(Routine&& other) noexcept : _routine(std::exchange(other._routine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Stop(); }

    void Stop();
    /// It has not reached its end nor been stopped.
    bool IsRunning() const { return _routine && !_routine.done(); }

private:
    explicit Routine(CoroutineHandle routine) : _routine(routine) {}
    static void Resume(CoroutineHandle routine);

    CoroutineHandle _routine;
};
