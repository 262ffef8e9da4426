#pragma once

#include <functional>
#include <utility>
#include <vector>

/// A live subscription, timer, tween or routine. Dropping the token cancels what it stands for,
/// so an object that holds its tokens as members can never be called back after it is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {
        if (_cancel) ++_live;
    }
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (auto cancel = std::exchange(_cancel, nullptr)) {
            --_live;
            cancel();
        }
    }
    bool IsActive() const { return static_cast<bool>(_cancel); }

    /// How many tokens are active in the process: a count for finding leaks, which must not grow over a run.
    static std::size_t LiveCount() { return _live; }

private:
    std::function<void()> _cancel;
    static inline std::size_t _live = 0;  // the game runs on one thread
};

/// A bag of tokens that are cancelled together, last added first.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept {
        Clear();
        _items = std::move(other._items);
        return *this;
    }
    ~Subscriptions() { Clear(); }

    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() {
        // Cancelling may run code that adds to this bag again; take the items out first.
        auto items = std::move(_items);
        _items.clear();
        while (!items.empty()) items.pop_back();
    }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<Subscription> _items;
};
