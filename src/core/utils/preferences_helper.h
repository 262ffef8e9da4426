#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/key_value_store.h"

/// The music and sounds switches as whole numbers (1 on, anything else off) in the preferences, read once
/// and then cached. These keys share their names with the sounds manager's volumes.
class PreferencesHelper {
public:
    static constexpr std::string_view Music = "Music";
    static constexpr std::string_view Sounds = "Sounds";

    explicit PreferencesHelper(KeyValueStore& preferences) : _preferences(preferences) {}

    bool IsMusicOn() { return Read(Music, _isMusicOn); }
    void SetMusicOn(bool on) { Write(Music, _isMusicOn, on); }
    bool IsSoundsOn() { return Read(Sounds, _isSoundsOn); }
    void SetSoundsOn(bool on) { Write(Sounds, _isSoundsOn, on); }

private:
    bool Read(std::string_view key, std::optional<bool>& cache) {
        if (!cache) cache = _preferences.GetInt(key, 1) == 1;
        return *cache;
    }
    void Write(std::string_view key, std::optional<bool>& cache, bool on) {
        if (cache == on) return;
        cache = on;
        _preferences.SetInt(key, on ? 1 : 0);
        _preferences.Save();
    }

    KeyValueStore& _preferences;
    std::optional<bool> _isMusicOn;
    std::optional<bool> _isSoundsOn;
};
