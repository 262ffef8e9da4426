#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "core/value_by_key.h"
#include "engine/random/random.h"

/// An element drawn uniformly by the engine's generator; a default value when there is none.
template <class T>
T GetRandomElement(const std::vector<T>& elements) {
    if (elements.empty()) return T{};
    return elements[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(elements.size())))];
}

/// Takes an element drawn uniformly out of `elements`; throws std::invalid_argument when there is none.
template <class T>
T GetRandomElementAndRemove(std::vector<T>& elements) {
    if (elements.empty()) throw std::invalid_argument("enumerable: Cannot get random element from empty enumerable");
    auto at = elements.begin() + Random::Shared().Range(0, static_cast<int>(elements.size()));
    T element = std::move(*at);
    elements.erase(at);
    return element;
}

/// A designer table as a map; a later entry with the same key replaces an earlier one.
template <class K, class V>
std::map<K, V> ToDictionary(const std::vector<ValueByKey<K, V>>& table) {
    std::map<K, V> map;
    for (const auto& entry : table) map.insert_or_assign(entry.key, entry.value);
    return map;
}
