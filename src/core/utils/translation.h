#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/named_enum.h"
#include "engine/ports/localization.h"

/// The language's text for the key with "{0}", "{1}"… replaced by the parameters' texts in order; a pattern
/// with no parameter stays as it is. A key the language lacks reads "Not found key: " and the key.
std::string GetTranslationOf(const Localization& texts, std::string_view key,
                             const std::vector<std::string>& parameters);

/// The translation of a key given as text, or as a member of `StringKeys` or of another named enumeration, with
/// parameters of any printable type.
template <class Key, class... Parameters>
requires(std::is_convertible_v<Key, std::string_view> || NamedEnum<Key>) std::string
    GetTranslation(const Localization& texts, const Key& key, const Parameters&... parameters) {
    std::string_view text;
    if constexpr (NamedEnum<Key>) {
        text = ToString(key);
    } else {
        text = key;
    }
    return GetTranslationOf(texts, text, std::vector<std::string>{fmt::format("{}", parameters)...});
}
