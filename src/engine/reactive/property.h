#pragma once

#include <functional>
#include <utility>

#include "engine/reactive/subject.h"

/// How a property decides that a new value is a change. Types whose == is approximate specialise it.
template <class T>
struct SameValue {
    bool operator()(const T& a, const T& b) const { return a == b; }
};

/// A value that publishes its changes. A new subscriber is given the current value at once; a set that
/// does not change the value publishes nothing. Hand out `const Property<T>&` to let others read and watch.
template <class T>
class Property {
public:
    using Handler = std::function<void(const T&)>;

    Property() = default;
    explicit Property(T initial) : _value(std::move(initial)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void Set(T value) {
        if (SameValue<T>{}(_value, value)) return;
        _value = std::move(value);
        _changed.Publish(_value);
    }
    /// Publishes even when the value is the same.
    void SetAndNotify(T value) {
        _value = std::move(value);
        _changed.Publish(_value);
    }

    /// Calls the handler with the current value now, then with every change.
    Subscription Subscribe(Handler handler) const {
        auto subscription = _changed.Subscribe(handler);
        handler(_value);
        return subscription;
    }
    /// Calls the handler with every later change only.
    Subscription SubscribeChanges(Handler handler) const { return _changed.Subscribe(std::move(handler)); }

private:
    T _value{};
    Subject<T> _changed;
};
