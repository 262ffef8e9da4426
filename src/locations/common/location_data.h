#pragma once

#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "economy/ports/factory_services.h"
#include "ui/framework/navigation/screen_navigation.h"

/// What a location scene takes from the run: the designer data, the player's data and the screens. All of it
/// outlives the scene.
struct LocationData {
    const GameBalances& balances;
    LevelsDataProxy& levels;
    WalletDataProxy& wallet;
    EffectsDataProxy& effects;
    NewReputationDataProxy& reputation;
    IncomeDataProxy& income;
    EnergyDataProxy& energy;
    MarketingDataProxy& marketing;
    ConveyorsDataProxy& conveyors;
    LoadersDataProxy& loaders;
    TruckParkingsDataProxy& trucks;
    RoomsDataProxy& rooms;
    CamerasDataProxy& cameras;
    ContractsDataProxy& contracts;
    TutorialDataProxy& tutorial;
    GameActionsListenerDataProxy& gameActions;
    IScreenNavigation& navigation;
    IFlyingItems& flyingItems;  // the interface's flying coins
    IToasts& toasts;            // floating texts over the world
};
