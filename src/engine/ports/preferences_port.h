#pragma once

#include <optional>
#include <string_view>

/// The player's settings, kept between runs. A value read under another type than it was written reads as
/// absent. `Save` writes the store out; until then changes may be lost.
class PreferencesPort {
public:
    virtual ~PreferencesPort() = default;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void Save() = 0;
};
