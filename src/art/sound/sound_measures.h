#pragma once

#include <array>
#include <vector>

#include "art/sound/synth.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/image.h"

// How the game's sounds are judged by numbers rather than by ear: levels, loudness, clicks at the edges and at
// a loop's seam, and how alike two sounds are. `soundcheck` prints these for every clip and the tests hold
// them to limits.

/// The clip's samples as levels of full scale (-1 to 1); mono clips only, as all of the game's are.
Wave WaveOf(const AudioClip& clip);

/// Levels in decibels of full scale; silence is -200.
double DecibelsOf(double level);

/// Loudness by the broadcast rule: K-weighted, in 400 ms blocks overlapping by three quarters, gated at
/// -70 LUFS and then 10 LU under the ungated mean. A clip shorter than a block is one block.
struct Loudness {
    double integrated = -200;    // LUFS
    double loudestBlock = -200;  // the loudest 400 ms (momentary), LUFS: how loud a short sound is heard
};
Loudness LoudnessOf(const Wave& wave);

/// What a click is made of: a sudden jump of the wave, and a burst of high frequencies where there should be
/// none. Both are given against the clip's own typical figures, so that 1 is ordinary and a click is many.
struct EdgeStep {
    double jump = 0;   // the step across the edge, in the clip's typical sample-to-sample steps
    double highs = 0;  // the high-frequency energy of the 3 ms about the edge, against the clip's average
};
/// The edge from silence into the clip's first sample.
EdgeStep StartStep(const Wave& wave);
/// The edge from the clip's last sample into silence.
EdgeStep EndStep(const Wave& wave);
/// The seam where a looping clip runs from its last sample back to its first.
EdgeStep SeamStep(const Wave& wave);

struct ClipFigures {
    double seconds = 0;
    double peak = -200;  // dBFS
    /// The peak of the wave that a converter rebuilds between the samples, dBTP: it can lie above every sample.
    double truePeak = -200;
    int clipped = 0;    // samples, or points of the rebuilt wave between them, at full scale or beyond
    double rms = -200;  // dBFS
    double dc = 0;      // the mean level, of full scale
    Loudness loudness;
    EdgeStep start;
    EdgeStep end;
    EdgeStep seam;  // for loops only
};
ClipFigures FiguresOf(const Wave& wave, bool loops);

/// The average spectrum in bands a third of an octave wide from 50 Hz up, as power fractions that sum to 1.
inline constexpr int SpectrumBands = 27;
using Spectrum = std::array<double, SpectrumBands>;
Spectrum SpectrumOf(const Wave& wave);
/// The centre of a band, in hertz.
double BandCentreHz(int band);

/// Level over time, in frames of 10 ms, scaled so that the loudest is 1.
std::vector<double> EnvelopeOf(const Wave& wave);

/// How alike two sounds are, each from 0 (nothing in common) to 1 (the same): their spectra compared band by
/// band, their envelopes moment by moment from the start, and both together, the product.
struct Likeness {
    double spectrum = 0;
    double envelope = 0;
    double Overall() const { return spectrum * envelope; }
};
Likeness LikenessOf(const Spectrum& a, const std::vector<double>& envelopeA, const Spectrum& b,
                    const std::vector<double>& envelopeB);

/// A picture of the sound: time to the right, frequency upwards on a scale of octaves from 40 Hz to 20 kHz,
/// level as colour from -96 dBFS (dark) to 0 (white), with faint lines at 100 Hz, 1 kHz and 10 kHz. `width`
/// pixels wide for any length.
Image SpectrogramOf(const Wave& wave, int width = 800, int height = 300);
