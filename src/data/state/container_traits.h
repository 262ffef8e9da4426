/*
 * Compile-time tests that tell which container template a type is, so that generic code can pick a
 * branch with `if constexpr`.
 */
#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/value_by_key.h"

// What the readers and writers of the JSON files ask of a field's type.

template <class T>
struct IsVector : std::false_type {};
// The match is exact: a const or reference type stays false, so strip qualifiers first.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
// Matches maps with the default comparator and allocator; another comparator makes it false.
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

template <class T>
struct IsValueByKey : std::false_type {};
template <class K, class V>
struct IsValueByKey<ValueByKey<K, V>> : std::true_type {};
