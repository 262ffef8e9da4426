/*
 * Routes a popup's show, hide and lost-focus events to virtual hooks, and lets its close button
 * work when no tutorial is active.
 */
#include "ui/framework/screens/tutorial_screen_presenters.h"

#include "core/sound/sounds_manager.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"

ScreenWithTutorialPresenter::ScreenWithTutorialPresenter(TutorialDataProxy& tutorial, CamerasDataProxy& cameras)
    : _tutorialDataProxy(tutorial), _camerasDataProxy(cameras) {
    // Added before the subclass's own handlers, so they run first.
    _baseSubscriptions.Add(OnShowCallback.Subscribe([this](const std::any& extraData) {
        // The virtual call is made when the event fires, not during construction, so a subclass's
        // override is reached.
        OnShowScreen(extraData);
        Log::Info("Tutorial: CheckForTutorials");
    }));
    _baseSubscriptions.Add(OnHideCallback.Subscribe([this] { OnHideScreen(); }));
    _baseSubscriptions.Add(OnLostFocusCallback.Subscribe([this] { OnLostFocus(); }));
}

void ScreenWithTutorialPresenter::OnShowScreen(const std::any&) {
    SoundsManager::PlaySound(AudioKey::Popup, 1);
}

void ScreenWithTutorialPresenter::OnCloseClicked() {
    if (_tutorialDataProxy.HasActiveTutorial()) return;
    // The focus is cleared when there was no previous one to return to; the screen closes either
    // way.
    if (!_camerasDataProxy.CallPreviousFocus()) _camerasDataProxy.RequestClearFocus();
    CloseScreen();
}
