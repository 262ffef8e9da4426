#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

/// One clock's timers. Timers due within one advance fire by due time, then in the order they were made;
/// a timer made while firing is first due in a later advance. Firing allocates nothing.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Runs the action once, `seconds` from now.
    Subscription After(double seconds, std::function<void()> action);
    /// Runs the action every `period` seconds; the first time after `firstDelay` (the period when negative).
    Subscription Every(double period, std::function<void()> action, double firstDelay = -1);

    /// Moves this clock forward, firing whatever falls due on the way.
    void Advance(double seconds);
    double Now() const { return _now; }
    std::size_t Count() const;

private:
    struct Entry {
        double due = 0;
        double period = 0;  // 0 for a one-shot timer
        std::uint64_t order = 0;
        std::function<void()> action;
        bool alive = true;
    };
    Subscription Track(const std::shared_ptr<Entry>& entry);
    std::shared_ptr<Entry> NextDue(double until, std::uint64_t madeBefore) const;
    void Compact();

    std::vector<std::shared_ptr<Entry>> _entries;
    double _now = 0;
    std::uint64_t _made = 0;
    int _firing = 0;
};

/// Actions queued for one point of the next step (the start, or the end of the step).
class FrameActions {
public:
    Subscription Add(std::function<void()> action);
    /// Runs what was queued before this call; what those actions queue runs at the next call.
    void Run();
    std::size_t Count() const { return _queue.size(); }

private:
    struct Entry {
        std::function<void()> action;
        bool alive = true;
    };
    std::vector<std::shared_ptr<Entry>> _queue;
    std::vector<std::shared_ptr<Entry>> _running;
};
