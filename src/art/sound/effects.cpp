#include "art/sound/effects.h"

#include <cmath>
#include <functional>
#include <initializer_list>

#include "art/sound/instruments.h"

namespace {

// Notes of the scale by name, as MIDI numbers.
constexpr int C3 = 48, G3 = 55, C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79,
              A5 = 81, C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96;

struct NoteAt {
    Instrument instrument;
    double midi;
    double atSeconds;
    double heldSeconds;
    float velocity = 1;
};

Wave Notes(std::initializer_list<NoteAt> notes) {
    Wave wave;
    for (const auto& note : notes)
        MixInto(wave, PlayNote(note.instrument, note.midi, note.heldSeconds, note.velocity), SamplesIn(note.atSeconds));
    return wave;
}

// A sine whose pitch moves from one note to another; `curve` maps 0..1 of the time to 0..1 of the way.
Wave Glide(
    double fromMidi, double toMidi, double seconds, Envelope envelope,
    const std::function<double(double)>& curve = [](double x) { return x; }) {
    Wave wave(SamplesIn(envelope.Length(seconds)));
    EnvelopePlayer level(envelope, seconds);
    double phase = 0;
    double step = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        if (i % 32 == 0) {  // as in `Breath`: the pitch moves slowly enough
            double way = curve(std::min(1.0, static_cast<double>(i) / SynthRate / seconds));
            step = NoteHz(fromMidi + (toMidi - fromMidi) * way) / SynthRate;
        }
        phase += step;
        wave[i] = (Sine(phase) + 0.15f * Sine(2 * phase)) * level.Next();
    }
    return wave;
}

// Noise through a band-pass whose centre follows `centreHz(t)`, shaped by an envelope: whooshes, scrapes and
// thuds.
Wave Breath(double seconds, Envelope envelope, const std::function<double(double)>& centreHz, double q,
            std::uint32_t seed) {
    Wave wave(SamplesIn(envelope.Length(seconds)));
    NoiseSource noise(seed);
    BandPass band;
    EnvelopePlayer level(envelope, seconds);
    double centre = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The centre moves slowly: a new one every millisecond or so is smooth enough, and far cheaper.
        if (i % 32 == 0) centre = centreHz(static_cast<double>(i) / SynthRate);
        wave[i] = band.Process(noise.Next(), centre, q) * level.Next();
    }
    return wave;
}

Wave Layer(std::initializer_list<std::pair<Wave, double>> layers) {
    Wave wave;
    for (const auto& [layer, at] : layers) MixInto(wave, layer, SamplesIn(at));
    return wave;
}

Wave Scaled(Wave wave, float gain) {
    for (float& sample : wave) sample *= gain;
    return wave;
}

Wave Finish(Wave wave, float peak) {
    NormalizePeak(wave, peak);
    FadeEdges(wave, 0.002, 0.01);
    return wave;
}

}  // namespace

Wave MakeButtonTap() {
    return Finish(Notes({{Instrument::Marimba, G5, 0, 0.05, 0.9f}}), InterfacePeak);
}

Wave MakeButtonClose() {
    return Finish(Notes({{Instrument::Marimba, E5, 0, 0.05, 0.85f}, {Instrument::Marimba, C5, 0.07, 0.08, 0.75f}}),
                  InterfacePeak * 0.9f);
}

Wave MakeButtonGold() {
    return Finish(Notes({{Instrument::Bell, C6, 0, 0.1, 0.9f},
                         {Instrument::Bell, G6, 0.05, 0.15, 0.7f},
                         {Instrument::Bell, C7, 0.1, 0.1, 0.35f}}),
                  InterfacePeak);
}

Wave MakeButtonHoldToUpgrade() {
    // Repeats up to fifty times a second while a button is held, so it is only a soft, high tick, cut short so
    // that the repeats never pile up into a drone.
    Wave tick = Notes({{Instrument::Marimba, D6, 0, 0.005, 0.7f}});
    tick.resize(std::min(tick.size(), static_cast<std::size_t>(SamplesIn(0.08))));
    NormalizePeak(tick, InterfacePeak * 0.6f);
    FadeEdges(tick, 0.002, 0.04);
    return tick;
}

