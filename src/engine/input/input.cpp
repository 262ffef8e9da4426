/*
 * Turns queued raw events into finger states and into the touch actions that the world hears.
 * `ApplyQueued` drops the fingers that ended in the last step, applies the queue in order, then
 * reports the movement that is still pending and the pinch after it. The press decides where a
 * finger belongs: one that the interface takes is sent to it alone, while another may become the
 * primary or secondary finger. `Release` ends a finger for a lift, a lost release and a loss of
 * focus alike.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

void Input::Queue(InputEvent event) {
    _queue.push_back(std::move(event));
}

Subscription Input::SetUi(UiInput& ui) {
    _ui = &ui;
    return Subscription([this, target = &ui] {
        // Clears the pointer only if it still names this interface, so dropping an old token
        // leaves a newer interface in place.
        if (_ui == target) _ui = nullptr;
    });
}

bool Input::IsOverUi(glm::vec2 pixel) const {
    return _ui && _ui->IsOver(pixel);
}

const Finger* Input::FindFinger(int id) const {
    const auto found = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == id; });
    return found == _fingers.end() ? nullptr : &*found;
}

Finger* Input::Find(int id) {
    return const_cast<Finger*>(FindFinger(id));
}

void Input::ApplyQueued() {
    // A finger that ended stays listed for the rest of its step, so components can still see its
    // last phase; it goes here, one step later.
    std::erase_if(_fingers, [](const Finger& finger) { return !finger.IsDown(); });
    for (Finger& finger : _fingers) {
        finger.previous = finger.position;
        finger.phase = FingerPhase::Stationary;
    }
    // Handlers may queue more (a test driver, say): that waits for the next step.
    _applying.swap(_queue);
    // `_applying` was cleared last time, so the swap left `_queue` empty, and a handler that
    // queues events does not disturb this loop.
    for (const InputEvent& event : _applying) {
        switch (event.type) {
            case InputEvent::Type::FingerDown: Press(event); break;
            case InputEvent::Type::FingerMove: Move(event); break;
            case InputEvent::Type::FingerUp:
                if (Finger* finger = Find(event.finger); finger && finger->IsDown()) {
                    finger->position = event.position;
                    Release(*finger, FingerPhase::Ended);
                }
                break;
            case InputEvent::Type::Wheel: Wheel(event); break;
            case InputEvent::Type::Text:
                if (_ui) _ui->Type(event.text);
                break;
        }
    }
    _applying.clear();
    // Movement is heard once a step, as the finger stands at its end.
    bool pinchMoved = false;
    for (std::size_t i = 0; i < _unreported.size(); ++i) {
        const int id = _unreported[i];
        if (Finger* finger = Find(id); finger && finger->IsDown()) {
            ReportMove(*finger);
            pinchMoved |= !finger->overUi && (id == _primary || id == _secondary);
        }
    }
    _unreported.clear();
    // Two fingers moving in one step give a single pinch report, measured from where both now
    // stand.
    if (pinchMoved && Primary() && Secondary()) ReportPinch(false);
}

void Input::CancelAll() {
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        if (_fingers[i].IsDown()) Release(_fingers[i], FingerPhase::Canceled);
    }
    _unreported.clear();
}

void Input::Press(const InputEvent& event) {
    // A press of a finger that is still down means its release was lost: end that one first.
    if (Finger* stale = Find(event.finger); stale && stale->IsDown()) Release(*stale, FingerPhase::Canceled);
    // Also drops a finger with this id that was lifted earlier in the same step, so ids stay
    // unique in the list.
    std::erase_if(_fingers, [&](const Finger& finger) { return finger.id == event.finger; });

    Finger finger{.id = event.finger, .start = event.position, .position = event.position, .previous = event.position};
    finger.overUi = _ui && _ui->Press(finger.id, finger.position);
    _fingers.push_back(finger);
    if (finger.overUi) return;

    if (!_primary) {
        _primary = finger.id;
        _primaryJoined = false;
        _touch.panPress.started.Publish(finger.position);
        _touch.primaryPosition.started.Publish(finger.position);
    } else if (!_secondary) {
        _secondary = finger.id;
        // Stays set after the second finger lifts, so ending a pinch with the first does not count
        // as a tap.
        _primaryJoined = true;
        _touch.secondaryContact.started.Publish(finger.position);
        _touch.secondaryContact.performed.Publish(finger.position);
        _touch.secondaryPosition.started.Publish(finger.position);
        ReportPinch(true);
    }
}

void Input::Move(const InputEvent& event) {
    Finger* finger = Find(event.finger);
    if (!finger || !finger->IsDown()) return;  // a mouse moving with no button held: there is no hover
    finger->position = event.position;
    // Measured from the start, not from the last position: at 2 pixels per unit the finger must
    // get more than 44 pixels away, and coming back does not clear the flag.
    if (!finger->moved && glm::distance(finger->start, finger->position) > SlopUnits * _pixelsPerUnit) {
        finger->moved = true;
    }
    finger->phase = FingerPhase::Moved;
    if (std::find(_unreported.begin(), _unreported.end(), finger->id) == _unreported.end()) {
        _unreported.push_back(finger->id);
    }
}

void Input::ReportMove(Finger& finger) {
    const Finger seen = finger;  // handlers may change the finger list
    if (seen.overUi) {
        if (_ui) _ui->Move(seen.id, seen.position);
        return;
    }
    if (seen.id == _primary) {
        _touch.primaryPosition.performed.Publish(seen.position);
        if (seen.moved) _touch.pan.performed.Publish(seen.Delta());
    } else if (seen.id == _secondary) {
        _touch.secondaryPosition.performed.Publish(seen.position);
    }
}

void Input::Release(Finger& finger, FingerPhase phase) {
    // A move applied in this step but not yet reported is heard before the end, so handlers get
    // the last movement ahead of the cancel.
    if (std::erase(_unreported, finger.id) > 0) ReportMove(finger);
    Finger* current = Find(finger.id);  // reporting may have changed the list
    if (!current) return;
    current->phase = phase;
    const Finger seen = *current;
    if (seen.overUi) {
        if (!_ui) return;
        if (phase == FingerPhase::Ended) {
            _ui->Release(seen.id, seen.position);
        } else {
            _ui->Cancel(seen.id);
        }
        return;
    }
    const bool pinching = _primary && _secondary;
    if (seen.id == _primary) {
        _primary.reset();
        if (pinching) _touch.pinch.canceled.Publish(Pinch{});
        _touch.primaryPosition.canceled.Publish(seen.position);
        _touch.panPress.canceled.Publish(seen.position);
        if (phase == FingerPhase::Ended && !seen.moved && !_primaryJoined) _touch.tapped.Publish(seen.position);
    } else if (seen.id == _secondary) {
        _secondary.reset();
        if (pinching) _touch.pinch.canceled.Publish(Pinch{});
        _touch.secondaryContact.canceled.Publish(seen.position);
        _touch.secondaryPosition.canceled.Publish(seen.position);
    }
}

void Input::Wheel(const InputEvent& event) {
    if (_ui && _ui->Wheel(event.position, event.wheel)) return;
    // Two notches give a factor of 1.1 squared, 1.21, and at 1 pixel per unit a spread of 120
    // pixels. Turning the other way gives a factor below 1 and a negative spread.
    _touch.pinch.performed.Publish(Pinch{
        .centre = event.position,
        .factor = std::pow(WheelFactor, event.wheel),
        .spread = event.wheel * WheelSpreadUnits * _pixelsPerUnit,
    });
}

void Input::ReportPinch(bool started) {
    const Finger* primary = Primary();
    const Finger* secondary = Secondary();
    if (!primary || !secondary) return;
    const float distance = glm::distance(primary->position, secondary->position);
    Pinch pinch{.centre = (primary->position + secondary->position) * 0.5f};
    if (started) {
        _pinchDistance = distance;
        _touch.pinch.started.Publish(pinch);
        return;
    }
    // Fingers 100 pixels apart that reach 120 give a factor of 1.2 and a spread of 20. If they
    // last stood on the same point, the factor is 1, which avoids dividing by zero.
    pinch.factor = _pinchDistance > 0 ? distance / _pinchDistance : 1;
    pinch.spread = distance - _pinchDistance;
    _pinchDistance = distance;
    _touch.pinch.performed.Publish(pinch);
}
