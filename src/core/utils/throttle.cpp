/*
 * Compares unscaled time with the end of the last window and puts that test in front of a
 * subject's action.
 */
#include "core/utils/throttle.h"

#include "engine/time/time.h"

bool ClickThrottle::TryPass() {
    double now = Time::Unscaled();
    if (now < _windowEnd) return false;
    // Dropped clicks never get here, so steady clicking cannot stretch the window.
    _windowEnd = now + _windowSeconds;
    return true;
}

Subscription ActionWithThrottle(const Subject<>& clicked, std::function<void()> action, int windowMillis) {
    return clicked.Subscribe([throttle = ClickThrottle(windowMillis), action = std::move(action)]() mutable {
        if (throttle.TryPass()) action();
    });
}
