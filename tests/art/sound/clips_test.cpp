#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "art/sound/audio_catalogue.h"
#include "art/sound/effects.h"

// Checks every clip of the game as a listener would notice a fault: clipping, a click where a sound starts
// or stops or where the music loops, or one sound far louder than the rest.
//
// With RIVETWING_SOUND_DIR set, every clip is also written there as a WAV file, to listen to or to look at
// with `sox FILE.wav -n spectrogram -o FILE.png`.

namespace {

constexpr double FullScale = 32768.0;
const double MinusOneDecibel = std::pow(10.0, -1.0 / 20);

std::vector<double> Samples(const AudioClip& clip) {
    std::vector<double> samples;
    samples.reserve(clip.samples.size());
    for (auto sample : clip.samples) samples.push_back(sample / FullScale);
    return samples;
}

double Rms(const std::vector<double>& samples, std::size_t begin = 0, std::size_t end = SIZE_MAX) {
    end = std::min(end, samples.size());
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += samples[i] * samples[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
}

/// How loud a sound is heard: the level of its loudest tenth of a second.
double Loudness(const std::vector<double>& samples) {
    const std::size_t window = std::min<std::size_t>(4410, samples.size());
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(0.0, loudest) / static_cast<double>(window));
}

double Decibels(double level) {
    return 20 * std::log10(level);
}

bool IsMusic(AudioKey key) {
    return key == AudioKey::MainMenuMusic1 || key == AudioKey::MainMenuMusic2 || key == AudioKey::GameSceneMusic;
}

bool IsFactory(AudioKey key) {
    return key == AudioKey::ConveyorOut || key == AudioKey::BoxIn || key == AudioKey::BoxOut;
}

void WriteWav(const std::string& path, const AudioClip& clip) {
    std::ofstream file(path, std::ios::binary);
    auto u32 = [&](std::uint32_t value) { file.write(reinterpret_cast<const char*>(&value), 4); };
    auto u16 = [&](std::uint16_t value) { file.write(reinterpret_cast<const char*>(&value), 2); };
    auto bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    file.write("RIFF", 4);
    u32(36 + bytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(clip.channels));
    u32(static_cast<std::uint32_t>(clip.sampleRate));
    u32(static_cast<std::uint32_t>(clip.sampleRate * clip.channels * 2));
    u16(static_cast<std::uint16_t>(clip.channels * 2));
    u16(16);
    file.write("data", 4);
    u32(bytes);
    file.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);
}

/// Every clip of the catalogue, made once for all the tests here.
const std::map<AudioKey, std::shared_ptr<const AudioClip>>& Clips() {
    static const auto clips = [] {
        std::map<AudioKey, std::shared_ptr<const AudioClip>> made;
        for (auto& entry : MakeAudioAssets().audioByKey) {
            while (!entry.value->Advance()) {
            }
            made[entry.key] = entry.value->Clip();
        }
        if (const char* folder = std::getenv("RIVETWING_SOUND_DIR")) {
            for (const auto& [key, clip] : made) WriteWav(fmt::format("{}/{}.wav", folder, key), *clip);
        }
        return made;
    }();
    return clips;
}

}  // namespace

TEST(SoundClips, EveryKeyHasExactlyOneClipAndNothingIsMadeBeforeItIsAskedFor) {
    auto assets = MakeAudioAssets();
    std::map<AudioKey, int> entries;
    for (const auto& entry : assets.audioByKey) {
        ++entries[entry.key];
        EXPECT_EQ(entry.value->Clip(), nullptr) << ToString(entry.key);
    }
    for (AudioKey key : EnumValues<AudioKey>()) EXPECT_EQ(entries[key], 1) << ToString(key);
}

TEST(SoundClips, MusicIsMadeInManySmallPieces) {
    for (auto& entry : MakeAudioAssets().audioByKey) {
        if (!IsMusic(entry.key)) continue;
        int pieces = 1;
        while (!entry.value->Advance()) ++pieces;
        EXPECT_GT(pieces, 50) << ToString(entry.key);
    }
}

