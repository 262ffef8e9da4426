#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

/// A button that clicks once on a short press, and when held clicks at half a second and then every tenth
/// of a second until it is released or stops being interactable. Counts scaled time. Its widget reports
/// the finger through `OnPointerDown` and `OnPointerUp`.
class HoldButton : public Component {
public:
    static constexpr double TimeToHold = 0.5;
    static constexpr double RepeatInterval = 0.1;

    const Subject<>& Clicked() const { return _clicked; }

    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetActive(bool active);

    void OnPointerDown();
    void OnPointerUp();
    void Update(double seconds) override;

private:
    enum class Phase { Idle, Holding, Repeating };

    Subject<> _clicked;
    Phase _phase = Phase::Idle;
    double _holdTime = 0;    // seconds held so far
    double _nextRepeat = 0;  // seconds until the next repeated click
    bool _interactable = true;
};
