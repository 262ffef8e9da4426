#include "art/sound/sound_measures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/sound/mix_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

// The measures must see the faults they are there to find, and must not see faults in clean sound.

namespace {

Wave SineWave(double hz, double seconds, float amplitude = 0.5f) {
    Wave wave(SamplesIn(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = amplitude * static_cast<float>(std::sin(2 * Pi * hz * static_cast<double>(i) / SynthRate));
    return wave;
}

}  // namespace

TEST(SoundMeasures, LoudnessOfAFullScaleToneIsMinusThreeLufs) {
    // The reference of the broadcast rule: a sine of 997 Hz at full scale is -3.01 LUFS.
    Loudness loudness = LoudnessOf(SineWave(997, 2, 1));
    EXPECT_NEAR(loudness.integrated, -3.01, 0.1);
    EXPECT_NEAR(loudness.loudestBlock, -3.01, 0.1);
    // Half the level is 6 LU quieter; silence is none.
    EXPECT_NEAR(LoudnessOf(SineWave(997, 2, 0.5f)).integrated, -9.03, 0.1);
    EXPECT_LE(LoudnessOf(Wave(44100, 0.0f)).integrated, -100);
}

TEST(SoundMeasures, AClickAtAnEdgeOrASeamStandsOut) {
    // 441 Hz fits a whole number of cycles in a second: its loop joins cleanly; 450 Hz breaks off mid-cycle.
    EdgeStep clean = SeamStep(SineWave(441, 1));
    EdgeStep broken = SeamStep(SineWave(450, 450.25 / 450));
    EXPECT_LT(clean.jump, 1.5);
    EXPECT_LT(clean.highs, 1.5);
    EXPECT_GT(broken.jump, 5);
    EXPECT_GT(broken.highs, 10);

    // A tone cut off at its loudest clicks as it stops; with a fade it dies away.
    Wave cut = SineWave(441, 113.25 / 441);  // ends on a crest
    EXPECT_GT(EndStep(cut).jump, 5);
    EXPECT_GT(EndStep(cut).highs, 10);
    FadeEdges(cut, 0.002, 0.01);
    EXPECT_LT(EndStep(cut).jump, 1);
    EXPECT_LT(EndStep(cut).highs, 1);
    EXPECT_LT(StartStep(cut).highs, 1);
}

TEST(SoundMeasures, FiguresCountClippingAndOffset) {
    Wave wave = SineWave(441, 1, 1.2f);  // whole cycles: no offset of its own
    for (float& sample : wave) sample += 0.05f;
    ClipFigures figures = FiguresOf(wave, false);
    EXPECT_GT(figures.clipped, 1000);
    EXPECT_NEAR(figures.peak, DecibelsOf(1.25), 0.01);
    EXPECT_NEAR(figures.dc, 0.05, 0.001);
    EXPECT_EQ(FiguresOf(SineWave(441, 0.5, 0.9f), false).clipped, 0);

    // A quarter of the sample rate, sampled half-way up its slopes: every sample is at 0.85, but the wave that
    // the converter rebuilds swings to 1.2, and clips.
    Wave between(4410);
    for (std::size_t i = 0; i < between.size(); ++i)
        between[i] = 1.2f * static_cast<float>(std::sin(Pi / 2 * static_cast<double>(i) + Pi / 4));
    ClipFigures overs = FiguresOf(between, false);
    EXPECT_NEAR(overs.peak, DecibelsOf(0.8485), 0.01);
    EXPECT_NEAR(overs.truePeak, DecibelsOf(1.2), 0.2);
    EXPECT_GT(overs.clipped, 1000);
}

TEST(SoundMeasures, LikenessTellsASoundFromAnother) {
    Wave low = SineWave(220, 0.5);
    FadeEdges(low);
    Wave high = SineWave(2200, 0.5);
    FadeEdges(high);
    Wave shortHigh = SineWave(2200, 0.1);
    FadeEdges(shortHigh);
    Likeness same = LikenessOf(SpectrumOf(low), EnvelopeOf(low), SpectrumOf(low), EnvelopeOf(low));
    EXPECT_NEAR(same.Overall(), 1, 1e-9);
    EXPECT_LT(LikenessOf(SpectrumOf(low), EnvelopeOf(low), SpectrumOf(high), EnvelopeOf(high)).spectrum, 0.1);
    // The same tone for a fifth of the time: the spectrum agrees, the envelope does not.
    Likeness brief = LikenessOf(SpectrumOf(high), EnvelopeOf(high), SpectrumOf(shortHigh), EnvelopeOf(shortHigh));
    EXPECT_GT(brief.spectrum, 0.9);
    EXPECT_LT(brief.envelope, 0.6);
}

TEST(SoundMeasures, TheRecorderHearsTheMixerAsASpeakerWould) {
    MixRecorder recorder;
    Engine engine({.seed = 1, .virtualClockStart = 1'700'000'000, .log = Log::Printer(false), .audio = &recorder});
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(4410, 16384);  // a tenth of a second at half scale
    AudioSource once;
    AudioSource looping;
    once.SetClip(clip);
    once.SetVolume(0.5f);
    looping.SetClip(clip);
    looping.SetLoop(true);
    AudioMixer::Current().SetGroupDecibels(AudioGroup::Sounds, -6.0206f);  // half
    once.Play();
    looping.Play();
    for (int i = 0; i < 30; ++i) engine.Step();  // half a second
    const Wave& heard = recorder.Heard();
    ASSERT_EQ(heard.size(), 22050u);
    // Both at first, a quarter and a half of a half; then only the loop, on and on.
    EXPECT_NEAR(heard[100], 0.125f + 0.25f, 1e-3);
    EXPECT_NEAR(heard[10000], 0.25f, 1e-3);
    EXPECT_NEAR(heard[22000], 0.25f, 1e-3);
    EXPECT_EQ(recorder.MostVoices(), 2);
}
