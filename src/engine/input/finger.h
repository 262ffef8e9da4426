#pragma once

#include <glm/glm.hpp>

#include <string_view>

enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, or the mouse while a button is held. Positions are in pixels of the window,
/// origin at the bottom left.
struct Finger {
    int id = 0;
    glm::vec2 start{0};     // where it came down
    glm::vec2 position{0};  // now
    glm::vec2 previous{0};  // at the end of the last step's input
    FingerPhase phase = FingerPhase::Began;
    /// It has left the slop around its start, so it is a drag rather than a tap. It stays set.
    bool moved = false;
    /// A widget took the press: the rest of it goes to the interface and the world never hears of it.
    bool overUi = false;

    glm::vec2 Delta() const { return position - previous; }
    bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Canceled; }
};

/// The user interface's side of input, in pixels of the window. Widgets are offered every press before
/// the world; the rest of a taken finger goes to them alone.
class UiInput {
public:
    virtual ~UiInput() = default;
    /// Whether a widget takes a finger that comes down here.
    virtual bool Press(int finger, glm::vec2 pixel) = 0;
    /// A taken finger moved, once a step at most.
    virtual void Move(int finger, glm::vec2 pixel) = 0;
    virtual void Release(int finger, glm::vec2 pixel) = 0;
    /// A taken finger ends without a release, as when the game loses focus: nothing may be clicked.
    virtual void Cancel(int finger) = 0;
    /// Scrolls the list under a pixel by wheel notches (positive away from the user); false when there is
    /// none, and the wheel then zooms the world.
    virtual bool Wheel(glm::vec2 pixel, float notches) = 0;
    /// Typed text, UTF-8, for the focused text input.
    virtual void Type(std::string_view text) = 0;
    /// Whether a widget that takes touches lies under a pixel.
    virtual bool IsOver(glm::vec2 pixel) const = 0;
};
