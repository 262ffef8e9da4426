#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The small synthesiser that makes every sound of the game. Everything is deterministic, so a clip is the
// same on every run and every machine.

/// Mono samples at `SynthRate` per second, nominally within ±1.
using Wave = std::vector<float>;
inline constexpr int SynthRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

/// Whole samples in a duration.
int SamplesIn(double seconds);

/// The frequency of a MIDI note number: 60 is middle C, 69 is the A of 440 Hz.
double NoteHz(double midi);

/// One cycle of a wave shape in a table, read with linear interpolation: far cheaper than computing the shape
/// for every sample, and exact enough for music.
class WaveTable {
public:
    static constexpr int Size = 4096;

    template <class Shape>  // Shape: radians -> level
    explicit WaveTable(Shape shape) {
        for (int i = 0; i <= Size; ++i) _values[i] = static_cast<float>(shape(2 * Pi * i / Size));
    }

    /// `phase` is in cycles, so any real number works and only its fraction counts.
    float At(double phase) const {
        // Whole cycles off by hand: without SSE4.1 std::floor is a library call, and this runs for every sample.
        auto whole = static_cast<long long>(phase);
        if (phase < static_cast<double>(whole)) --whole;
        double position = (phase - static_cast<double>(whole)) * Size;
        int index = std::min(static_cast<int>(position), Size - 1);  // a tiny negative phase rounds up to 1
        float fraction = static_cast<float>(position - index);
        return _values[index] + (_values[index + 1] - _values[index]) * fraction;
    }

private:
    std::array<float, Size + 1> _values{};  // the first value again at the end
};

extern const WaveTable SineTable;
/// The first harmonics of a triangle: bright enough, and free of the aliasing of a sharp one.
extern const WaveTable SoftTriangleTable;

inline float Sine(double phase) {
    return SineTable.At(phase);
}
inline float SoftTriangle(double phase) {
    return SoftTriangleTable.At(phase);
}

/// Deterministic white noise in -1 to 1.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed = 0x9E3779B9u) : _state(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t _state;
};

/// An attack-decay-sustain-release shape, with exponential decay and release so that notes fade naturally.
/// Times in seconds; `sustain` is a level from 0 to 1. `EnvelopePlayer` plays it.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.05;

    /// How long the note sounds in all, release included: seven times the release brings it to -60 dB, where
    /// the last short fade is not heard as a tick.
    double Length(double held) const { return held + release * 7; }
};

/// An exponential fall from 1, stepped once a sample: far cheaper than an `exp` for every sample.
class Decay {
public:
    explicit Decay(double seconds);
    float Next() {
        float value = _value;
        _value *= _factor;
        if (_value < 1e-30f) _value = 0;  // long before denormal numbers, which are slow
        return value;
    }

private:
    float _value = 1;
    float _factor;
};

/// Plays an envelope for a note held `held` seconds, one sample a call.
class EnvelopePlayer {
public:
    EnvelopePlayer(const Envelope& envelope, double held);
    float Next();

private:
    Envelope _shape;
    int _attackSamples;
    int _heldSamples;
    int _sample = 0;
    Decay _decay;
    Decay _release;
    float _level = 0;
    float _releasedFrom = 0;
};

/// A one-pole low-pass filter at a fixed cutoff.
class LowPass {
public:
    explicit LowPass(double cutoffHz);
    float Process(float input) {
        _state += (input - _state) * _coefficient;
        return _state;
    }

private:
    float _coefficient;
    float _state = 0;
};

/// A one-pole high-pass filter at a fixed cutoff, the complement of `LowPass`.
class HighPass {
public:
    explicit HighPass(double cutoffHz) : _low(cutoffHz) {}
    float Process(float input) { return input - _low.Process(input); }

private:
    LowPass _low;
};

/// A two-pole resonant band-pass (state-variable), for breathy noises and woody knocks.
class BandPass {
public:
    float Process(float input, double centreHz, double q);

private:
    float _low = 0;
    float _band = 0;
    double _centreHz = -1;  // the centre that `_tuning` was worked out for
    float _tuning = 0;
};

/// Adds `source` times `gain` into `target` from sample `offset`, growing `target` as needed.
void MixInto(Wave& target, const Wave& source, int offset, float gain = 1);

/// Adds `source` times `gain` into a loop of `target.size()` samples from sample `offset`, wrapping what runs
/// past the end back to the start, so that a note held over the seam sounds on after it.
void MixIntoLoop(Wave& target, const Wave& source, int offset, float gain = 1);

/// A feedback echo that leaves a soft tail, like a small room.
struct Echo {
    double delaySeconds = 0.3;
    float feedback = 0.35;
    float mix = 0.25;
    double dampHz = 3000;  // each repeat is darker than the last

    /// Lengthens the wave by the tail and adds the echo.
    void Apply(Wave& wave) const;
};

/// The running state of an `Echo`: its delay line.
class EchoLine {
public:
    explicit EchoLine(const Echo& echo);
    /// Feeds one dry sample in and gives the echo that comes out now, to be added at the echo's `mix`.
    float Next(float dry);

private:
    std::vector<float> _line;
    std::size_t _head = 0;
    LowPass _damp;
    float _feedback;
};

/// Scales the samples so that the loudest is at `peak`.
void NormalizePeak(Wave& wave, float peak);

/// Leaves samples below `knee` alone and bends the rest smoothly towards `ceiling`, so nothing clips and
/// nothing is squared off.
/// Works on the samples from `begin` up to `end`, so that a long wave can be limited a piece at a time.
void SoftLimit(Wave& wave, std::size_t begin, std::size_t end, float knee = 0.6f, float ceiling = 0.88f);

/// Short raised-cosine fades at both ends, so that a clip starts and ends at silence without a click.
void FadeEdges(Wave& wave, double fadeInSeconds = 0.002, double fadeOutSeconds = 0.01);

float PeakOf(const Wave& wave);  // the largest magnitude
float RmsOf(const Wave& wave);
