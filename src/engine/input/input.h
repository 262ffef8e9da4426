#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/input/finger.h"
#include "engine/input/input_event.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

/// A touch action in three phases: `started` when it begins, `performed` as its value changes and
/// `canceled` when it ends.
template <class T>
struct InputAction {
    Subject<T> started;
    Subject<T> performed;
    Subject<T> canceled;
};

/// Two fingers closing or spreading, or a wheel turned over the world.
struct Pinch {
    glm::vec2 centre{0};  // pixels
    float factor = 1;     // distance between the fingers now over that at the last step; above 1 spreads
    float spread = 0;     // change of that distance since the last step, in pixels
};

/// What the world hears of the fingers that no widget took. The primary finger is the one that came down
/// with no other world finger down; the secondary is the next one while it stays. Positions are in pixels.
struct TouchActions {
    /// Performed with the primary finger's movement since the last step, once it has left its slop.
    InputAction<glm::vec2> pan;
    /// Started as the primary finger comes down, canceled as it lifts.
    InputAction<glm::vec2> panPress;
    InputAction<glm::vec2> primaryPosition;
    InputAction<glm::vec2> secondaryPosition;
    /// Started and performed as the secondary finger comes down, canceled as it lifts.
    InputAction<glm::vec2> secondaryContact;
    /// Started with the secondary finger, performed as either finger moves, canceled as either lifts.
    /// The wheel over the world performs it alone.
    InputAction<Pinch> pinch;
    /// The primary finger lifted without leaving its slop, and no second finger joined it.
    Subject<glm::vec2> tapped;
};

/// The fingers on the screen and the order in which they are heard. The platform queues raw events at any
/// time; at the start of each step they are applied in order. A press is offered to the interface first,
/// against what the player saw drawn, and only a press that no widget took reaches the world.
class Input {
public:
    /// How far a finger may wander, in reference units, before it counts as moved.
    static constexpr float SlopUnits = 22;  // about 8 dp
    /// Pinch spread of one wheel notch, in reference units, and the zoom factor it stands for.
    static constexpr float WheelSpreadUnits = 60;
    static constexpr float WheelFactor = 1.1f;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void Queue(InputEvent event);
    /// Applies what was queued; the engine calls it first in every step.
    void ApplyQueued();
    /// Ends every finger as canceled, as when the game loses focus.
    void CancelAll();

    /// Pixels per reference unit, which the interface sets from the window's size.
    void SetPixelsPerUnit(float pixels) { _pixelsPerUnit = pixels > 0 ? pixels : 1; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// The interface that sees presses first; one at a time, until the token is dropped.
    Subscription SetUi(UiInput& ui);
    /// Whether a widget lies under a point in pixels.
    bool IsOverUi(glm::vec2 pixel) const;

    /// Every finger down, in order of pressing, and those that ended in this step.
    const std::vector<Finger>& Fingers() const { return _fingers; }
    const Finger* FindFinger(int id) const;
    const Finger* Primary() const { return _primary ? FindFinger(*_primary) : nullptr; }
    const Finger* Secondary() const { return _secondary ? FindFinger(*_secondary) : nullptr; }

    const TouchActions& Touch() const { return _touch; }

private:
    Finger* Find(int id);
    void Press(const InputEvent& event);
    void Move(const InputEvent& event);
    void Release(Finger& finger, FingerPhase phase);
    void Wheel(const InputEvent& event);
    void ReportMove(Finger& finger);
    void ReportPinch(bool started);

    std::vector<Finger> _fingers;
    std::vector<int> _unreported;  // fingers that moved in this step and were not yet reported
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _applying;
    UiInput* _ui = nullptr;
    std::optional<int> _primary;
    std::optional<int> _secondary;
    bool _primaryJoined = false;  // a second finger came down during the primary's press
    float _pinchDistance = 0;
    float _pixelsPerUnit = 1;
    TouchActions _touch;
};
