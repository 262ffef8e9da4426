#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/handle.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

struct DrawList;
class Canvas;
class TextInput;
class Widget;

/// The engine's interface: the screen's reference units, the canvases, the layout pass, drawing the
/// widgets into the flat layer, and routing fingers to widgets.
///
/// The screen is seen in reference units with the origin at the bottom left. The scale is the smaller of
/// width / 1125 and height / 2000 pixels per unit, so a layout made for 1125 x 2000 always fits; a window
/// wider than 3:4 is pillarboxed, its canvases centred and no wider than 1500 units.
class UserInterface : public UiInput {
public:
    static constexpr glm::vec2 ReferenceSize{1125, 2000};
    static constexpr float WidestAspect = 3.0f / 4.0f;

    UserInterface();
    ~UserInterface() override = default;
    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    void SetScreenSize(glm::ivec2 pixels);
    glm::ivec2 ScreenSize() const { return _screen; }
    /// Pixels per reference unit.
    float Scale() const { return _scale; }
    /// The part of the window the canvases cover, in pixels.
    const Rect& CanvasArea() const { return _area; }
    /// The size of a screen canvas, in units: 1125 wide (up to 1500 on wide windows), 2000 or more high.
    glm::vec2 CanvasSize() const { return (_area.max - _area.min) / _scale; }
    glm::vec2 PixelsToUnits(glm::vec2 pixel) const { return (pixel - _area.min) / _scale; }
    glm::vec2 UnitsToPixels(glm::vec2 units) const { return units * _scale + _area.min; }

    /// Where the camera shows a world point, in pixels; nothing when it is behind the camera.
    using WorldToScreenFunction = std::function<std::optional<glm::vec2>(const glm::vec3&)>;
    void SetWorldToScreen(WorldToScreenFunction project) { _worldToScreen = std::move(project); }
    std::optional<glm::vec2> WorldToScreen(const glm::vec3& point) const;

    /// The layout pass of the step: sizes and places every widget of every enabled canvas.
    void Layout();
    /// Counts the layout passes; 0 before the first.
    std::uint64_t LayoutPass() const { return _pass; }
    /// Adds the widgets of every canvas to the flat layer, in draw order, then the immediate-mode layer.
    void Draw(DrawList& list) const;
    /// The topmost widget under a pixel that takes touches there, or null.
    Widget* HitTest(glm::vec2 pixel) const;

    // Fingers, in pixels of the window, as `Input` hands them on. `Press` answers whether a widget took the
    // finger: then the world behind it must not react.
    bool Press(int finger, glm::vec2 pixel) override;
    void Move(int finger, glm::vec2 pixel) override;
    void Release(int finger, glm::vec2 pixel) override;
    /// A finger ends without lifting, as when the game loses focus: nothing is clicked.
    void Cancel(int finger) override;
    /// Scrolls the list under the pixel; false when there is none.
    bool Wheel(glm::vec2 pixel, float notches) override;
    /// Typed text for the focused text input; "\b" deletes the last character and "\n" or "\r" submits.
    void Type(std::string_view text) override;
    bool IsOver(glm::vec2 pixel) const override { return HitTest(pixel) != nullptr; }

    void Focus(TextInput* input);
    TextInput* Focused() const;

    ImmediateGui& Immediate() { return _immediate; }

    // Canvases register themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct Finger {
        int id = -1;             // -1 when free
        bool immediate = false;  // taken by the immediate-mode layer
        bool dragging = false;
        Handle<Widget> press;
        Handle<Widget> drag;
        glm::vec2 pressPixel{0};
        glm::vec2 lastPixel{0};
    };
    Finger* FindFinger(int id);
    Pointer MakePointer(const Finger& finger, glm::vec2 pixel) const;
    void SortCanvases();

    glm::ivec2 _screen{1125, 2000};
    float _scale = 1;
    Rect _area;
    std::vector<Canvas*> _canvases;  // sorted by draw order once laid out
    std::uint64_t _enabled = 0;
    std::uint64_t _pass = 0;
    std::array<Finger, 5> _fingers;
    Handle<TextInput> _focused;
    WorldToScreenFunction _worldToScreen;
    ImmediateGui _immediate;
};
