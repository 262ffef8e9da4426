/*
 * Runs the sound manager inside a real engine, with a settings store in memory and silent clips,
 * and checks volumes, vibrations, clips and sources. The fixture's Start adds the manager, hands
 * it clips and store, then steps the engine once. After that the tests mostly make static calls,
 * which reach the running manager, and read the outcome from the store, the mixer or the sources.
 * Clips play out only as the engine steps, so Wait decides when a source is free again.
 */
#include "core/sound/sounds_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>

#include "core/sound/background_music_manager.h"
#include "engine/engine.h"

namespace {

// Counts reads, writes and saves separately, so a test can tell a cached answer from a fresh read
// and an unchanged setting from a stored one. The maps are public so that tests can seed earlier
// values.
class MemoryStore final : public KeyValueStore {
public:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int, std::less<>> ints;
    // Mutable because the getters are const but still have to count.
    mutable int reads = 0;
    int writes = 0;
    int saves = 0;

    float GetFloat(std::string_view key, float fallback) const override {
        ++reads;
        auto found = floats.find(key);
        return found == floats.end() ? fallback : found->second;
    }
    int GetInt(std::string_view key, int fallback) const override {
        ++reads;
        auto found = ints.find(key);
        return found == ints.end() ? fallback : found->second;
    }
    void SetFloat(std::string_view key, float value) override {
        ++writes;
        floats[std::string(key)] = value;
    }
    void SetInt(std::string_view key, int value) override {
        ++writes;
        ints[std::string(key)] = value;
    }
    void Save() override { ++saves; }
};

// The length comes from the number of samples at the clip's default rate. Each call makes a new
// object, so tests can tell clips apart by pointer even when both are silent.
std::shared_ptr<const AudioClip> Silence(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 0);
    return clip;
}

/// A clip that takes a few steps to make, as synthesised music does.
class SlowClip final : public ClipMaker {
public:
    // The number of pieces is the number of Advance calls needed: with 3, the third call returns
    // true. With 0 the clip is ready from the start.
    SlowClip(std::shared_ptr<const AudioClip> clip, int pieces) : _clip(std::move(clip)), _left(pieces) {}
    bool Advance() override {
        ++advances;
        // Stops at zero, so further calls keep reporting a finished clip.
        if (_left > 0) --_left;
        return _left == 0;
    }
    // Null until the last piece is made, so a caller cannot get hold of a half-made clip.
    std::shared_ptr<const AudioClip> Clip() const override { return _left == 0 ? _clip : nullptr; }
    int advances = 0;

private:
    std::shared_ptr<const AudioClip> _clip;
    int _left;
};

// Wraps a finished clip, for tests that do not care about the making of clips.
ValueByKey<AudioKey, std::shared_ptr<ClipMaker>> Entry(AudioKey key, std::shared_ptr<const AudioClip> clip) {
    return {key, std::make_shared<MadeClip>(std::move(clip))};
}

class SoundsManagerTest : public testing::Test {
protected:
    SoundsManagerTest()
        : engine(Engine::Options{.log = [this](LogLevel level, std::string_view message) {
              if (level == LogLevel::Error) errors.emplace_back(message);
          }}) {}

    // Construct must come before the step, because the manager begins its work on the clips in
    // that step. The returned reference belongs to the node in the engine.
    SoundsManager& Start(AudioAssets assets = {}) {
        auto& manager = engine.Root().AddChild("SoundsManager").Add<SoundsManager>();
        manager.Construct(assets, store);
        engine.Step();
        return manager;
    }
    void Wait(double seconds) {
        // Steps until the summed time reaches the given seconds, so a part of a step counts as a
        // whole one. Tests leave a margin over clip lengths, such as 0.6 s for a clip of 0.5 s.
        for (double t = 0; t < seconds; t += Engine::StepSeconds) engine.Step();
    }

    // Declared before the engine, whose log callback writes to it, so it exists first and is
    // destroyed last.
    std::vector<std::string> errors;
    Engine engine;
    MemoryStore store;
    // The lengths matter to the waits below: 0.4 s outlasts cash but not tap, 0.6 s outlasts both,
    // and 3 s outlasts music.
    std::shared_ptr<const AudioClip> tap = Silence(0.5);
    std::shared_ptr<const AudioClip> cash = Silence(0.3);
    std::shared_ptr<const AudioClip> music = Silence(2);
};

}  // namespace

