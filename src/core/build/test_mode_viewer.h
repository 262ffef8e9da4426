#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/build/build_settings.h"
#include "engine/render/draw_list.h"

/// The test build's overlay: a frame-rate button in the top-left corner and, while toggled on by it, a box
/// with the build's identity. This is its logic; the immediate-mode pass draws `Button` and, while
/// `IsInfoShowing`, `InfoBox`, and calls `Click` when the button is tapped. Rectangles are in pixels with
/// the origin at the top left, scaled from a reference width of 1125.
class TestModeViewer {
public:
    static constexpr float DefaultScreenWidth = 1125;
    static constexpr int SamplesCapacity = 1000;
    static constexpr int SmallAverageRate = 5;  // frames per small average

    TestModeViewer(const BuildSettings& settings, float screenWidth, float screenHeight);

    /// A viewer of a build that is not a test build neither counts nor draws.
    bool IsEnabled() const { return _settings.isTestMode; }

    /// Counts one drawn frame that took `unscaledSeconds`.
    void OnFrame(double unscaledSeconds);
    void Click() { _isInfoShowing = !_isInfoShowing; }

    const PixelRect& FpsRect() const { return _fpsRect; }
    const PixelRect& InfoBoxRect() const { return _infoBoxRect; }
    int FontSize() const { return _fontSize; }
    bool IsInfoShowing() const { return _isInfoShowing; }
    /// "small (big)": the mean of the last five frames, refreshed every fifth, and of the last thousand.
    std::string ButtonText() const;
    /// "build time | environment | version | commit".
    std::string InfoText() const;

    int CurrentFps() const { return _currentFps; }
    int SmallAverageFps() const { return _smallAverageFps; }
    int BigAverageFps() const { return _bigAverageFps; }

private:
    BuildSettings _settings;
    PixelRect _fpsRect;
    PixelRect _infoBoxRect;
    int _fontSize = 0;
    bool _isInfoShowing = false;

    std::array<std::int16_t, SamplesCapacity> _samples{};
    int _samplesCount = 0;
    int _indexSample = 0;  // where the next sample goes
    std::int16_t _currentFps = 0;
    std::int16_t _smallAverageFps = 0;
    std::int16_t _bigAverageFps = 0;
    std::int32_t _sumLastSamples = 0;  // since the last small average
};
