/*
 * Fires delayed, repeating and queued callbacks. Timers keeps shared entries with an absolute due
 * time, and Advance picks the earliest due one again and again until the new time is reached.
 * Cancelling only clears an entry's alive flag through a weak pointer, so it also works during a
 * callback or after the entry is gone. Dead timers are erased once no advance is running.
 */
#include "engine/time/timers.h"

#include <algorithm>

#include "engine/log/log.h"

Subscription Timers::Track(const std::shared_ptr<Entry>& entry) {
    _entries.push_back(entry);
    return Subscription([weak = std::weak_ptr<Entry>(entry)] {
        if (auto target = weak.lock()) target->alive = false;
    });
}

Subscription Timers::After(double seconds, std::function<void()> action) {
    auto entry = std::make_shared<Entry>();
    entry->due = _now + std::max(0.0, seconds);
    entry->order = _made++;
    entry->action = std::move(action);
    return Track(entry);
}

Subscription Timers::Every(double period, std::function<void()> action, double firstDelay) {
    auto entry = std::make_shared<Entry>();
    // The floor keeps the period above zero, which tells a repeating timer from a one-shot and
    // makes its due time move on so that Advance can end.
    entry->period = std::max(period, 1e-6);
    entry->due = _now + (firstDelay < 0 ? entry->period : firstDelay);
    entry->order = _made++;
    entry->action = std::move(action);
    return Track(entry);
}

std::shared_ptr<Timers::Entry> Timers::NextDue(double until, std::uint64_t madeBefore) const {
    const std::shared_ptr<Entry>* next = nullptr;
    for (const auto& entry : _entries) {
        if (!entry->alive || entry->due > until || entry->order >= madeBefore) continue;
        if (!next || entry->due < (*next)->due || (entry->due == (*next)->due && entry->order < (*next)->order)) {
            next = &entry;
        }
    }
    return next ? *next : nullptr;
}

void Timers::Advance(double seconds) {
    const double until = _now + std::max(0.0, seconds);
    const std::uint64_t madeBefore = _made;
    ++_firing;
    // A timer made while firing waits for the next advance. The shared pointer keeps an entry alive while
    // its action runs, even when the action drops its own token.
    while (auto entry = NextDue(until, madeBefore)) {
        // A timer made while firing can be due before the time that advance ended at; the clock
        // must not go back for it.
        _now = std::max(_now, entry->due);
        if (entry->period > 0) {
            // Adding to the due time rather than to the clock keeps the beat: a period of 1
            // advanced by 3.5 from 0 fires at 1, 2 and 3 and is next due at 4.
            entry->due += entry->period;
        } else {
            entry->alive = false;
        }
        RunGuarded(entry->action);
    }
    --_firing;
    _now = until;
    Compact();
}

void Timers::Compact() {
    if (_firing == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->alive; });
}

std::size_t Timers::Count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return e->alive; }));
}

Subscription FrameActions::Add(std::function<void()> action) {
    auto entry = std::make_shared<Entry>(Entry{std::move(action)});
    _queue.push_back(entry);
    return Subscription([weak = std::weak_ptr<Entry>(entry)] {
        if (auto target = weak.lock()) target->alive = false;
    });
}

void FrameActions::Run() {
    _running.swap(_queue);
    for (const auto& entry : _running) {
        if (!entry->alive) continue;
        entry->alive = false;
        RunGuarded(entry->action);
    }
    _running.clear();
}
