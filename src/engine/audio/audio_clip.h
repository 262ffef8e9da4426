#pragma once

#include <cstdint>
#include <vector>

/// A sound in memory: signed 16-bit samples, interleaved when there are two channels.
struct AudioClip {
    int sampleRate = 44100;
    int channels = 1;  // 1 or 2
    std::vector<std::int16_t> samples;

    double Seconds() const {
        const auto frames = samples.size() / static_cast<std::size_t>(channels < 1 ? 1 : channels);
        return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
    }
};
