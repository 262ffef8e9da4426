#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "art/sound/audio_catalogue.h"
#include "art/sound/effects.h"
#include "art/sound/sound_measures.h"

// Checks every clip of the game as a listener would notice a fault: clipping, an offset, a click where a sound
// starts or stops or where the music loops, two sounds that could be taken for each other, or one sound far
// louder than the rest. `soundcheck` prints the same figures.
//
// With RIVETWING_SOUND_DIR set, every clip is also written there as a WAV file, to listen to or to look at
// with `sox FILE.wav -n spectrogram -o FILE.png`.

namespace {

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

namespace {

/// The rms of a part of a wave.
double Rms(const Wave& wave, std::size_t begin, std::size_t end) {
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(wave[i]) * wave[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

}  // namespace

TEST(SoundClips, NothingClipsOrSitsOffCentreAndEverySoundStartsAndEndsInSilence) {
    for (const auto& [key, clip] : Clips()) {
        SCOPED_TRACE(fmt::format("{}", key));
        ASSERT_FALSE(clip->samples.empty());
        EXPECT_EQ(clip->sampleRate, 44100);
        ClipFigures figures = FiguresOf(WaveOf(*clip), IsMusic(key));
        EXPECT_EQ(figures.clipped, 0);
        EXPECT_LT(figures.truePeak, -1);
        EXPECT_GT(figures.peak, -26) << "audible";
        EXPECT_LT(std::fabs(figures.dc), 0.001);  // -60 dBFS
        if (IsMusic(key)) continue;
        // A click is a sudden step from or into silence, with a burst of high frequencies about it.
        EXPECT_LT(figures.start.jump, 1);
        EXPECT_LT(figures.start.highs, 4);
        EXPECT_LT(figures.end.jump, 1);
        EXPECT_LT(figures.end.highs, 1);
        EXPECT_LT(figures.seconds, 4.5) << "a sound, not a piece";
    }
}

TEST(SoundClips, MusicLoopsOfAtLeastFortyFiveSecondsJoinWithoutAStep) {
    for (const auto& [key, clip] : Clips()) {
        if (!IsMusic(key)) continue;
        SCOPED_TRACE(fmt::format("{}", key));
        EXPECT_GE(clip->Seconds(), 45);
        Wave wave = WaveOf(*clip);
        // Across the seam the wave moves as it moves everywhere else.
        EdgeStep seam = SeamStep(wave);
        EXPECT_LT(seam.jump, 2);
        EXPECT_LT(seam.highs, 3);
        // And the loop is not silent on either side of the seam: the join is heard, and smooth.
        EXPECT_GT(Rms(wave, 0, 4410), 0.01);
        EXPECT_GT(Rms(wave, wave.size() - 4410, wave.size()), 0.01);
    }
}

TEST(SoundClips, NoTwoSoundsCouldBeTakenForEachOther) {
    struct Heard {
        AudioKey key;
        Spectrum spectrum;
        std::vector<double> envelope;
    };
    std::vector<Heard> sounds;
    for (const auto& [key, clip] : Clips()) {
        if (IsMusic(key)) continue;
        Wave wave = WaveOf(*clip);
        sounds.push_back({key, SpectrumOf(wave), EnvelopeOf(wave)});
    }
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        for (std::size_t j = i + 1; j < sounds.size(); ++j) {
            SCOPED_TRACE(fmt::format("{} and {}", sounds[i].key, sounds[j].key));
            Likeness likeness =
                LikenessOf(sounds[i].spectrum, sounds[i].envelope, sounds[j].spectrum, sounds[j].envelope);
            EXPECT_LT(likeness.spectrum, 0.95);
            EXPECT_LT(likeness.Overall(), 0.8);
        }
    }
}

TEST(SoundClips, MusicSitsUnderTheSoundsAndTheFactoryIsQuietest) {
    constexpr double MusicVolume = 0.5;  // as the background music plays
    std::vector<double> sounds;          // the loudest 400 ms of each, LUFS
    double loudestFactory = -200;
    double quietestOther = 0;
    double loudestMusic = -200;
    for (const auto& [key, clip] : Clips()) {
        Loudness loudness = LoudnessOf(WaveOf(*clip));
        if (IsMusic(key)) {
            loudestMusic = std::max(loudestMusic, loudness.integrated + DecibelsOf(MusicVolume));
        } else if (IsFactory(key)) {
            loudestFactory = std::max(loudestFactory, loudness.loudestBlock);
        } else {
            sounds.push_back(loudness.loudestBlock);
            quietestOther = std::min(quietestOther, loudness.loudestBlock);
        }
    }
    EXPECT_LT(loudestFactory, quietestOther);
    // Within 8 LU of one another, so that no sound startles.
    auto [quietest, loudest] = std::minmax_element(sounds.begin(), sounds.end());
    EXPECT_LT(*loudest - *quietest, 8);
    // The music is a bed 9 LU under the typical sound, give or take 3: under them, but not lost beneath them.
    std::nth_element(sounds.begin(), sounds.begin() + sounds.size() / 2, sounds.end());
    double musicUnderSounds = sounds[sounds.size() / 2] - loudestMusic;
    EXPECT_GT(musicUnderSounds, 6);
    EXPECT_LT(musicUnderSounds, 12);
}

TEST(SoundClips, TheEngineLoopJoinsItselfUnheardAndIsNoOtherSound) {
    auto assets = MakeAudioAssets();
    ASSERT_TRUE(assets.engineLoop);
    EXPECT_EQ(assets.engineLoop->Clip(), nullptr) << "made when first asked for";
    while (!assets.engineLoop->Advance()) {
    }
    Wave engine = WaveOf(*assets.engineLoop->Clip());
    ClipFigures figures = FiguresOf(engine, true);
    EXPECT_EQ(figures.clipped, 0);
    EXPECT_LT(figures.truePeak, -1);
    EXPECT_LT(std::fabs(figures.dc), 0.001);
    EXPECT_LT(figures.seam.jump, 2);
    EXPECT_LT(figures.seam.highs, 3);
    EXPECT_GT(Rms(engine, 0, 4410), 0.01);
    EXPECT_GT(Rms(engine, engine.size() - 4410, engine.size()), 0.01);

    const Spectrum spectrum = SpectrumOf(engine);
    const std::vector<double> envelope = EnvelopeOf(engine);
    for (const auto& [key, clip] : Clips()) {
        if (IsMusic(key)) continue;
        SCOPED_TRACE(fmt::format("{}", key));
        Wave other = WaveOf(*clip);
        Likeness likeness = LikenessOf(spectrum, envelope, SpectrumOf(other), EnvelopeOf(other));
        EXPECT_LT(likeness.spectrum, 0.95);
        EXPECT_LT(likeness.Overall(), 0.8);
        // It goes on while trucks drive, so it is under every sound but the factory's own.
        if (!IsFactory(key)) {
            EXPECT_LT(figures.loudness.loudestBlock, LoudnessOf(other).loudestBlock);
        }
    }
}
