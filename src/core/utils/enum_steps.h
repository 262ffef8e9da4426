#pragma once

#include <algorithm>
#include <vector>

#include "core/named_enum.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace enum_steps {
template <NamedEnum E>
constexpr auto Ascending() {
    auto values = EnumValues<E>();
    std::sort(values.begin(), values.end());
    return values;
}
}  // namespace enum_steps

/// The member after `value` in ascending order of value, the first after the last; a value that is not a
/// member gives the first.
template <NamedEnum E>
constexpr E Next(E value) {
    constexpr auto values = enum_steps::Ascending<E>();
    auto at = std::find(values.begin(), values.end(), value);
    if (at == values.end() || at + 1 == values.end()) return values.front();
    return *(at + 1);
}

/// The member before `value` in ascending order of value, the last before the first; a value that is not a
/// member gives the last.
template <NamedEnum E>
constexpr E Previous(E value) {
    constexpr auto values = enum_steps::Ascending<E>();
    auto at = std::find(values.begin(), values.end(), value);
    if (at == values.end() || at == values.begin()) return values.back();
    return *(at - 1);
}

/// `count` distinct members other than `exclude`, each drawn uniformly from those left. Logs an error and
/// gives none when no member is left, or fewer than `count`.
template <NamedEnum E>
std::vector<E> GenerateRandomEnumList(int count, const std::vector<E>& exclude = {}) {
    std::vector<E> left;
    for (E value : EnumValues<E>())
        if (std::find(exclude.begin(), exclude.end(), value) == exclude.end()) left.push_back(value);
    if (left.empty()) {
        Log::Error("No values available after excluding specified values.");
        return {};
    }
    if (static_cast<int>(left.size()) < count) {
        Log::Error("Requested count exceeds the number of available unique values.");
        return {};
    }
    std::vector<E> chosen;
    for (int i = 0; i < count; ++i) {
        auto at = left.begin() + Random::Shared().Range(0, static_cast<int>(left.size()));
        chosen.push_back(*at);
        left.erase(at);
    }
    return chosen;
}
