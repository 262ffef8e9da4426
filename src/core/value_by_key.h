#pragma once

/// One entry of a keyed designer table; tables are vectors of these, searched by key.
template <class K, class V>
struct ValueByKey {
    K key{};
    V value{};
};
