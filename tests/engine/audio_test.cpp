/*
 * Checks what the engine tells a sound card, through a fake one that keeps a map of voices and the
 * last values given to each. The tests with a device hand it to an Engine, act on a source, the
 * mixer or the focus, then read the map or the paused flag. The device is declared before the
 * engine that holds its address, so it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace {

/// A sound card that remembers what it was told.
struct FakeDevice : AudioDevice {
    struct Voice {
        // Starts at -1, so a voice that never got its settings cannot pass for one with gain 0.
        float gain = -1, pitch = -1;
        bool loop = false, playing = false;
    };
    std::map<int, Voice> voices;
    int made = 0;
    bool paused = false;

    int CreateVoice() override {
        // Numbers start at 1 and are not reused, so the first voice made is voices[1].
        voices[++made];
        return made;
    }
    void DestroyVoice(int voice) override { voices.erase(voice); }
    void Play(int voice, const std::shared_ptr<const AudioClip>&) override { voices[voice].playing = true; }
    void Stop(int voice) override { voices[voice].playing = false; }
    void Apply(int voice, float gain, float pitch, bool loop) override {
        // Carries the playing flag over, so that a new volume does not look like a stop.
        voices[voice] = {gain, pitch, loop, voices[voice].playing};
    }
    void SetPaused(bool value) override { paused = value; }
};

std::shared_ptr<const AudioClip> OneSecond() {
    return std::make_shared<AudioClip>(AudioClip{.sampleRate = 100, .samples = std::vector<std::int16_t>(100)});
}

TEST(Audio, ASourcesGainIsItsVolumeTimesItsGroupsAndFollowsTheGroup) {
    FakeDevice device;
    Engine engine({.log = {}, .audio = &device});
    AudioSource music(AudioGroup::Music);
    music.SetClip(OneSecond());
    music.SetVolume(0.5f);
    music.SetLoop(true);
    music.Play();
    ASSERT_EQ(device.voices.size(), 1u);
    EXPECT_FLOAT_EQ(device.voices[1].gain, 0.5f);
    EXPECT_TRUE(device.voices[1].loop);

    AudioMixer::Current().SetGroupDecibels(AudioGroup::Music, -20);
    // 0.5 * 10^(-20/20) = 0.05, and it arrives without another call on the source.
    EXPECT_FLOAT_EQ(device.voices[1].gain, 0.05f);
    AudioMixer::Current().SetGroupDecibels(AudioGroup::Sounds, -80);
    EXPECT_FLOAT_EQ(device.voices[1].gain, 0.05f) << "the other group leaves it alone";
    AudioMixer::Current().SetGroupDecibels(AudioGroup::Music, -80);
    EXPECT_EQ(device.voices[1].gain, 0) << "-80 dB is off";
}

TEST(Audio, SoundHoldsWhileTheGameHasNoFocus) {
    FakeDevice device;
    Engine engine({.log = {}, .audio = &device});
    std::vector<bool> pausedWhenTold;
    auto watch = engine.FocusChanged().Subscribe([&](bool) { pausedWhenTold.push_back(device.paused); });
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(pausedWhenTold, (std::vector<bool>{true, true}))
        << "silent before the loss is handled and until the return is";
    EXPECT_FALSE(device.paused);
}

TEST(Audio, WithoutADeviceASourcePlaysForTheLengthOfItsClip) {
    Engine engine({.log = {}});
    EXPECT_TRUE(AudioMixer::Current().IsSilent());
    AudioSource sound;
    sound.SetClip(OneSecond());
    sound.SetPitch(2);
    sound.Play();
    // 100 samples at 100 Hz last 1 s, so 0.5 s at pitch 2. That is 30 steps at 60 a second: still
    // playing after 29, ended after 31, with one step spare for rounding.
    for (int i = 0; i < 29; ++i) engine.Step();
    EXPECT_TRUE(sound.IsPlaying());
    engine.Step();
    engine.Step();
    EXPECT_FALSE(sound.IsPlaying()) << "twice the pitch, half the time";
}

TEST(Audio, AnEndedSourceGivesItsVoiceBack) {
    FakeDevice device;
    Engine engine({.log = {}, .audio = &device});
    { AudioSource sound; }
    // An entry would also be left if Play, Stop or Apply came after DestroyVoice, since operator[]
    // creates what it does not find.
    EXPECT_TRUE(device.voices.empty());
}

}  // namespace
