#pragma once

#include <cstdint>
#include <memory>

/// What a `Handle` watches: whether its target still exists, and which life of a pooled target it is.
struct TrackState {
    bool alive = true;
    std::uint32_t generation = 0;
};

/// Base of everything a `Handle` can point to. Handing a pooled object back to its pool starts a new
/// generation, which empties the handles to its previous use.
class Trackable {
public:
    Trackable() : _track(std::make_shared<TrackState>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { _track->alive = false; }

    void StartNewGeneration() { ++_track->generation; }
    const std::shared_ptr<TrackState>& Track() const { return _track; }

private:
    std::shared_ptr<TrackState> _track;
};

/// A reference that can outlive its target: it turns empty when the target is destroyed or goes back to its pool.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target)  // NOLINT(google-explicit-constructor): a handle stands in for a pointer
    {
        if (!target) return;
        _target = target;
        _track = target->Track();
        _generation = _track->generation;
    }
    Handle(T& target) : Handle(&target) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return IsValid() ? _target : nullptr; }
    bool IsValid() const { return _track && _track->alive && _track->generation == _generation; }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const TrackState> _track;
    std::uint32_t _generation = 0;
};
