/*
 * Drives a coroutine through its waits. Each wait stores a subscription in the promise, whose
 * callback calls Resume, which runs the code up to its next wait. Stop and Resume share the
 * `resuming` and `abandoned` flags, so a frame is never destroyed while Resume is running its
 * code.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/time/time.h"

// Logs and returns normally, so the coroutine goes on to its final suspend and the exception does
// not reach whoever resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error("Routine stopped by an exception: {}", error.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Stop();
        _routine = std::exchange(other._routine, {});
    }
    return *this;
}

void Routine::Stop() {
    // Emptied first, so a destructor in the frame that calls Stop on this token again finds
    // nothing to do.
    auto routine = std::exchange(_routine, {});
    if (!routine) return;
    if (routine.promise().resuming) {
        routine.promise().abandoned = true;  // Resume ends it once its code steps out
    } else {
        routine.destroy();  // its pending wait goes with it
    }
}

void Routine::Resume(CoroutineHandle routine) {
    auto& promise = routine.promise();
    promise.resuming = true;
    routine.resume();
    promise.resuming = false;
    // The frame is still there to read: the final suspend keeps a finished one, and Stop only
    // marks a running one.
    if (promise.abandoned) routine.destroy();
}

// Only a condition can skip the suspension; a wait of zero seconds still suspends.
bool Routine::Wait::await_ready() const {
    return _kind == Kind::Condition && _condition();
}

void Routine::Wait::await_suspend(CoroutineHandle routine) {
    auto resume = [routine] { Resume(routine); };
    auto& wait = routine.promise().wait;
    switch (_kind) {
        case Kind::Scaled: wait = Time::After(_seconds, resume); break;
        case Kind::Unscaled: wait = Time::AfterUnscaled(_seconds, resume); break;
        case Kind::NextStep: wait = Time::NextFrame(resume); break;
        case Kind::Condition: Poll(routine, std::move(_condition)); break;
    }
}

void Routine::Wait::Poll(CoroutineHandle routine, std::function<bool()> condition) {
    routine.promise().wait = Time::NextFrame([routine, condition = std::move(condition)]() mutable {
        if (condition()) {
            Resume(routine);
        } else {
            // Asks again one frame later, handing the condition on.
            Poll(routine, std::move(condition));
        }
    });
}