Wave MakeBlockedButton() {
    // Two dull knocks a step down: "not now", without a buzzer's scold. Pitched high enough for a phone's
    // small speaker, which loses what lies much below middle C.
    Envelope knock{.attack = 0.003, .decay = 0.06, .sustain = 0, .release = 0.03};
    auto dull = [&](double midi) { return Glide(midi + 0.3, midi - 0.3, 0.08, knock); };
    return Finish(Layer({{dull(D4), 0}, {dull(C4), 0.13}}), InterfacePeak);
}

Wave MakeCash() {
    // Up to ten in a quick run as coins land: short and bright, rising like a counter.
    return Finish(Notes({{Instrument::Bell, E6, 0, 0.04, 0.8f}, {Instrument::Bell, A6, 0.045, 0.08, 0.6f}}),
                  InterfacePeak * 0.8f);
}

Wave MakeGoldCounter() {
    return Finish(Notes({{Instrument::Bell, G5, 0, 0.05, 0.8f},
                         {Instrument::Bell, C6, 0.05, 0.1, 0.7f},
                         {Instrument::Marimba, G6, 0.05, 0.03, 0.3f}}),
                  InterfacePeak * 0.8f);
}

Wave MakeJetSound() {
    // A jet passing high overhead: a swelling whoosh with a far-off rumble and a faint turbine whine.
    constexpr double Length = 2.6;
    Envelope swell{.attack = 1.1, .decay = 0.9, .sustain = 0.2, .release = 0.25};
    auto rushCentre = [](double t) { return 500 + 2200 * std::exp(-std::pow((t - 1.1) / 0.7, 2)); };
    Wave rush = Breath(Length, swell, rushCentre, 0.8, 11);
    Wave rumble = Breath(
        Length, swell, [](double) { return 90.0; }, 0.7, 12);
    Envelope faint{.attack = 1.0, .decay = 0.8, .sustain = 0.1, .release = 0.2};
    Wave whine = Glide(G6 - 0.5, G6 + 0.5, Length, faint, [](double x) { return x * x; });
    Wave jet = Layer({{rush, 0}, {Scaled(rumble, 1.6f), 0}, {Scaled(whine, 0.03f), 0}});
    // Heard from the ground: the air takes the hiss off the top, more steeply than one pole would.
    LowPass distance(4000);
    LowPass air(4000);
    for (float& sample : jet) sample = air.Process(distance.Process(sample));
    return Finish(std::move(jet), RewardPeak * 0.8f);
}

Wave MakeMilestone() {
    // A small fanfare, "ta-ta-taaa", on soft horns over the major chord, with a sparkle as it rings out.
    Wave wave = Notes({
        {Instrument::Horn, G4, 0.00, 0.09, 0.8f},
        {Instrument::Horn, G4, 0.13, 0.09, 0.8f},
        {Instrument::Horn, C5, 0.26, 0.55, 1.0f},
        {Instrument::Horn, E4, 0.26, 0.55, 0.6f},
        {Instrument::Keys, C4, 0.26, 0.7, 0.7f},
        {Instrument::Keys, G4, 0.26, 0.7, 0.7f},
        {Instrument::Bell, G6, 0.55, 0.1, 0.35f},
        {Instrument::Bell, C7, 0.65, 0.1, 0.3f},
    });
    Echo{.delaySeconds = 0.13, .feedback = 0.3f, .mix = 0.25f, .dampHz = 3000}.Apply(wave);
    return Finish(std::move(wave), RewardPeak);
}

Wave MakeNewTasks() {
    // A fresh page of work: three woody steps up, an octave under the gold and the rewards, with a soft chord.
    return Finish(Notes({{Instrument::Marimba, G4, 0.00, 0.06, 0.8f},
                         {Instrument::Marimba, C5, 0.09, 0.06, 0.85f},
                         {Instrument::Marimba, E5, 0.18, 0.12, 0.9f},
                         {Instrument::Keys, C4, 0.18, 0.3, 0.45f},
                         {Instrument::Keys, G4, 0.18, 0.3, 0.45f}}),
                  InterfacePeak);
}

