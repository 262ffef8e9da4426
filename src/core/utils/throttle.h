#pragma once

#include <functional>

#include "engine/reactive/subject.h"

/// Throttle-first: the first click runs the action and opens a window in which every further click is
/// dropped; the first click after the window opens the next one. Counts unscaled time, so a paused game
/// still takes clicks.
class ClickThrottle {
public:
    static constexpr int DefaultMillis = 200;

    explicit ClickThrottle(int windowMillis = DefaultMillis) : _windowSeconds(windowMillis / 1000.0) {}

    /// Whether a click now gets through.
    bool TryPass();

private:
    double _windowSeconds;
    double _windowEnd = -1;  // unscaled seconds; the engine's clock starts at 0
};

/// Runs `action` for the clicks that pass a throttle of `windowMillis`; the subscription ends the wiring.
Subscription ActionWithThrottle(const Subject<>& clicked, std::function<void()> action,
                                int windowMillis = ClickThrottle::DefaultMillis);
