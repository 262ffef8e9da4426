#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "core/value_by_key.h"

/// A designer table of values by key. A lookup takes the one entry of its key: a key with no entry, or with
/// more than one, is a mistake in the designer data and throws std::out_of_range.
template <class K, class V>
class Catalogue {
public:
    using Entry = ValueByKey<K, V>;

    Catalogue() = default;
    Catalogue(std::vector<Entry> entries) : _entries(std::move(entries)) {}  // NOLINT(google-explicit-constructor)

    const V& Get(K key) const {
        const V* found = nullptr;
        int count = 0;
        for (const Entry& entry : _entries) {
            if (entry.key != key) continue;
            found = &entry.value;
            ++count;
        }
        if (count != 1) {
            throw std::out_of_range(
                fmt::format("{} entries for key {} where one was expected", count, static_cast<long long>(key)));
        }
        return *found;
    }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};