Wave MakePopup() {
    // A soft upward "bloop" as a panel rises, settling on a woody note.
    Envelope soft{.attack = 0.01, .decay = 0.08, .sustain = 0.2, .release = 0.04};
    Wave bloop = Glide(G4, C5, 0.09, soft, [](double x) { return 1 - (1 - x) * (1 - x); });
    Wave settle = Notes({{Instrument::Marimba, C6, 0, 0.04, 0.4f}});
    return Finish(Layer({{bloop, 0}, {Scaled(settle, 0.6f), 0.07}}), InterfacePeak * 0.85f);
}

Wave MakeShopOpen() {
    // A shop's door bell, "ding-dong", then a quick woody run up the pentatonic scale into the shelves.
    Wave wave = Notes({{Instrument::Bell, E5, 0, 0.15, 0.8f}, {Instrument::Bell, C5, 0.2, 0.3, 0.75f}});
    const int run[] = {C5, D5, E5, G5, A5, C6};
    for (int i = 0; i < 6; ++i)
        MixInto(wave, PlayNote(Instrument::Marimba, run[i], 0.04, 0.45f + 0.06f * i), SamplesIn(0.45 + 0.05 * i));
    MixInto(wave, Scaled(Notes({{Instrument::Bass, C3, 0, 0.25, 0.8f}, {Instrument::Bass, G3, 0.25, 0.3, 0.7f}}), 0.5f),
            SamplesIn(0.45));
    return Finish(std::move(wave), InterfacePeak);
}

Wave MakeSignContract() {
    // Two strokes of a pen, then a warm "done" chord.
    Envelope stroke{.attack = 0.02, .decay = 0.1, .sustain = 0.6, .release = 0.03};
    auto scratch = [](double t) { return 2800 + 900 * Sine(9 * t); };
    Wave pen = Layer({{Breath(0.14, stroke, scratch, 3, 21), 0}, {Breath(0.1, stroke, scratch, 3, 22), 0.2}});
    // A stamp's knock seals the deal under the chord.
    Envelope knock{.attack = 0.002, .decay = 0.07, .sustain = 0, .release = 0.03};
    Wave stamp = Glide(G3 + 2, G3, 0.06, knock);
    Wave chord = Notes({{Instrument::Keys, A4, 0, 0.45, 0.7f},
                        {Instrument::Keys, C5, 0, 0.45, 0.7f},
                        {Instrument::Keys, E5, 0, 0.45, 0.7f}});
    return Finish(Layer({{pen, 0}, {stamp, 0.36}, {Scaled(chord, 0.8f), 0.4}}), RewardPeak * 0.9f);
}

Wave MakeStarFly() {
    // A star flying up to the counter: the rush of its flight rising with it, a shimmer under it, and a
    // sparkle as it arrives.
    Envelope rise{.attack = 0.15, .decay = 0.3, .sustain = 0.4, .release = 0.08};
    Wave rush = Breath(
        0.45, rise, [](double t) { return 900 + 5000 * t; }, 4, 71);
    LowPass soft(3500);  // a rush, not a hiss
    for (float& sample : rush) sample = soft.Process(sample);
    Wave shimmer = Glide(C5, C6, 0.4, rise, [](double x) { return x * x * (3 - 2 * x); });
    Wave sparkle = Notes({{Instrument::Bell, E6, 0.45, 0.05, 0.5f}});
    return Finish(Layer({{rush, 0}, {Scaled(shimmer, 0.12f), 0}, {Scaled(sparkle, 0.4f), 0}}), InterfacePeak);
}

Wave MakeTaskCompletedClaimReward() {
    // A cascade of bells down the major chord onto a warm one: "well done, here you are".
    Wave wave = Notes({
        {Instrument::Bell, C7, 0.00, 0.05, 0.6f},
        {Instrument::Bell, G6, 0.06, 0.05, 0.65f},
        {Instrument::Bell, E6, 0.12, 0.05, 0.7f},
        {Instrument::Bell, C6, 0.18, 0.2, 0.8f},
        {Instrument::Marimba, C5, 0.18, 0.1, 0.8f},
        {Instrument::Keys, E5, 0.18, 0.45, 0.6f},
        {Instrument::Keys, G5, 0.18, 0.45, 0.6f},
    });
    Echo{.delaySeconds = 0.1, .feedback = 0.25f, .mix = 0.2f, .dampHz = 3500}.Apply(wave);
    return Finish(std::move(wave), RewardPeak);
}

