/*
 * Checks readiness once at activation, clears the camera focus and opens the popup after a short
 * delay.
 */
#include "progression/offline/offline_scene_controller.h"

#include "data/proxies/cameras_data_proxy.h"
#include "engine/time/time.h"
#include "progression/offline/offline_game_controller.h"

void OfflineSceneController::Activate() {
    if (!_offline.ReadyToShowWelcomeBack()) return;
    _cameras.RequestClearFocus();
    _popupDelay = Time::After(PopupDelaySeconds, [this] {
        // Asked again because a tutorial may have started during the delay.
        if (_isAnyActiveTutorial.Value()) return;
        _screens.ExecuteNavigationCommand(
            NavigationCommand().CloseNonRootScreens().ShowNextScreen(ScreenName::WelcomeBackPopup).WithExtraData(true));
    });
}
