#pragma once

#include <cstdint>
#include <functional>

#include "engine/reactive/subscription.h"

/// The running engine's clocks and timers. Scaled time is game time: it stops while the game is paused
/// and runs faster at a higher time scale. Unscaled time follows the steps only.
class Time {
public:
    static double Now();
    static double Unscaled();
    static double Delta();
    static double Scale();
    static void SetScale(double scale);
    /// Whole seconds of UTC Unix time, as every saved time and countdown counts them.
    static std::int32_t UtcNow();

    static Subscription After(double seconds, std::function<void()> action);
    static Subscription Every(double period, std::function<void()> action, double firstDelay = -1);
    static Subscription AfterUnscaled(double seconds, std::function<void()> action);
    static Subscription EveryUnscaled(double period, std::function<void()> action, double firstDelay = -1);
    /// At the start of the next step.
    static Subscription NextFrame(std::function<void()> action);
    /// At the end of this step, after layout.
    static Subscription EndOfFrame(std::function<void()> action);
};
