#pragma once

#include <optional>

#include "core/build/test_mode_viewer.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"

/// Draws the test build's overlay each step, in the interface's immediate-mode layer: the frame-rate button
/// and, once it is tapped, the build's identity. It draws in the late update, after the step's touches.
class TestModeOverlay : public Component {
public:
    TestModeOverlay(const BuildSettings& settings, Font& font, glm::ivec2 screen);

    /// The picture changed size: the overlay is laid out again for it, and counts the frame rate anew.
    void Resize(glm::ivec2 screen);
    /// Counts one drawn frame of `seconds`.
    void OnFrame(double seconds) { _viewer.OnFrame(seconds); }

    const TestModeViewer& Viewer() const { return _viewer; }

    void LateUpdate(double seconds) override;

private:
    BuildSettings _settings;
    Font& _font;
    TestModeViewer _viewer;
};
