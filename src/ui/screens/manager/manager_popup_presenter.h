#pragma once

#include <any>
#include <optional>

#include "data/proxies/game_flow_object_data_proxy.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/tutorial_screen_presenters.h"
#include "ui/screens/manager/manager_popup_view.h"

class CamerasDataProxy;
class ConveyorsDataProxy;
class GameActionsListenerDataProxy;
class GameBalances;
class LevelsDataProxy;
class LoadersDataProxy;
class PlayerLevelDataProxy;
class TruckParkingsDataProxy;
class TutorialDataProxy;
class WalletDataProxy;

struct ManagerPopupServices {
    WalletDataProxy& wallet;
    CamerasDataProxy& cameras;
    TruckParkingsDataProxy& trucks;
    LoadersDataProxy& loaders;
    ConveyorsDataProxy& conveyors;
    LevelsDataProxy& levels;
    const GameBalances& balances;
    GameActionsListenerDataProxy& actions;
    PlayerLevelDataProxy& playerLevel;
    TutorialDataProxy& tutorial;
};

/// Hires the manager of the conveyor, loader or truck whose id the popup is shown with, for dollars or gold
/// bars, and closes. An object not bought, or already managed, has no manager to hire.
class ManagerPopupPresenter final : public BaseScreenPresenter<ManagerPopupView> {
public:
    explicit ManagerPopupPresenter(ManagerPopupServices services)
        : BaseScreenPresenter(services.tutorial, services.cameras), _s(services) {}

    const std::optional<ManagerPopupViewInfo>& Info() const { return _info; }
    void TryToPurchaseManager(bool useGold);

private:
    void OnPresenterAwake() override;
    void OnShowScreen(const std::any& extraData) override;
    ManagerPopupViewInfo CreateManagerViewInfo(const ObjectId& id) const;
    GameFlowObjectDataProxy& ObjectOf(GameLevelId level, const ObjectId& id) const;

    ManagerPopupServices _s;
    std::optional<ManagerPopupViewInfo> _info;
    Subscriptions _subscriptions;
};
