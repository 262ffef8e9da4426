/*
 * Passes the viewer's layout and text to the immediate-mode interface, and button taps back to the
 * viewer.
 */
#include "app/test_mode_overlay.h"

#include "engine/engine.h"

TestModeOverlay::TestModeOverlay(const BuildSettings& settings, Font& font, glm::ivec2 screen)
    : _settings(settings), _font(font), _viewer(settings, static_cast<float>(screen.x), static_cast<float>(screen.y)) {}

void TestModeOverlay::Resize(glm::ivec2 screen) {
    // The viewer is given its size on construction, so a new one is made from the kept settings.
    _viewer = TestModeViewer(_settings, static_cast<float>(screen.x), static_cast<float>(screen.y));
}

void TestModeOverlay::LateUpdate(double) {
    if (!_viewer.IsEnabled()) return;
    auto& gui = Engine::Current().Ui().Immediate();
    const ImmediateGui::Style style{.font = &_font, .fontSize = static_cast<float>(_viewer.FontSize()), .bold = true};
    // The click comes before the info check, so a tap takes effect in the same step.
    if (gui.Button(_viewer.FpsRect(), _viewer.ButtonText(), style)) _viewer.Click();
    if (_viewer.IsInfoShowing()) gui.Box(_viewer.InfoBoxRect(), _viewer.InfoText(), style);
}
