#include "art/sound/sound_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

namespace {

constexpr double Silence = -200;

// A second-order filter section, direct form I, in doubles: loudness is summed over millions of samples.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, a high shelf for the head and a high-pass for the ear's bass, worked out
// for any sample rate from their analogue shapes.
Biquad KShelf(double rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(Pi * f0 / rate);
    double vh = std::pow(10.0, gain / 20);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad KHighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(Pi * f0 / rate);
    double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double LufsOf(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : Silence;
}

// In-place radix-2 transform; `values.size()` is a power of two.
void Fft(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        std::complex<double> turn = std::polar(1.0, -2 * Pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                auto even = values[i + k];
                auto odd = values[i + k + length / 2] * w;
                values[i + k] = even + odd;
                values[i + k + length / 2] = even - odd;
            }
        }
    }
}

// The power of each bin of a Hann-windowed frame starting at `start`; samples outside the wave are silence.
std::vector<double> FramePower(const Wave& wave, long start, std::size_t size) {
    std::vector<std::complex<double>> frame(size);
    for (std::size_t i = 0; i < size; ++i) {
        long at = start + static_cast<long>(i);
        double sample = at >= 0 && at < static_cast<long>(wave.size()) ? wave[at] : 0.0;
        frame[i] = sample * (0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(i) / static_cast<double>(size)));
    }
    Fft(frame);
    std::vector<double> power(size / 2);
    for (std::size_t i = 0; i < size / 2; ++i) power[i] = std::norm(frame[i]);
    return power;
}

// A sample of a loop, or of a one-shot with silence on both sides.
float At(const Wave& wave, long index, bool loops) {
    long n = static_cast<long>(wave.size());
    if (loops) return wave[((index % n) + n) % n];
    return index >= 0 && index < n ? wave[index] : 0.0f;
}

// The clip's typical step from one sample to the next, and its typical high-frequency energy (the square of
// the second difference), each over the whole clip.
struct Typical {
    double step;
    double highs;
};

Typical TypicalOf(const Wave& wave) {
    double steps = 0, highs = 0;
    for (std::size_t i = 2; i < wave.size(); ++i) {
        double step = wave[i] - wave[i - 1];
        double bend = wave[i] - 2.0 * wave[i - 1] + wave[i - 2];
        steps += step * step;
        highs += bend * bend;
    }
    double count = std::max<double>(1, static_cast<double>(wave.size()) - 2);
    return {std::sqrt(steps / count), highs / count};
}

// The step between sample `edge - 1` and sample `edge`, and the high-frequency energy of the 3 ms about them.
EdgeStep StepAt(const Wave& wave, long edge, bool loops) {
    if (wave.size() < 3) return {};
    Typical typical = TypicalOf(wave);
    const long half = SamplesIn(0.0015);
    double highs = 0;
    for (long i = edge - half; i < edge + half; ++i) {
        double bend = At(wave, i, loops) - 2.0 * At(wave, i - 1, loops) + At(wave, i - 2, loops);
        highs += bend * bend;
    }
    highs /= static_cast<double>(2 * half);
    double jump = std::fabs(At(wave, edge, loops) - At(wave, edge - 1, loops));
    return {typical.step > 0 ? jump / typical.step : 0, typical.highs > 0 ? highs / typical.highs : 0};
}

// The rebuilt wave at three points between each pair of samples, by a Hann-windowed sinc eight samples to
// either side: the broadcast rule's four-times oversampling. Gives the largest magnitude, and counts the points
// (samples included) at full scale or beyond.
double TruePeakOf(const Wave& wave, int& overs) {
    constexpr int Phases = 4;
    constexpr int Reach = 8;
    constexpr int Taps = 2 * Reach;
    std::array<std::array<double, Taps>, Phases> taps{};
    for (int phase = 1; phase < Phases; ++phase) {
        for (int k = 0; k < Taps; ++k) {
            double x = (k - Reach + 1) - static_cast<double>(phase) / Phases;  // sample offset from the point
            double window = 0.5 + 0.5 * std::cos(Pi * x / Reach);
            taps[phase][k] = std::sin(Pi * x) / (Pi * x) * window;
        }
    }
    constexpr float FullScale = 32767.0f / 32768.0f;
    double peak = 0;
    overs = 0;
    const long n = static_cast<long>(wave.size());
    for (long i = 0; i < n; ++i) {
        double sample = std::fabs(wave[i]);
        peak = std::max(peak, sample);
        if (sample >= FullScale) ++overs;
        for (int phase = 1; phase < Phases; ++phase) {
            double sum = 0;
            for (int k = 0; k < 2 * Reach; ++k) {
                long at = i + k - Reach + 1;
                if (at >= 0 && at < n) sum += taps[phase][k] * wave[at];
            }
            peak = std::max(peak, std::fabs(sum));
            if (std::fabs(sum) >= FullScale) ++overs;
        }
    }
    return peak;
}

}  // namespace

