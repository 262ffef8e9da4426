#pragma once

#include <string>
#include <string_view>

/// The texts of the current language by key.
class Localization {
public:
    virtual ~Localization() = default;

    /// The text for `key`, or null when the language has no such term.
    virtual const std::string* Find(std::string_view key) const = 0;
};
