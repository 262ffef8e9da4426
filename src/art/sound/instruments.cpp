#include "art/sound/instruments.h"

#include <cmath>

namespace {

// The first eight harmonics of a sawtooth, softened: the body of a brass note.
const WaveTable HornTable([](double x) {
    double sum = 0;
    for (int n = 1; n <= 8; ++n) sum += std::sin(n * x) / (n * (1 + 0.15 * n));
    return 0.75 * sum;
});

struct Voice {
    Envelope envelope;
    double toneCutoffHz;  // the low-pass that rounds the voice off
};

Voice VoiceOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Keys: return {{.attack = 0.004, .decay = 0.9, .sustain = 0.15, .release = 0.25}, 4500};
        case Instrument::Pad: return {{.attack = 0.45, .decay = 1.5, .sustain = 0.75, .release = 0.5}, 1700};
        case Instrument::Bass: return {{.attack = 0.008, .decay = 0.5, .sustain = 0.45, .release = 0.08}, 900};
        case Instrument::Marimba: return {{.attack = 0.002, .decay = 0.28, .sustain = 0, .release = 0.06}, 6000};
        case Instrument::Bell: return {{.attack = 0.002, .decay = 0.7, .sustain = 0, .release = 0.2}, 9000};
        case Instrument::Flute: return {{.attack = 0.07, .decay = 0.6, .sustain = 0.75, .release = 0.12}, 3800};
        case Instrument::Horn: return {{.attack = 0.035, .decay = 0.3, .sustain = 0.7, .release = 0.1}, 2400};
    }
    return {};
}

// The timbre of a voice, one sample a call: its overtones fade each at their own rate.
class Timbre {
public:
    explicit Timbre(Instrument instrument)
        : _instrument(instrument), _fast(Fast(instrument)), _faster(Faster(instrument)) {}

    float Next(double phase) {
        float fast = _fast.Next();
        float faster = _faster.Next();
        switch (_instrument) {
            case Instrument::Keys: {
                // Two-operator FM whose brightness fades as the note rings, plus a quiet octave tine.
                double index = 1.1 * fast + 0.15;
                return Sine(phase + index * Sine(phase) / (2 * Pi)) * 0.85f + Sine(2 * phase) * 0.12f * faster;
            }
            case Instrument::Pad:
                // Two triangles a few cents apart beat slowly: a chorus.
                return 0.5f * (SoftTriangle(phase * 1.0025) + SoftTriangle(phase * 0.9975)) + 0.2f * Sine(phase * 0.5);
            case Instrument::Bass: return Sine(phase) + 0.22f * Sine(2 * phase) + 0.06f * Sine(3 * phase);
            case Instrument::Marimba:
                return Sine(phase) + 0.35f * fast * Sine(4 * phase) + 0.12f * faster * Sine(10 * phase);
            case Instrument::Bell:
                // The partials of a bar of metal: 1, 2.76 and 5.4 times the fundamental, the high ones fading first.
                return Sine(phase) + 0.3f * fast * Sine(2.76 * phase) + 0.12f * faster * Sine(5.4 * phase);
            case Instrument::Flute: return Sine(phase) + 0.12f * Sine(2 * phase) + 0.04f * Sine(3 * phase);
            case Instrument::Horn: {
                // Brass brightens as it is blown: the upper harmonics come in over the attack.
                float bright = 1 - fast;
                return HornTable.At(phase) * (0.6f + 0.4f * bright) + 0.4f * fast * Sine(phase);
            }
        }
        return 0;
    }

private:
    // How fast the overtones fade, in seconds.
    static double Fast(Instrument instrument) {
        switch (instrument) {
            case Instrument::Horn: return 0.03;
            case Instrument::Keys: return 0.35;
            case Instrument::Marimba: return 0.04;
            case Instrument::Bell: return 0.25;
            default: return 1;
        }
    }
    static double Faster(Instrument instrument) {
        switch (instrument) {
            case Instrument::Keys: return 0.12;
            case Instrument::Marimba: return 0.008;
            case Instrument::Bell: return 0.08;
            default: return 1;
        }
    }

    Instrument _instrument;
    Decay _fast;
    Decay _faster;
};

}  // namespace

Wave PlayNote(Instrument instrument, double midi, double heldSeconds, float velocity) {
    Voice voice = VoiceOf(instrument);
    double hz = NoteHz(midi);
    Wave wave(SamplesIn(voice.envelope.Length(heldSeconds)));
    Timbre timbre(instrument);
    EnvelopePlayer envelope(voice.envelope, heldSeconds);
    // Velocity darkens as well as softens, as a real instrument does.
    LowPass tone(voice.toneCutoffHz * (0.5 + 0.5 * velocity));
    NoiseSource breath(static_cast<std::uint32_t>(midi * 7919));
    BandPass breathBand;
    bool flute = instrument == Instrument::Flute;
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double t = static_cast<double>(i) / SynthRate;
        double vibrato = 1;
        if (flute && t > 0.3) vibrato += 0.003 * Sine(5.2 * t) * std::min(1.0, (t - 0.3) * 2);
        phase += hz * vibrato / SynthRate;
        float sample = timbre.Next(phase);
        if (flute) sample += 0.25f * breathBand.Process(breath.Next(), hz * 2, 2);
        wave[i] = tone.Process(sample) * envelope.Next() * velocity;
    }
    FadeEdges(wave, 0.001, 0.005);
    return wave;
}

Wave SoftKick(float velocity) {
    Wave wave(SamplesIn(0.3));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double t = static_cast<double>(i) / SynthRate;
        double hz = 45 + 70 * std::exp(-t / 0.03);
        phase += hz / SynthRate;
        float level = static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / 0.09));
        wave[i] = Sine(phase) * level * velocity;
    }
    FadeEdges(wave, 0.001, 0.01);
    return wave;
}

Wave Shaker(float velocity, std::uint32_t seed) {
    Wave wave(SamplesIn(0.09));
    NoiseSource noise(seed);
    HighPass high(5000);
    LowPass soft(9000);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double t = static_cast<double>(i) / SynthRate;
        float level = static_cast<float>(std::min(1.0, t / 0.012) * std::exp(-t / 0.025));
        wave[i] = soft.Process(high.Process(noise.Next())) * level * velocity;
    }
    FadeEdges(wave, 0.001, 0.01);
    return wave;
}