TEST(SoundsManagerConversions, MapDecibelsToSliderPositionsAndBack) {
    struct Case {
        float decibels;
        float linear;
    };
    // The range from -80 to 0 dB spreads evenly over 0 to 1, so -20 gives (80 - 20) / 80 = 0.75.
    // Anything below -80 stays at 0.
    for (auto [decibels, linear] : {Case{-100, 0}, Case{-80, 0}, Case{-40, 0.5f}, Case{-20, 0.75f}, Case{0, 1}})
        EXPECT_FLOAT_EQ(SoundsManager::ConvertDecibelToLiner(decibels), linear) << decibels;
    // Positions above 0 spread over -40 to 0 dB, so 0.25 gives -40 + 0.25 * 40 = -30. Zero and
    // below drop straight to -80, the level that counts as off.
    for (auto [linear, decibels] : {Case{-1, -80}, Case{0, -80}, Case{0.25f, -30}, Case{0.5f, -20}, Case{1, 0}})
        EXPECT_FLOAT_EQ(SoundsManager::ConvertLinerToDecibel(linear), decibels) << linear;
}

TEST_F(SoundsManagerTest, StartsAtFullVolumeWithVibrationsOnWhenNothingIsStored) {
    Start();
    EXPECT_EQ(SoundsManager::MusicVolume(), 0);
    EXPECT_EQ(SoundsManager::SoundsVolume(), 0);
    EXPECT_TRUE(SoundsManager::IsMusicOn());
    EXPECT_TRUE(SoundsManager::IsHapticsOn());
    EXPECT_EQ(engine.Audio().GroupDecibels(AudioGroup::Music), 0);
    // Falling back to the defaults must not store them.
    EXPECT_EQ(store.writes, 0);
}

TEST_F(SoundsManagerTest, VolumesAtOrBelowTheSliderFloorTurnTheGroupOff) {
    Start();
    // Holds the static functions of one group, so music and sounds go through the same checks.
    struct Channel {
        void (*set)(float);
        float (*get)();
        bool (*isOn)();
        void (*toggle)(bool);
        AudioGroup group;
        const char* key;
    };
    for (auto channel : {Channel{SoundsManager::SetMusicVolume, SoundsManager::MusicVolume, SoundsManager::IsMusicOn,
                                 SoundsManager::ToggleMusic, AudioGroup::Music, "Music"},
                         Channel{SoundsManager::SetSoundsVolume, SoundsManager::SoundsVolume, SoundsManager::IsSoundOn,
                                 SoundsManager::ToggleSound, AudioGroup::Sounds, "Sounds"}}) {
        SCOPED_TRACE(channel.key);
        // -40 is the bottom of the slider and is turned into -80 in both store and mixer, while
        // -39 is kept as it is.
        channel.set(-40);
        EXPECT_EQ(store.floats[channel.key], -80);
        EXPECT_EQ(engine.Audio().GroupDecibels(channel.group), -80);
        EXPECT_FALSE(channel.isOn());

        channel.set(-39);
        EXPECT_EQ(channel.get(), -39);
        EXPECT_TRUE(channel.isOn());

        int saves = store.saves;
        // Setting the current value again must not cause another save.
        channel.set(-39);
        EXPECT_EQ(store.saves, saves);

        channel.toggle(false);
        EXPECT_EQ(store.floats[channel.key], -80);
        // Turning a group on gives full volume, not the -39 it had before it was turned off.
        channel.toggle(true);
        EXPECT_EQ(store.floats[channel.key], 0);
        EXPECT_EQ(engine.Audio().GroupDecibels(channel.group), 0);
        EXPECT_EQ(store.saves, saves + 2);
    }
}

TEST_F(SoundsManagerTest, VolumesAndVibrationsSurviveIntoTheNextRunAndAreReadOnce) {
    // Seeded before Start, as the values are read once and then kept in memory.
    store.floats["Music"] = -12;
    store.ints["Vibrations"] = 0;
    Start();
    EXPECT_EQ(engine.Audio().GroupDecibels(AudioGroup::Music), -12);
    EXPECT_FALSE(SoundsManager::IsHapticsOn());
    int reads = store.reads;
    EXPECT_EQ(SoundsManager::MusicVolume(), -12);
    EXPECT_FALSE(SoundsManager::IsHapticsOn());
    EXPECT_EQ(store.reads, reads);

    SoundsManager::SetHapticsOn(true);
    EXPECT_EQ(store.ints["Vibrations"], 1);
    SoundsManager::SetHapticsOn(true);
    // Only the first of the two calls changed anything, so there is one save.
    EXPECT_EQ(store.saves, 1);
}

TEST_F(SoundsManagerTest, AStoredVolumeNoSliderGivesIsBroughtIntoRange) {
    // A value above the range is cut to 0 dB. NaN compares false with everything, so it needs its
    // own path to end up at 0.
    store.floats["Music"] = 30;
    store.floats["Sounds"] = std::numeric_limits<float>::quiet_NaN();
    Start();
    EXPECT_EQ(SoundsManager::MusicVolume(), 0);
    EXPECT_EQ(SoundsManager::SoundsVolume(), 0);
}

