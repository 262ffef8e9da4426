#pragma once

#include <string>
#include <string_view>

/// The current language's texts by key.
class LocalizationPort {
public:
    virtual ~LocalizationPort() = default;
    /// The text of the key, or null when the language has no such term. The text lives as long as the port.
    virtual const std::string* FindText(std::string_view key) const = 0;
};
