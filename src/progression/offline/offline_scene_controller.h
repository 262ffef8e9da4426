#pragma once

#include "core/activation/activatable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/navigation/screen_navigation.h"

class CamerasDataProxy;
class OfflineGameController;

/// Opens the welcome-back popup half a second after a location scene activates, when income gathered away
/// is worth showing. Readiness is judged before the scene's own accrual, which activates after this.
class OfflineSceneController final : public ISceneActivatable {
public:
    static constexpr double PopupDelaySeconds = 0.5;

    /// `isAnyActiveTutorial` is the tutorials controller's flag.
    OfflineSceneController(const OfflineGameController& offline, CamerasDataProxy& cameras, IScreenNavigation& screens,
                           const Property<bool>& isAnyActiveTutorial)
        : _offline(offline), _cameras(cameras), _screens(screens), _isAnyActiveTutorial(isAnyActiveTutorial) {}

    int ActivationPriority() const override { return 2; }
    void Activate() override;

private:
    const OfflineGameController& _offline;
    CamerasDataProxy& _cameras;
    IScreenNavigation& _screens;
    const Property<bool>& _isAnyActiveTutorial;
    Subscription _popupDelay;  // ends with the scene
};
