/*
 * Turns durations, note numbers and cutoffs into per-sample figures, and shapes, mixes and
 * finishes waves with them. The generators and filters carry state from one call to the next, so
 * each voice needs its own, stepped once a sample in order. `Echo::Apply` lengthens the wave, so
 * an end fade must follow it to reach the new last sample.
 */
#include "art/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The gain of a one-pole filter's step for a cutoff, by the usual exponential rule.
float OnePoleCoefficient(double cutoffHz) {
    // At 3000 Hz the result is 1 - exp(-0.427) = 0.35, the share of the gap to the input closed in
    // one sample; the clamp keeps it between 0 and 1.
    double clamped = std::clamp(cutoffHz, 1.0, SynthRate * 0.45);
    return static_cast<float>(1 - std::exp(-2 * Pi * clamped / SynthRate));
}

}  // namespace

int SamplesIn(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * SynthRate)));
}

double NoteHz(double midi) {
    return 440.0 * std::exp2((midi - 69) / 12);
}

const WaveTable SineTable([](double x) { return std::sin(x); });
// 8/pi^2 (sin x - sin 3x / 9 + sin 5x / 25)
const WaveTable SoftTriangleTable([](double x) {
    return 0.8106 * (std::sin(x) - std::sin(3 * x) / 9 + std::sin(5 * x) / 25);
});

// A zero state would stay zero for ever, hence the constructor's swap of a zero seed for 1.
float NoiseSource::Next() {
    // xorshift32
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

// The level reaches 1/e, about 37%, after `seconds`; the floor avoids dividing by zero.
Decay::Decay(double seconds) : _factor(static_cast<float>(std::exp(-1.0 / (std::max(seconds, 1e-4) * SynthRate)))) {}

EnvelopePlayer::EnvelopePlayer(const Envelope& envelope, double held)
    : _shape(envelope),
      _attackSamples(std::max(1, SamplesIn(envelope.attack))),
      _heldSamples(SamplesIn(held)),
      _decay(envelope.decay),
      _release(envelope.release) {}

float EnvelopePlayer::Next() {
    int sample = _sample++;
    if (sample < _heldSamples) {
        if (sample < _attackSamples) {
            _level = static_cast<float>(sample) / _attackSamples;
        } else {
            float sustain = static_cast<float>(_shape.sustain);
            // The decay is first stepped once the attack is over, so it starts from 1, where the
            // ramp ends.
            _level = sustain + (1 - sustain) * _decay.Next();
        }
        // Kept on every held sample, so a note let go early falls from the level it reached: 50
        // samples into a 100-sample attack, that is 0.49.
        _releasedFrom = _level;
        return _level;
    }
    return _releasedFrom * _release.Next();
}

LowPass::LowPass(double cutoffHz) : _coefficient(OnePoleCoefficient(cutoffHz)) {}

float BandPass::Process(float input, double centreHz, double q) {
    if (centreHz != _centreHz) {
        _centreHz = centreHz;
        _tuning = static_cast<float>(2 * std::sin(Pi * std::clamp(centreHz, 20.0, SynthRate * 0.2) / SynthRate));
    }
    float f = _tuning;
    float damping = static_cast<float>(1 / std::max(q, 0.5));
    // Uses the previous sample's states; `_low` below then takes the band just updated, so the
    // order of these steps matters.
    float high = input - _low - damping * _band;
    _band += f * high;
    _low += f * _band;
    return _band;
}

void MixInto(Wave& target, const Wave& source, int offset, float gain) {
    if (offset < 0) return;
    std::size_t end = static_cast<std::size_t>(offset) + source.size();
    if (target.size() < end) target.resize(end, 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void MixIntoLoop(Wave& target, const Wave& source, int offset, float gain) {
    if (target.empty()) return;
    std::size_t length = target.size();
    std::size_t at = static_cast<std::size_t>(offset) % length;
    std::size_t done = 0;
    // Each pass runs to the loop's end at most: 250 samples from offset 80 into a loop of 100 go
    // in as 20, 100, 100 and 30.
    while (done < source.size()) {
        std::size_t run = std::min(source.size() - done, length - at);
        for (std::size_t i = 0; i < run; ++i) target[at + i] += source[done + i] * gain;
        done += run;
        at = 0;
    }
}

EchoLine::EchoLine(const Echo& echo)
    : _line(std::max(1, SamplesIn(echo.delaySeconds)), 0.0f), _damp(echo.dampHz), _feedback(echo.feedback) {}

float EchoLine::Next(float dry) {
    // Read before it is overwritten, so a sample comes out exactly one line length after it went
    // in.
    float delayed = _line[_head];
    _line[_head] = dry + _damp.Process(delayed) * _feedback;
    if (++_head == _line.size()) _head = 0;
    return delayed;
}

void Echo::Apply(Wave& wave) const {
    // Room for the tail to die away: repeats fall below -60 dB.
    double repeats = std::log(0.001) / std::log(std::max(0.01f, feedback));
    // With feedback 0.35 and a delay of 0.3 s, that is 6.6 repeats and 2.27 s more. The added
    // zeros drive the line while its tail plays out.
    wave.resize(wave.size() + SamplesIn(delaySeconds * (repeats + 1)), 0.0f);
    EchoLine line(*this);
    for (float& sample : wave) sample += line.Next(sample) * mix;
}

void NormalizePeak(Wave& wave, float peak) {
    float loudest = PeakOf(wave);
    if (loudest <= 0) return;
    float gain = peak / loudest;
    for (float& sample : wave) sample *= gain;
}

void SoftLimit(Wave& wave, std::size_t begin, std::size_t end, float knee, float ceiling) {
    float room = ceiling - knee;
    for (std::size_t i = begin; i < end; ++i) {
        float& sample = wave[i];
        float magnitude = std::fabs(sample);
        if (magnitude <= knee) continue;
        // The curve leaves the knee with slope 1, so there is no kink; at the defaults a magnitude
        // of 1.0 becomes 0.85.
        float bent = knee + room * std::tanh((magnitude - knee) / room);
        sample = std::copysign(bent, sample);
    }
}

void FadeEdges(Wave& wave, double fadeInSeconds, double fadeOutSeconds) {
    auto fade = [&](std::size_t count, auto index) {
        count = std::min(count, wave.size());
        for (std::size_t i = 0; i < count; ++i) {
            // Zero at i = 0, so the outermost sample is silenced completely.
            float shape = static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / count));
            wave[index(i)] *= shape;
        }
    };
    fade(SamplesIn(fadeInSeconds), [](std::size_t i) { return i; });
    fade(SamplesIn(fadeOutSeconds), [&](std::size_t i) { return wave.size() - 1 - i; });
}

float PeakOf(const Wave& wave) {
    float peak = 0;
    for (float sample : wave) peak = std::max(peak, std::fabs(sample));
    return peak;
}

float RmsOf(const Wave& wave) {
    if (wave.empty()) return 0;
    double sum = 0;
    for (float sample : wave) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / wave.size()));
}
