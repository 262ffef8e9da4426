#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/ports/key_value_store.h"

/// The key-value store as `preferences.json` in the data folder. Whole and real numbers are kept apart, as a
/// phone keeps them: a key set as a real number reads as missing when asked for a whole one.
class PreferencesFile : public KeyValueStore {
public:
    /// Reads the file; one that is missing gives no values, one that cannot be read gives none with a warning.
    explicit PreferencesFile(std::filesystem::path path);

    float GetFloat(std::string_view key, float fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void Save() override;

private:
    std::filesystem::path _path;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
};
