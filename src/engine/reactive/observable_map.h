/*
 * Wraps a sorted map whose changes are stored first and published afterwards, within the same
 * call, so a handler that looks the key up finds the new state.
 */
#pragma once

#include <map>
#include <utility>

#include "engine/reactive/subject.h"

/// An ordered dictionary that publishes additions, replacements and removals of its entries.
template <class K, class V>
class ObservableMap {
public:
    const std::map<K, V>& Items() const { return _items; }
    bool Contains(const K& key) const { return _items.contains(key); }
    // Null when the key is absent. The pointer stays valid while other entries come and go, until
    // this entry is removed.
    const V* Find(const K& key) const {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : &it->second;
    }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t Size() const { return _items.size(); }

    /// Adds the entry, or replaces the value of an existing one.
    void Set(const K& key, V value) {
        // `added` is true only for a new key; setting an equal value again still publishes a
        // replacement.
        auto [it, added] = _items.insert_or_assign(key, std::move(value));
        (added ? _added : _replaced).Publish(key, it->second);
    }
    bool Remove(const K& key) {
        auto it = _items.find(key);
        if (it == _items.end()) return false;
        // Kept past the erase so that handlers receive the value that was removed.
        V value = std::move(it->second);
        _items.erase(it);
        _removed.Publish(key, value);
        return true;
    }

    const Subject<K, V>& Added() const { return _added; }
    const Subject<K, V>& Replaced() const { return _replaced; }
    const Subject<K, V>& Removed() const { return _removed; }

private:
    std::map<K, V> _items;
    Subject<K, V> _added, _replaced, _removed;
};