TEST(SoundClips, NothingClipsAndEverySoundStartsAndEndsInSilence) {
    for (const auto& [key, clip] : Clips()) {
        SCOPED_TRACE(fmt::format("{}", key));
        ASSERT_FALSE(clip->samples.empty());
        EXPECT_EQ(clip->sampleRate, 44100);
        auto samples = Samples(*clip);
        double peak = 0;
        for (double sample : samples) peak = std::max(peak, std::fabs(sample));
        EXPECT_LT(peak, MinusOneDecibel);
        EXPECT_GT(peak, 0.05) << "audible";
        if (IsMusic(key)) continue;

        // A click is a sudden start or stop: the first half millisecond rises from nothing, and the last five
        // have died away.
        const std::size_t rise = 44100 / 2000;
        const std::size_t fall = 44100 * 5 / 1000;
        double start = 0;
        double end = 0;
        for (std::size_t i = 0; i < rise; ++i) start = std::max(start, std::fabs(samples[i]));
        for (std::size_t i = samples.size() - fall; i < samples.size(); ++i) end = std::max(end, std::fabs(samples[i]));
        EXPECT_LT(std::fabs(samples.front()), 0.002);
        EXPECT_LT(start, 0.1 * peak);
        EXPECT_LT(end, 0.01);
        EXPECT_LT(clip->Seconds(), 4.5) << "a sound, not a piece";
    }
}

TEST(SoundClips, MusicLoopsOfAtLeastFortyFiveSecondsJoinWithoutAStep) {
    for (const auto& [key, clip] : Clips()) {
        if (!IsMusic(key)) continue;
        SCOPED_TRACE(fmt::format("{}", key));
        EXPECT_GE(clip->Seconds(), 45);
        auto x = Samples(*clip);
        const std::size_t n = x.size();
        // Across the seam the wave must move as it moves everywhere else: compare the step and the change of
        // slope there with their typical size through the loop.
        double steps = 0;
        double bends = 0;
        for (std::size_t i = 2; i < n; ++i) {
            steps += std::pow(x[i] - x[i - 1], 2);
            bends += std::pow(x[i] - 2 * x[i - 1] + x[i - 2], 2);
        }
        double typicalStep = std::sqrt(steps / static_cast<double>(n));
        double typicalBend = std::sqrt(bends / static_cast<double>(n));
        double seamStep = x[0] - x[n - 1];
        double seamBend = (x[1] - x[0]) - (x[n - 1] - x[n - 2]);
        EXPECT_LT(std::fabs(seamStep), 2 * typicalStep);
        EXPECT_LT(std::fabs(seamBend), 2 * typicalBend);
        // And the loop is not silent on either side of the seam: the join is heard, and smooth.
        EXPECT_GT(Rms(x, 0, 4410), 0.01);
        EXPECT_GT(Rms(x, n - 4410), 0.01);
    }
}

TEST(SoundClips, MusicSitsUnderTheSoundsAndTheFactoryIsQuietest) {
    constexpr double MusicVolume = 0.5;  // as the background music plays
    std::vector<double> sounds;
    double loudestFactory = 0;
    double quietestOther = 1;
    double loudestMusic = 0;
    for (const auto& [key, clip] : Clips()) {
        auto samples = Samples(*clip);
        if (IsMusic(key)) {
            loudestMusic = std::max(loudestMusic, Rms(samples) * MusicVolume);
            continue;
        }
        double level = Loudness(samples);
        if (IsFactory(key)) {
            loudestFactory = std::max(loudestFactory, level);
        } else {
            sounds.push_back(level);
            quietestOther = std::min(quietestOther, level);
        }
    }
    EXPECT_LT(loudestFactory, quietestOther);
    // Within 8 dB of one another, so that no sound startles.
    auto [quietest, loudest] = std::minmax_element(sounds.begin(), sounds.end());
    EXPECT_LT(Decibels(*loudest / *quietest), 8);
    // The music is a bed under the sounds, but not lost beneath them.
    std::nth_element(sounds.begin(), sounds.begin() + sounds.size() / 2, sounds.end());
    double musicUnderSounds = Decibels(sounds[sounds.size() / 2] / loudestMusic);
    EXPECT_GT(musicUnderSounds, 6);
    EXPECT_LT(musicUnderSounds, 16);
}
