/*
 * Measures the frame rate of a test build and formats the overlay's texts. Each frame feeds a ring
 * of samples for the long average and a running sum for the short one, and the texts read the
 * latest results.
 */
#include "core/build/test_mode_viewer.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <numeric>

TestModeViewer::TestModeViewer(const BuildSettings& settings, float screenWidth, float screenHeight)
    : _settings(settings) {
    float a = screenWidth / DefaultScreenWidth;
    _fpsRect = {30 * a, 30 * a, 150 * a, 60 * a};
    // Offsets and heights scale with the width too, so the box ends 40 * a pixels above the bottom
    // edge.
    _infoBoxRect = {0, screenHeight - 100 * a, screenWidth, 60 * a};
    _fontSize = static_cast<int>(std::nearbyint(40 * a));  // halves to even
}

void TestModeViewer::OnFrame(double unscaledSeconds) {
    if (!IsEnabled()) return;
    double fps = 1 / unscaledSeconds;
    // An instant frame (infinite rate) counts as 0; a rate beyond the 16-bit sample is held at its top.
    fps =
        std::isfinite(fps) ? std::clamp(std::nearbyint(fps), 0.0, double{std::numeric_limits<std::int16_t>::max()}) : 0;
    _currentFps = static_cast<std::int16_t>(fps);

    _samples[_indexSample] = _currentFps;
    _indexSample = (_indexSample + 1) % SamplesCapacity;
    _samplesCount = std::min(_samplesCount + 1, SamplesCapacity);
    // Slots not yet filled hold 0, so summing the whole array is right before it is full.
    _bigAverageFps = static_cast<std::int16_t>(std::accumulate(_samples.begin(), _samples.end(), 0) / _samplesCount);

    _sumLastSamples += _currentFps;
    // The capacity is a multiple of the rate, so the wrap to 0 keeps the five-frame rhythm. Rates
    // 60, 60, 59, 60, 60 sum to 299 and give 59, as the division truncates.
    if (_indexSample % SmallAverageRate == 0) {
        _smallAverageFps = static_cast<std::int16_t>(_sumLastSamples / SmallAverageRate);
        _sumLastSamples = 0;
    }
}

std::string TestModeViewer::ButtonText() const {
    return fmt::format("{} ({})", _smallAverageFps, _bigAverageFps);
}

std::string TestModeViewer::InfoText() const {
    return fmt::format("{} | {} | {} | {}", _settings.buildTime, _settings.environment, _settings.versionInfo,
                       _settings.commitShortHash);
}
