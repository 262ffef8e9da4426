#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/reactive/subscription.h"

/// A multicast event. Handlers run synchronously in subscription order. Publishing is safe while a handler
/// subscribes, unsubscribes, publishes again or destroys the subject: a handler added during a publish is
/// first called by the next one, and one removed during a publish is not called again. An exception that
/// escapes a handler is logged as an error and the other handlers still run.
template <class... Args>
class Subject {
public:
    using Handler = std::function<void(const Args&...)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    Subscription Subscribe(Handler handler) const {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        _state->slots.push_back(slot);
        std::weak_ptr<State> state = _state;
        return Subscription([state, slot = std::weak_ptr<Slot>(slot)] {
            auto target = slot.lock();
            if (!target) return;
            target->alive = false;
            if (auto owner = state.lock()) owner->Compact();
        });
    }

    void Publish(const Args&... args) const {
        auto state = _state;  // keeps the handler list alive if a handler destroys this subject
        ++state->publishing;
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count && i < state->slots.size(); ++i) {
            auto slot = state->slots[i];
            if (slot->alive) RunGuarded([&] { slot->handler(args...); });
        }
        --state->publishing;
        state->Compact();
    }

    std::size_t SubscriberCount() const {
        std::size_t count = 0;
        for (const auto& slot : _state->slots) count += slot->alive ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        Handler handler;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int publishing = 0;
        void Compact() {
            if (publishing > 0) return;
            std::erase_if(slots, [](const auto& slot) { return !slot->alive; });
        }
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};
