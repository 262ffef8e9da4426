/*
 * Ties a button to the tutorial: registers it the frame after it is enabled, lets the current step
 * decide whether it can be pressed, and reports presses a frame later. Disabling undoes the
 * registration and the gating.
 */
#include "ui/framework/tutorial/tutorial_target_view.h"

#include "data/proxies/tutorial_data_proxy.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "ui/framework/buttons/enchanted_button.h"

void TutorialTargetView::OnAwake() {
    _enchantedButton = GetNode().Get<EnchantedButton>();
    _button = GetNode().Get<Button>();
    // A styled button reports through ButtonClicked instead, so one press is not counted twice.
    // This subscription is made once and outlasts disabling.
    if (_button && !_enchantedButton) {
        _plainClicks = _button->Clicked.Subscribe([this] { TryTrackAction(); });
    }
}

void TutorialTargetView::OnEnable() {
    _stepsListener = Subscription();
    _addingTimer = Engine::Current().NextFrameActions().Add([this] {
        // After the button's own action, and only for presses the styled button let through.
        if (_enchantedButton) _richClicks = _enchantedButton->ButtonClicked.Subscribe([this] { TryTrackAction(); });
        _tutorial.RegisterTargetView(this);
        if (_button) {
            _stepsListener = _tutorial.CurrentStep().Subscribe([this](const TutorialStepSo*) {
                _button->interactable =
                    _tutorial.IsUiAccessibleByStep(TargetId, Data) || TargetId == UiTargetId::SignContractButton;
            });
        }
    });
}

void TutorialTargetView::OnDisable() {
    _richClicks = Subscription();
    // Unlocks the button, so a step's lock does not remain on it after the view leaves the
    // tutorial's control.
    if (_button) _button->interactable = true;
    _addingTimer = Subscription();
    _stepsListener = Subscription();
    _tutorial.UnregisterTargetView(this);
}

void TutorialTargetView::TryTrackAction() {
    if (!_tutorial.HasActiveTutorial()) return;
    // OnDisable leaves _tracking alone, so a press that hides its own button can still be reported
    // on the next frame.
    _tracking = Engine::Current().NextFrameActions().Add(
        [this] { _tutorial.TrackInteraction(TutorialAction::ClickUi, TargetId); });
}