TEST_F(SoundsManagerTest, OverlappingSoundsTakeTheirOwnSourcesAndGiveThemBack) {
    auto& manager = Start({.audioByKey = {Entry(AudioKey::ButtonTap, tap), Entry(AudioKey::Cash, cash)}});
    SoundsManager::PlaySound(AudioKey::ButtonTap, 0.7f, false);
    SoundsManager::PlaySound(AudioKey::Cash, 1, false);
    EXPECT_EQ(manager.SourceCount(), 2u);

    // Both clips have ended by now, so the next two plays find two free sources and add none.
    Wait(0.6);
    SoundsManager::PlaySound(AudioKey::Cash, 1, false);
    SoundsManager::PlaySound(AudioKey::ButtonTap, 1, false);
    EXPECT_EQ(manager.SourceCount(), 2u);

    // A looping sound keeps its source for good.
    Wait(0.6);
    SoundsManager::PlaySound(AudioKey::Cash, 1, true);
    Wait(1);
    SoundsManager::PlaySound(AudioKey::Cash, 1, false);
    SoundsManager::PlaySound(AudioKey::Cash, 1, false);
    // The looping play still holds one source long after its 0.3 s clip would have ended. Of the
    // two later plays, one takes the free source and the other needs a third.
    EXPECT_EQ(manager.SourceCount(), 3u);
}

TEST_F(SoundsManagerTest, ABusyKeySoundsOnNoMoreVoicesThanItsShare) {
    auto& manager = Start({.audioByKey = {Entry(AudioKey::ConveyorOut, cash), Entry(AudioKey::ButtonTap, tap)}});
    // The three plays beyond the limit add no source.
    for (int i = 0; i < SoundsManager::MaxVoicesPerKey + 3; ++i) SoundsManager::PlaySound(AudioKey::ConveyorOut, 1);
    EXPECT_EQ(manager.SourceCount(), static_cast<std::size_t>(SoundsManager::MaxVoicesPerKey));
    // Another key is not held back by it, and the key is free again once its plays are through.
    SoundsManager::PlaySound(AudioKey::ButtonTap, 1);
    EXPECT_EQ(manager.SourceCount(), SoundsManager::MaxVoicesPerKey + 1u);
    // Long enough for ConveyorOut's 0.3 s clip but not for the 0.5 s ButtonTap, whose source stays
    // busy. The count can therefore only hold still if ConveyorOut's own sources are used again.
    Wait(0.4);
    for (int i = 0; i < SoundsManager::MaxVoicesPerKey; ++i) SoundsManager::PlaySound(AudioKey::ConveyorOut, 1);
    EXPECT_EQ(manager.SourceCount(), SoundsManager::MaxVoicesPerKey + 1u);
    SoundsManager::PlaySound(AudioKey::ConveyorOut, 1);
    EXPECT_EQ(manager.SourceCount(), SoundsManager::MaxVoicesPerKey + 1u);
}
TEST_F(SoundsManagerTest, AKeyWithoutAClipIsAMistakeInTheCatalogue) {
    auto& manager = Start({.audioByKey = {Entry(AudioKey::ButtonTap, tap)}});
    EXPECT_THROW(SoundsManager::PlaySound(AudioKey::Cash, 1, false), std::out_of_range);
    EXPECT_THROW(SoundsManager::PlayMusic(AudioKey::GameSceneMusic, 1), std::out_of_range);
    // Asking for a clip is allowed to fail quietly with null, whereas playing a missing one
    // throws.
    EXPECT_EQ(SoundsManager::GetClip(AudioKey::Cash), nullptr);
    // The failed plays must not leave a source behind.
    EXPECT_EQ(manager.SourceCount(), 0u);
}

TEST_F(SoundsManagerTest, ALaterEntryForAKeyReplacesAnEarlierOne) {
    Start({.audioByKey = {Entry(AudioKey::ButtonTap, tap), Entry(AudioKey::ButtonTap, cash)}});
    EXPECT_EQ(SoundsManager::GetClip(AudioKey::ButtonTap), cash);
}

