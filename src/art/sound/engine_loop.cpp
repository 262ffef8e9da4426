#include "art/sound/engine_loop.h"

#include <cmath>

namespace {

constexpr double FiringsPerSecond = 200;
constexpr int Cylinders = 6;
// One cylinder a little stronger or weaker than the next: the beat of a whole turn of the crank, under the
// firings, is what makes it sound like an engine rather than a buzz.
constexpr float CylinderStrength[Cylinders] = {1.0f, 0.82f, 0.93f, 0.78f, 0.9f, 0.86f};

/// One firing: a thump through the block and the ring of the exhaust, a few milliseconds long.
Wave Firing(float strength, NoiseSource& noise) {
    Wave pulse(SamplesIn(0.012));
    Decay thump(0.0035), ring(0.0018), hiss(0.0009);
    double lowPhase = 0, highPhase = 0;
    for (float& sample : pulse) {
        lowPhase += 330.0 / SynthRate;
        highPhase += 1150.0 / SynthRate;
        sample = strength * (Sine(lowPhase) * thump.Next() + 0.45f * Sine(highPhase) * ring.Next() +
                             0.25f * noise.Next() * hiss.Next());
    }
    return pulse;
}

/// Runs a filter over a loop as if it had been playing for ever: a first pass settles its state, so that the
/// second, which is kept, continues smoothly from the loop's end into its start.
template <class Filter>  // Filter: level -> level, with state
void FilterLoop(Wave& wave, Filter filter) {
    for (float sample : wave) filter(sample);
    for (float& sample : wave) sample = filter(sample);
}

}  // namespace

Wave MakeEngineLoop() {
    // Every firing lands inside the loop, a tail that runs past its end wraps round to its start, and the
    // number of firings is a whole number of crank turns: the loop has no seam to hear.
    Wave wave(SamplesIn(EngineLoopSeconds));
    const int firings = static_cast<int>(std::lround(EngineLoopSeconds * FiringsPerSecond));
    const double spacing = static_cast<double>(wave.size()) / firings;
    NoiseSource noise(53);
    for (int k = 0; k < firings; ++k) {
        // A real engine never fires quite evenly: a little play in the timing and the strength.
        const float unevenness = 0.88f + 0.12f * noise.Next();
        const double jitter = 3.0 * noise.Next();
        const auto at = static_cast<int>(std::lround(k * spacing + jitter + spacing));
        MixIntoLoop(wave, Firing(CylinderStrength[k % Cylinders] * unevenness, noise), at);
    }
    // Soft breath of the intake under the beat.
    Wave breath(wave.size());
    for (float& sample : breath) sample = noise.Next() * 0.05f;
    FilterLoop(breath, [band = BandPass()](float x) mutable { return band.Process(x, 700, 0.8); });
    MixIntoLoop(wave, breath, 0);
    FilterLoop(wave, [low = LowPass(2600)](float x) mutable { return low.Process(x); });
    FilterLoop(wave, [high = HighPass(60)](float x) mutable { return high.Process(x); });
    NormalizePeak(wave, EnginePeak);
    return wave;
}
