/*
 * Checks that the music and sounds switches are read from the store once, count as on when nothing
 * is stored, and are written only when they change. The fake store counts reads and saves to make
 * the caching visible.
 */
#include "core/utils/preferences_helper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class FakePreferences : public KeyValueStore {
public:
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> ints;
    int saves = 0;
    mutable int reads = 0;
    int GetInt(std::string_view key, int fallback) const override {
        ++reads;
        auto found = ints.find(key);
        return found == ints.end() ? fallback : found->second;
    }
    void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
    float GetFloat(std::string_view, float fallback) const override { return fallback; }
    void SetFloat(std::string_view, float) override {}
    void Save() override { ++saves; }
};

}  // namespace

TEST(PreferencesHelper, ReadsOnceDefaultsToOnAndWritesOnlyChanges) {
    FakePreferences store;
    store.ints["Sounds"] = 0;
    PreferencesHelper preferences(store);

    EXPECT_TRUE(preferences.IsMusicOn());
    EXPECT_FALSE(preferences.IsSoundsOn());
    EXPECT_TRUE(preferences.IsMusicOn());
    // Three questions cost two reads, one for each key.
    EXPECT_EQ(store.reads, 2);

    // Music is already on by default, so nothing is saved although the store has no entry for it.
    preferences.SetMusicOn(true);
    EXPECT_EQ(store.saves, 0);
    preferences.SetMusicOn(false);
    EXPECT_EQ(store.ints["Music"], 0);
    EXPECT_EQ(store.saves, 1);
    EXPECT_FALSE(preferences.IsMusicOn());
}
