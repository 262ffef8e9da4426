/*
 * Reuses items by switching their nodes on and off, and makes a new one only when no idle item is
 * left. An item's `_pool` pointer doubles as its spawned flag: spawning sets it, returning clears
 * it.
 */
#include "engine/scene/pool.h"

void Poolable::ReturnToPool() {
    if (_pool) _pool->Return(*this);
}

PoolBase::~PoolBase() {
    for (const auto& entry : _items) {
        if (Poolable* item = entry.Get()) item->_pool = nullptr;
    }
}

std::size_t PoolBase::SpawnedCount() const {
    std::size_t count = 0;
    for (const auto& entry : _items) count += entry.Get() && entry.Get()->IsSpawned() ? 1 : 0;
    return count;
}

void PoolBase::Prefill(Poolable& item) {
    item.GetNode().SetActive(false);
    _items.push_back({&item, item.Track()});
}

Poolable& PoolBase::SpawnItem() {
    // Drops dead items first, so the loop below can read `entry.item` without checking it again.
    std::erase_if(_items, [](const auto& entry) { return !entry.Get(); });
    for (const auto& entry : _items) {
        Poolable* item = entry.item;
        if (!item->IsSpawned() && !item->GetNode().IsDestroying()) {
            item->_pool = this;
            item->GetNode().SetActive(true);
            item->OnSpawned();
            return *item;
        }
    }
    Poolable& made = MakeItem();
    _items.push_back({&made, made.Track()});
    made._pool = this;
    made.GetNode().SetActive(true);
    made.OnSpawned();
    return made;
}

void PoolBase::Return(Poolable& item) {
    // Cleared before the callback, so a `ReturnToPool` call from inside `OnDespawned` finds no
    // pool and does nothing.
    item._pool = nullptr;
    item.OnDespawned();
    item.StartNewGeneration();
    item.GetNode().StartNewGeneration();
    item.GetNode().SetActive(false);
}

void PoolBase::ReturnAll() {
    for (const auto& entry : _items) {
        if (Poolable* item = entry.Get(); item && item->IsSpawned()) Return(*item);
    }
}
