#pragma once

#include <glm/glm.hpp>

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

/// The user interface's side of input. Widgets are offered every press before the world.
class UiInput {
public:
    virtual ~UiInput() = default;
    /// Whether a widget takes a finger that comes down where it is. One that does gets the rest of it.
    virtual bool TakePress(const Finger& finger) = 0;
    /// A taken finger moved, once a step at most.
    virtual void MoveTaken(const Finger& /*finger*/) {}
    /// A taken finger lifted (phase `Ended`) or was canceled, as when the game loses focus.
    virtual void ReleaseTaken(const Finger& /*finger*/) {}
    /// Whether any widget that takes touches lies under a point in pixels.
    virtual bool IsOver(glm::vec2 pixel) const = 0;
    /// Scrolls a list under a point by wheel notches (positive away from the user). False when there is no
    /// list there, and the wheel then zooms the world.
    virtual bool Scroll(glm::vec2 /*pixel*/, float /*notches*/) { return false; }
};
