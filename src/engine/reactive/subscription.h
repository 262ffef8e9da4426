#pragma once

#include <functional>
#include <utility>
#include <vector>

/// A live subscription, timer, tween or routine. Dropping the token cancels what it stands for,
/// so an object that holds its tokens as members can never be called back after it is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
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
        if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }
    bool IsActive() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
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
