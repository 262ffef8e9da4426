#include "core/utils/hold_button.h"

#include "engine/scene/node.h"

namespace {
// Steps of 1/60 s do not add up to exactly half a second or a tenth: forgive the rounding.
constexpr double Slack = 1e-9;
}  // namespace

void HoldButton::SetActive(bool active) {
    GetNode().SetActive(active);
}

void HoldButton::OnPointerDown() {
    _holdTime = 0;
    _phase = Phase::Holding;
}

void HoldButton::OnPointerUp() {
    // A release whose press this button did not take (it began elsewhere) clicks nothing.
    bool shortPress = _phase == Phase::Holding && _holdTime < TimeToHold - Slack;
    _phase = Phase::Idle;
    if (shortPress && _interactable) _clicked.Publish();
}

void HoldButton::Update(double seconds) {
    if (_phase == Phase::Holding) {
        if (_holdTime < TimeToHold - Slack) {
            _holdTime += seconds;
            return;
        }
        _phase = Phase::Repeating;
        _nextRepeat = 0;
    }
    if (_phase != Phase::Repeating) return;
    _nextRepeat -= seconds;
    if (_nextRepeat > Slack) return;
    if (!_interactable) {
        _phase = Phase::Idle;
        return;
    }
    _clicked.Publish();
    _nextRepeat += RepeatInterval;
}