Wave MakeTruckDeparture() {
    // A friendly toot and a small diesel pulling away: the engine's beat quickens as it goes.
    Wave engine(SamplesIn(1.3));
    NoiseSource noise(31);
    LowPass body(1400);
    LowPass smoother(1800);
    double phase = 0;
    double beat = 0;
    for (std::size_t i = 0; i < engine.size(); ++i) {
        double t = static_cast<double>(i) / SynthRate;
        double pull = std::min(1.0, t / 0.9);
        phase += (98 + 49 * pull) / SynthRate;  // G2 up to D3: low, but within a phone's speaker
        beat += (14 + 10 * pull) / SynthRate;
        float putter = 0.6f + 0.4f * Sine(beat);
        float level = static_cast<float>(std::min(1.0, t / 0.15) * std::exp(-std::max(0.0, t - 0.5) / 0.3));
        float raw = SoftTriangle(phase) + 0.3f * noise.Next();
        engine[i] = smoother.Process(body.Process(raw * putter)) * level;
    }
    Wave horn = Notes({{Instrument::Horn, C4, 0, 0.08, 0.6f},
                       {Instrument::Horn, E4, 0, 0.08, 0.6f},
                       {Instrument::Horn, C4, 0.15, 0.12, 0.6f},
                       {Instrument::Horn, E4, 0.15, 0.12, 0.6f}});
    return Finish(Layer({{Scaled(engine, 1.2f), 0.1}, {Scaled(horn, 0.5f), 0}}), InterfacePeak * 0.8f);
}

Wave MakeConveyorOut() {
    // A product dropping into the store: a soft clunk of wood on a rubber belt. The most frequent sound of all,
    // so it is the darkest and a little under the other factory sounds.
    Envelope thud{.attack = 0.003, .decay = 0.04, .sustain = 0, .release = 0.02};
    Wave click = Breath(
        0.03, thud, [](double) { return 900.0; }, 2, 41);
    LowPass felt(2500);
    for (float& sample : click) sample = felt.Process(sample);
    Wave clunk = Notes({{Instrument::Marimba, C4, 0, 0.03, 0.6f}});
    return Finish(Layer({{Scaled(click, 0.5f), 0}, {clunk, 0.005}}), FactoryPeak * 0.8f);
}

Wave MakeBoxIn() {
    // A cardboard box landing on a loader's forks.
    Envelope thud{.attack = 0.003, .decay = 0.05, .sustain = 0, .release = 0.02};
    Wave body = Breath(
        0.05, thud, [](double) { return 350.0; }, 1.2, 51);
    Envelope knock{.attack = 0.002, .decay = 0.06, .sustain = 0, .release = 0.02};
    Wave low = Glide(G3 + 1, G3, 0.05, knock);
    return Finish(Layer({{body, 0}, {Scaled(low, 0.5f), 0}}), FactoryPeak);
}

Wave MakeBoxOut() {
    // A box swung up into a truck: a short swish, then a lighter thud.
    Envelope swish{.attack = 0.03, .decay = 0.05, .sustain = 0, .release = 0.02};
    Wave air = Breath(
        0.07, swish, [](double t) { return 1400 - 9000 * t; }, 1.5, 61);
    Envelope knock{.attack = 0.002, .decay = 0.05, .sustain = 0, .release = 0.02};
    Wave thump = Layer({{Breath(
                             0.04, knock, [](double) { return 450.0; }, 1.2, 62),
                         0},
                        {Scaled(Glide(C4 + 1, C4, 0.04, knock), 0.4f), 0}});
    return Finish(Layer({{Scaled(air, 0.5f), 0}, {thump, 0.07}}), FactoryPeak);
}
