#pragma once

#include <any>
#include <optional>

#include "data/proxies/game_flow_object_data_proxy.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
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
class ManagerPopupPresenter final : public ScreenPresenter {
public:
    explicit ManagerPopupPresenter(ManagerPopupServices services) : _s(services) {}

    const std::optional<ManagerPopupViewInfo>& Info() const { return _info; }
    void TryToPurchaseManager(bool useGold);

    void OnAwake() override;

private:
    void OnShowScreen(const std::any& extraData);
    void OnCloseClicked();
    ManagerPopupViewInfo CreateManagerViewInfo(const ObjectId& id) const;
    GameFlowObjectDataProxy& ObjectOf(GameLevelId level, const ObjectId& id) const;

    ManagerPopupServices _s;
    ManagerPopupView* _view = nullptr;
    std::optional<ManagerPopupViewInfo> _info;
    Subscriptions _subscriptions;
};