Wave WaveOf(const AudioClip& clip) {
    Wave wave;
    wave.reserve(clip.samples.size());
    for (auto sample : clip.samples) wave.push_back(static_cast<float>(sample / 32768.0));
    return wave;
}

double DecibelsOf(double level) {
    return level > 0 ? 20 * std::log10(level) : Silence;
}

Loudness LoudnessOf(const Wave& wave) {
    Biquad shelf = KShelf(SynthRate);
    Biquad highPass = KHighPass(SynthRate);
    const std::size_t hop = SamplesIn(0.1);
    // Squares summed per 100 ms: a block is four of them.
    std::vector<double> quarters;
    double sum = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double weighted = highPass.Process(shelf.Process(wave[i]));
        sum += weighted * weighted;
        if ((i + 1) % hop == 0 || i + 1 == wave.size()) {
            quarters.push_back(sum);
            sum = 0;
        }
    }
    std::vector<double> blocks;  // mean squares
    if (quarters.size() < 4) {
        double total = std::accumulate(quarters.begin(), quarters.end(), 0.0);
        blocks.push_back(wave.empty() ? 0 : total / static_cast<double>(wave.size()));
    } else {
        for (std::size_t i = 0; i + 4 <= quarters.size(); ++i) {
            blocks.push_back((quarters[i] + quarters[i + 1] + quarters[i + 2] + quarters[i + 3]) /
                             static_cast<double>(4 * hop));
        }
    }
    Loudness loudness;
    loudness.loudestBlock = LufsOf(*std::max_element(blocks.begin(), blocks.end()));
    auto gatedMean = [&](double gate) {
        double total = 0;
        int count = 0;
        for (double block : blocks) {
            if (LufsOf(block) > gate) {
                total += block;
                ++count;
            }
        }
        return count ? total / count : 0.0;
    };
    double ungated = gatedMean(-70);
    loudness.integrated = LufsOf(gatedMean(LufsOf(ungated) - 10));
    return loudness;
}

EdgeStep StartStep(const Wave& wave) {
    return StepAt(wave, 0, false);
}

EdgeStep EndStep(const Wave& wave) {
    return StepAt(wave, static_cast<long>(wave.size()), false);
}

EdgeStep SeamStep(const Wave& wave) {
    return StepAt(wave, static_cast<long>(wave.size()), true);
}

ClipFigures FiguresOf(const Wave& wave, bool loops) {
    ClipFigures figures;
    figures.seconds = static_cast<double>(wave.size()) / SynthRate;
    double sum = 0, squares = 0;
    float peak = 0;
    for (float sample : wave) {
        peak = std::max(peak, std::fabs(sample));
        sum += sample;
        squares += static_cast<double>(sample) * sample;
    }
    double count = std::max<double>(1, static_cast<double>(wave.size()));
    figures.peak = DecibelsOf(peak);
    figures.truePeak = DecibelsOf(TruePeakOf(wave, figures.clipped));
    figures.rms = DecibelsOf(std::sqrt(squares / count));
    figures.dc = sum / count;
    figures.loudness = LoudnessOf(wave);
    figures.start = StartStep(wave);
    figures.end = EndStep(wave);
    if (loops) figures.seam = SeamStep(wave);
    return figures;
}

double BandCentreHz(int band) {
    return 50 * std::exp2(band / 3.0);
}

Spectrum SpectrumOf(const Wave& wave) {
    constexpr std::size_t Size = 4096;
    std::vector<double> power(Size / 2, 0.0);
    for (long start = 0; start < static_cast<long>(wave.size()); start += Size / 2) {
        auto frame = FramePower(wave, start, Size);
        for (std::size_t i = 0; i < power.size(); ++i) power[i] += frame[i];
    }
    Spectrum bands{};
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        double hz = static_cast<double>(bin) * SynthRate / Size;
        int band = static_cast<int>(std::lround(3 * std::log2(hz / 50)));
        if (band >= 0 && band < SpectrumBands) bands[band] += power[bin];
    }
    double total = std::accumulate(bands.begin(), bands.end(), 0.0);
    if (total > 0)
        for (double& band : bands) band /= total;
    return bands;
}

