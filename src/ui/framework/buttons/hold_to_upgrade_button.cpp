/*
 * Replaces the plain click with a press, a hold and a release. An accepted press starts the `Hold`
 * routine, which publishes `ButtonClicked` by itself once the hold is long enough; a shorter press
 * leaves the click to the lift, through `_tapOnLift`. The base class still runs the owner's action
 * from `ButtonClicked`, so owners bind it as on any styled button.
 */
#include "ui/framework/buttons/hold_to_upgrade_button.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"

void HoldToUpgradeButton::OnButtonAwake() {
    Button& button = GetButton();
    _subscriptions.Add(button.Pressed.Subscribe([this] { OnPointerEnter(); }));
    _subscriptions.Add(button.Exited.Subscribe([this] { _slid = true; }));
    _subscriptions.Add(button.Released.Subscribe([this] { OnPointerExit(); }));
    // The button clicks right after its release when the finger lifted over it.
    _subscriptions.Add(button.Clicked.Subscribe([this] {
        // The flag is used up here, so one short tap gives one click, and the lift after a long
        // hold, which has already clicked, gives none.
        if (!std::exchange(_tapOnLift, false)) return;
        ButtonClicked.Publish();
    }));
}

void HoldToUpgradeButton::OnPointerEnter() {
    _tapOnLift = false;
    if (_holding || !GetButton().interactable) return;
    // A refused press still sounds, but starts no hold, so its release finds `_holding` false and
    // ends there.
    PlaySoundByState();
    if (!IsInteractable()) return;
    _holdTime = 0;
    _iterations = 0;
    _slid = false;
    _holding = true;
    _holdRoutine = Hold();
}

void HoldToUpgradeButton::OnPointerExit() {
    if (!GetButton().interactable) return;
    if (!_holding) return;  // a refused press ends as it began: with nothing
    // This reads the time and the slide of the hold that is ending, before the button's click
    // arrives.
    _tapOnLift = _holdTime < HoldToPerformClickRequired && !_slid;
    HoldEnded.Publish();
    DiscardHold();
}

void HoldToUpgradeButton::DiscardHold() {
    _holdRoutine.Stop();
    _holding = false;
}

Routine HoldToUpgradeButton::Hold() {
    while (_holdTime < HoldToPerformClickRequired) {
        co_await Routine::NextStep();
        _holdTime += Engine::Current().DeltaTime();
    }
    ButtonClicked.Publish();
    while (_holdTime < HoldToMoveTime) {
        co_await Routine::NextStep();
        _holdTime += Engine::Current().DeltaTime();
    }
    HoldStarted.Publish();
    while (IsInteractable()) {
        // The waits run 0.225, 0.21, 0.195 and so on; after 14 repeats the formula gives 0.015 and
        // `MinDelay` holds it at 0.02.
        co_await Routine::Seconds(std::max(StartDelay - SpeedingUp * _iterations, MinDelay));
        // The state may have changed during the wait, for example through the owner's answer to
        // the last click, so it is checked again before clicking.
        if (!IsInteractable()) break;
        ButtonClicked.Publish();
        PlaySound(AudioKey::ButtonHoldToUpgrade);
        ++_iterations;
    }
}
