#pragma once

#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

class PoolBase;

/// A component that lives in a pool. `ReturnToPool` is safe to call twice or on an item that has since
/// been handed to someone else through a stale handle: only the current user's first call counts.
class Poolable : public Component {
public:
    bool IsSpawned() const { return _pool != nullptr; }
    void ReturnToPool();

protected:
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    friend class PoolBase;
    PoolBase* _pool = nullptr;
};

class PoolBase {
public:
    PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase();

    std::size_t SpawnedCount() const;
    std::size_t Size() const { return _items.size(); }
    /// Returns every spawned item, as at the end of a scene.
    void ReturnAll();

protected:
    Poolable& SpawnItem();
    void Prefill(Poolable& item);
    virtual Poolable& MakeItem() = 0;

private:
    friend class Poolable;
    void Return(Poolable& item);

    // The pool's own references survive new generations: they only check that the item still exists.
    struct Item {
        Poolable* item;
        std::shared_ptr<const TrackState> track;
        Poolable* Get() const { return track->alive ? item : nullptr; }
    };
    std::vector<Item> _items;
};

/// A pool of components of type T, each on its own node made by a factory. Spawned items are active;
/// returned ones are inactive, and every handle to their previous use is empty.
template <class T>
class Pool final : public PoolBase {
public:
    using Factory = std::function<T&()>;

    Pool(Factory factory, int initialSize) : _factory(std::move(factory)) {
        for (int i = 0; i < initialSize; ++i) {
            Prefill(_factory());
        }
    }
    ~Pool() override = default;

    T& Spawn() { return static_cast<T&>(SpawnItem()); }

private:
    Poolable& MakeItem() override { return _factory(); }
    Factory _factory;
};