std::vector<double> EnvelopeOf(const Wave& wave) {
    const std::size_t frame = SamplesIn(0.01);
    std::vector<double> envelope;
    for (std::size_t start = 0; start < wave.size(); start += frame) {
        std::size_t end = std::min(wave.size(), start + frame);
        double squares = 0;
        for (std::size_t i = start; i < end; ++i) squares += static_cast<double>(wave[i]) * wave[i];
        envelope.push_back(std::sqrt(squares / static_cast<double>(end - start)));
    }
    double loudest = envelope.empty() ? 0 : *std::max_element(envelope.begin(), envelope.end());
    if (loudest > 0)
        for (double& level : envelope) level /= loudest;
    return envelope;
}

Likeness LikenessOf(const Spectrum& a, const std::vector<double>& envelopeA, const Spectrum& b,
                    const std::vector<double>& envelopeB) {
    Likeness likeness;
    // The overlap of two distributions of power: 1 only when they are the same.
    for (int i = 0; i < SpectrumBands; ++i) likeness.spectrum += std::sqrt(a[i] * b[i]);
    double dot = 0, lengthA = 0, lengthB = 0;
    for (std::size_t i = 0; i < std::max(envelopeA.size(), envelopeB.size()); ++i) {
        double x = i < envelopeA.size() ? envelopeA[i] : 0;
        double y = i < envelopeB.size() ? envelopeB[i] : 0;
        dot += x * y;
        lengthA += x * x;
        lengthB += y * y;
    }
    likeness.envelope = lengthA > 0 && lengthB > 0 ? dot / std::sqrt(lengthA * lengthB) : 0;
    return likeness;
}

Image SpectrogramOf(const Wave& wave, int width, int height) {
    constexpr std::size_t Size = 2048;
    constexpr double LowHz = 40, HighHz = 20000;
    Image image;
    image.Resize(width, height);
    // A dark-to-bright scale through blue, magenta and orange, so that loud parts stand out at a glance.
    auto colour = [](double level) {  // 0 to 1
        static constexpr std::array<std::array<double, 3>, 6> stops = {
            {{0, 0, 0.02}, {0.12, 0.05, 0.35}, {0.55, 0.1, 0.5}, {0.9, 0.35, 0.15}, {1, 0.8, 0.2}, {1, 1, 0.9}}};
        double position = std::clamp(level, 0.0, 1.0) * (stops.size() - 1);
        std::size_t index = std::min(static_cast<std::size_t>(position), stops.size() - 2);
        double fraction = position - static_cast<double>(index);
        std::array<std::uint8_t, 3> rgb{};
        for (int c = 0; c < 3; ++c) {
            rgb[c] =
                static_cast<std::uint8_t>(255 * (stops[index][c] + (stops[index + 1][c] - stops[index][c]) * fraction));
        }
        return rgb;
    };
    // Through a Hann window a sine of amplitude 1 peaks at Size / 4 in its bin: that is 0 dB.
    const double fullScale = std::pow(Size / 4.0, 2);
    for (int x = 0; x < width; ++x) {
        long centre = static_cast<long>(static_cast<double>(x) * wave.size() / width);
        auto power = FramePower(wave, centre - static_cast<long>(Size / 2), Size);
        for (int y = 0; y < height; ++y) {
            // Each row covers its own span of frequencies; its level is the loudest bin in the span.
            double fromHz = LowHz * std::pow(HighHz / LowHz, static_cast<double>(y) / height);
            double toHz = LowHz * std::pow(HighHz / LowHz, static_cast<double>(y + 1) / height);
            auto from = static_cast<std::size_t>(fromHz * Size / SynthRate);
            auto to = std::max(from + 1, static_cast<std::size_t>(toHz * Size / SynthRate));
            double loudest = 0;
            for (std::size_t bin = from; bin < std::min(to, power.size()); ++bin)
                loudest = std::max(loudest, power[bin]);
            double decibels = 10 * std::log10(loudest / fullScale + 1e-20);
            auto rgb = colour((decibels + 96) / 96);
            // Faint lines at 100 Hz, 1 kHz and 10 kHz to read the heights by.
            for (double line : {100.0, 1000.0, 10000.0}) {
                if (fromHz <= line && line < toHz)
                    for (auto& channel : rgb) channel = std::max<std::uint8_t>(channel, 70);
            }
            std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            image.pixels[at] = rgb[0];
            image.pixels[at + 1] = rgb[1];
            image.pixels[at + 2] = rgb[2];
            image.pixels[at + 3] = 255;
        }
    }
    return image;
}
