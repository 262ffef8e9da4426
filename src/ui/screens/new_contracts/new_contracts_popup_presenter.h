#pragma once

#include <optional>

#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/balances/contract_balances.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/event_popup/event_screens.h"

class ContractsDataProxy;
class GameActionsListenerDataProxy;
class LevelsDataProxy;
class NewContractsPopupView;
class TruckParkingsDataProxy;
struct SpritesAssets;

/// What the offers popup reads and changes.
struct NewContractsServices {
    TruckParkingsDataProxy& truckParkings;
    LevelsDataProxy& levels;
    ContractsDataProxy& contracts;
    const SpritesAssets& sprites;
    CamerasDataProxy& cameras;
    GameActionsListenerDataProxy& gameActions;
    TutorialDataProxy& tutorial;
    ShowRewardedAd showRewardedAd;
};

/// Five offered contracts for one truck, best bonus first; the first ones of the location's pool are open,
/// the others wait for more trucks. An ad replaces the pool. A tutorial offers its one contract instead.
class NewContractsPopupPresenter final : public ScreenPresenter {
public:
    static constexpr int OfferedContracts = 5;
    static constexpr int OpenBeyondTrucks = 2;  // open offers = bought trucks + this

    explicit NewContractsPopupPresenter(NewContractsServices& services) : _services(services) {}

    void OnAwake() override;
    void OnRefreshClicked();

private:
    void OnShowScreen(const std::any& data);
    void BuildCards();
    void Sign(GameLevelId level, ContractId id, bool tutorial);
    void OnCloseClicked();

    NewContractsServices& _services;
    NewContractsPopupView* _view = nullptr;
    TruckId _truck = TruckId::Truck1;
    Subscriptions _subscriptions;
};
