#pragma once

#include "engine/routine/routine.h"
#include "ui/framework/buttons/enchanted_button.h"

/// An upgrade button that repeats its click while held: the first click at 0.4 s, then faster and faster
/// repeats down to one every 0.02 s. A short tap that does not slide clicks once. Only a press the button
/// accepted can click, so a refused press on an `Inactive` button never charges anything at its release.
class HoldToUpgradeButton final : public EnchantedButton {
public:
    static constexpr double HoldToPerformClickRequired = 0.4;
    static constexpr double HoldToMoveTime = 0.5;
    static constexpr double StartDelay = 0.225;
    static constexpr double MinDelay = 0.02;
    static constexpr double SpeedingUp = 0.015;

    using EnchantedButton::EnchantedButton;

    Subject<> HoldStarted;
    Subject<> HoldEnded;

    ButtonState State() const { return CurrentButtonState().value_or(ButtonState::Inactive); }
    bool IsHolding() const { return _holding; }
    void DiscardHold();
    /// The game lost focus: the repeats stop, but the hold lasts until the finger lifts.
    void Suspend() { _holdRoutine.Stop(); }

    void OnPointerEnter();
    void OnPointerExit();

protected:
    void OnButtonAwake() override;

private:
    Routine Hold();

    double _holdTime = 0;
    int _iterations = 0;
    bool _holding = false;    // a hold is in progress, from an accepted press to the release
    bool _slid = false;       // the finger left the button since the press
    bool _tapOnLift = false;  // the release was a short, still tap; the lift over the button clicks
    Routine _holdRoutine;
    Subscriptions _subscriptions;
};
