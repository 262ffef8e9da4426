#pragma once

#include <string_view>

/// The phone's small store of settings, such as the volumes: numbers by key, kept between runs once saved.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    /// Writes what was set since the last save; a failure is a warning, the values stay for this run.
    virtual void Save() = 0;
};