TEST_F(SoundsManagerTest, MusicLoopsOnOneSourceAndANewPieceReplacesTheOld) {
    auto& manager =
        Start({.audioByKey = {Entry(AudioKey::MainMenuMusic1, music), Entry(AudioKey::MainMenuMusic2, tap)}});
    SoundsManager::PlayMusic(AudioKey::MainMenuMusic1, 0.5f);
    const AudioSource* source = manager.MusicSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), music);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Group(), AudioGroup::Music);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);

    // Longer than the 2 s clip, so only a looping source is still playing.
    Wait(3);
    EXPECT_TRUE(source->IsPlaying());
    SoundsManager::PlayMusic(AudioKey::MainMenuMusic2, 0.4f);
    // The same source takes the new clip, so a pointer to it stays valid across pieces and two
    // pieces never overlap.
    EXPECT_EQ(manager.MusicSource(), source);
    EXPECT_EQ(source->Clip(), tap);
    EXPECT_EQ(manager.SourceCount(), 1u);
}

TEST_F(SoundsManagerTest, PlaysOnAGivenSourceWithItsOwnSettings) {
    Start({.audioByKey = {Entry(AudioKey::JetSound, cash)}});
    // Made by the test and not by the manager, which should set the clip and start it but leave
    // the volume alone.
    AudioSource source(AudioGroup::Music);
    source.SetVolume(0.3f);
    SoundsManager::PlaySound(AudioKey::JetSound, source);
    EXPECT_EQ(source.Clip(), cash);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
}

TEST_F(SoundsManagerTest, MakesClipsAPieceAStepAndStartsMusicOnceItIsMade) {
    auto slowMusic = std::make_shared<SlowClip>(music, 3);
    auto slowTap = std::make_shared<SlowClip>(tap, 2);
    auto& manager = Start({.audioByKey = {{AudioKey::ButtonTap, slowTap}, {AudioKey::GameSceneMusic, slowMusic}}});
    // The first step made a piece of the first clip in key order.
    EXPECT_EQ(slowTap->advances, 1);

    // Music that is not made yet already gets its source, which stays silent until the clip is
    // ready.
    SoundsManager::PlayMusic(AudioKey::GameSceneMusic, 1);
    EXPECT_FALSE(manager.MusicSource()->IsPlaying());
    engine.Step();
    engine.Step();
    EXPECT_FALSE(manager.MusicSource()->IsPlaying());
    // The music needs three pieces and each step makes one, so it starts on the third step after
    // the request.
    engine.Step();
    EXPECT_TRUE(manager.MusicSource()->IsPlaying());
    EXPECT_EQ(manager.MusicSource()->Clip(), music);
    EXPECT_EQ(slowTap->advances, 1) << "the music asked for comes first";

    // A sound played before it is made is finished on the spot.
    SoundsManager::PlaySound(AudioKey::ButtonTap, 1, false);
    EXPECT_EQ(slowTap->Clip(), tap);
}

TEST_F(SoundsManagerTest, ASecondManagerRemovesItselfAndTheFirstStays) {
    Start({.audioByKey = {Entry(AudioKey::ButtonTap, tap)}});
    Node& second = engine.Root().AddChild("Second");
    // Never given clips or a store: it must notice the first manager and remove its node before it
    // needs them.
    second.Add<SoundsManager>();
    engine.Step();
    EXPECT_EQ(errors, std::vector<std::string>{"Trying to add second SOUNDS MANAGER"});
    EXPECT_EQ(engine.Root().Find("Second"), nullptr);
    // The static calls must still reach the first manager and its clips.
    EXPECT_EQ(SoundsManager::GetClip(AudioKey::ButtonTap), tap);
}

TEST_F(SoundsManagerTest, WithoutAManagerNothingPlaysAndNothingFails) {
    // Start is not called here, so the static functions have no manager to reach and the volume is
    // its default of 0 dB.
    EXPECT_NO_THROW(SoundsManager::PlaySound(AudioKey::ButtonTap, 1, false));
    EXPECT_NO_THROW(SoundsManager::PlayMusic(AudioKey::MainMenuMusic1, 1));
    EXPECT_EQ(SoundsManager::MusicVolume(), 0);
}

TEST_F(SoundsManagerTest, BackgroundMusicIsOneOfTheMenuPiecesAtHalfVolume) {
    auto other = Silence(1);
    auto& manager =
        Start({.audioByKey = {Entry(AudioKey::MainMenuMusic1, music), Entry(AudioKey::MainMenuMusic2, other)}});
    std::set<const AudioClip*> heard;
    for (int i = 0; i < 40; ++i) {
        // The object is gone after this line, yet its choice plays on, because the source belongs
        // to the sound manager.
        BackgroundMusicManager().Activate();
        heard.insert(manager.MusicSource()->Clip().get());
        EXPECT_FLOAT_EQ(manager.MusicSource()->Volume(), 0.5f);
    }
    // With an even choice, 40 tries would miss one of the two pieces about twice in a million
    // million runs.
    EXPECT_EQ(heard, (std::set<const AudioClip*>{music.get(), other.get()}));
}
