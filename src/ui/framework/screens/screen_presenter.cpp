/*
 * Carries a screen through activation, transitions, focus and hiding, and reports each stage
 * through its events. A show ends in `GotFocus`, which makes the screen visible and restores its
 * draw order. A hide animation only hands control back, and its callback does the deactivation.
 * The parts on the screen's node are looked up on first use and then cached.
 */
#include "ui/framework/screens/screen_presenter.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visibility_group.h"

namespace {
template <class T>
T& Require(Node& node, T*& cache) {
    // `cache` refers to the caller's own field, so the lookup is repeated only until it succeeds.
    if (!cache) cache = node.Get<T>();
    if (!cache) throw std::logic_error("A screen's root lacks a part: " + node.Name());
    return *cache;
}
}  // namespace

VisibilityGroup& ScreenView::CanvasGroup() {
    return Require(GetNode(), _canvasGroup);
}

void UILayerConfigurator::OnAwake() {
    _nowLayerNum = DefaultOrder();
    // Asks the node first because `GetCanvas` throws when there is no canvas.
    if (GetNode().Get<Canvas>()) BackToDefaultOrder();
}

int UILayerConfigurator::AppliedOrder() const {
    // Reads the cached canvas only, so the default order is reported until something has called
    // `GetCanvas`.
    return _canvas ? _canvas->sortOrder : DefaultOrder();
}

Canvas& UILayerConfigurator::GetCanvas() {
    return Require(GetNode(), _canvas);
}

void UILayerConfigurator::SetOrder(int order) {
    GetCanvas().sortOrder = order;
}

ScreenView& ScreenPresenter::GetScreenView() {
    return Require(GetNode(), _screenView);
}

UILayerConfigurator& ScreenPresenter::GetUILayerConfigurator() {
    return Require(GetNode(), _uiLayerConfigurator);
}

void ScreenPresenter::SetScreenVisible(bool visible) {
    CanvasGroup().SetVisible(visible);
}

void ScreenPresenter::ActivateScreen() {
    Log::Info("ScreenActivate: {}", GetNode().Name());
    GetNode().SetActive(true);
    OnScreenActivated.Publish();
}

void ScreenPresenter::DeactivateScreen() {
    Log::Info("ScreenDeactivate: {}", GetNode().Name());
    SetScreenVisible(false);
    GetNode().SetActive(false);
    LostFocus();
}

void ScreenPresenter::GotFocus() {
    // Makes repeated calls silent, but they also leave the draw order as it is.
    if (_isFocused) return;
    _isFocused = true;
    SetScreenVisible(true);
    GetUILayerConfigurator().BackToDefaultOrder();
    Log::Info("ScreenGotFocus: {}", GetNode().Name());
    OnGotFocusCallback.Publish();
}

void ScreenPresenter::LostFocus() {
    if (!_isFocused) return;
    _isFocused = false;
    // Only input is switched off; the screen stays visible beneath the one that covers it.
    CanvasGroup().interactable = false;
    CanvasGroup().blocksTouches = false;
    Log::Info("ScreenLostFocus: {}", GetNode().Name());
    OnLostFocusCallback.Publish();
}

void ScreenPresenter::PerformShowAnimationWhenReady(std::function<void()> callback) {
    ActivateScreen();
    GetUILayerConfigurator().SetShowAnimatingOrder();
    // A screen reopened while still hiding would otherwise have two transitions running on it.
    if (_hideTransition) _hideTransition->KillAnim();
    CanvasGroup().blocksTouches = true;
    // Without a show transition neither focus nor the callback follows, so callers check for one
    // first, as `Show` does.
    if (!_showTransition) return;
    _showTransition->PerformAnimation([this, callback = std::move(callback)] {
        GotFocus();
        if (callback) callback();
    });
}

void ScreenPresenter::ShowOnPosition(const std::any& extraData) {
    ActivateScreen();
    if (_showTransition) _showTransition->KillAnim();
    // Handlers receive the data before `GotFocus` makes the screen visible.
    OnShowCallback.Publish(extraData);
    GotFocus();
}

void ScreenPresenter::PerformHideAnimation(std::function<void()> callback) {
    if (_showTransition) _showTransition->KillAnim();
    GetUILayerConfigurator().SetHideAnimatingOrder();
    // The callback is dropped when there is no hide transition; `Close` checks for one before
    // calling.
    if (_hideTransition) _hideTransition->PerformAnimation(std::move(callback));
}

void ScreenPresenter::CloseScreen() {
    // The action is set when the navigation system registers the screen. Until then this does
    // nothing.
    if (_onCloseAction) _onCloseAction();
}

void ScreenPresenter::MoveToInitialPosition() {
    OnHideCallback.Publish();
    DeactivateScreen();
}

void ScreenPresenter::UseFadeTransitions(double showSeconds, double hideSeconds) {
    SetTransitions(std::make_unique<AlphaTransition>(CanvasGroup(), 0.0f, 1.0f, showSeconds),
                   std::make_unique<AlphaTransition>(CanvasGroup(), 1.0f, 0.0f, hideSeconds));
}
