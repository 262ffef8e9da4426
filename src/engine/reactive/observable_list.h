/*
 * Wraps a vector so that every change updates the storage first and then publishes, which means
 * handlers run inside the mutating call and already see the new contents. `Remove` and `Clear`
 * both go through `RemoveAt`, so each lost item is reported one by one.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/reactive/subject.h"

/// A list that publishes additions, removals and replacements, each with the index it happened at.
template <class T>
class ObservableList {
public:
    const std::vector<T>& Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const T& operator[](std::size_t index) const { return _items[index]; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) {
        _items.push_back(std::move(item));
        _added.Publish(_items.size() - 1, _items.back());
    }
    // `index` may run from 0 to `Size()`, the latter appending; later items shift up by one
    // without a report of their own.
    void Insert(std::size_t index, T item) {
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        _added.Publish(index, _items[index]);
    }
    void RemoveAt(std::size_t index) {
        // Moved out before the erase, so handlers still get the removed value; the published index
        // is where it stood.
        T item = std::move(_items[index]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        _removed.Publish(index, item);
    }
    // Takes out only the first equal item; false, with nothing published, when there is none.
    bool Remove(const T& item) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == item) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }
    void Replace(std::size_t index, T item) {
        _items[index] = std::move(item);
        _replaced.Publish(index, _items[index]);
    }
    // Goes from the back, so three items report 2, 1, 0 and nothing shifts.
    void Clear() {
        while (!_items.empty()) RemoveAt(_items.size() - 1);
    }

    const Subject<std::size_t, T>& Added() const { return _added; }
    const Subject<std::size_t, T>& Removed() const { return _removed; }
    const Subject<std::size_t, T>& Replaced() const { return _replaced; }

private:
    std::vector<T> _items;
    Subject<std::size_t, T> _added, _removed, _replaced;
};
