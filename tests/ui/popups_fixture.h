/*
 * Wires the game's data proxies to one empty game state and records what the screens ask of the
 * camera, the action listener and the ads. A test changes the state through the proxies or the
 * helpers here, lets a screen act, and reads the proxies and the recorded lists afterwards.
 */
#pragma once

// The run-wide data proxies over the shipped designer data, the economy's prices and an ad service whose
// ads are watched to the end at once, for the tests of the spending screens.

#include <optional>

#include "data/proxies/cameras_data_proxy.h"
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
#include "data/state/game_state_model.h"
#include "economy/upgrades/pipelines_content_provider.h"
#include "services/ads/rewarded_ads.h"
#include "support/shipped_data.h"

/// Ads that reward at once, or never when none is ready.
struct InstantAds final : IRewardedAds {
    bool ready = true;
    std::vector<AdsPlacement> shown;
    // The placement is noted even when no ad is ready; only the reward is then left out. The
    // callback runs inside this call, so a test can check the reward right after the tap.
    void ShowRewardedAds(std::function<void()> onRewarded, AdsPlacement placement) override {
        shown.push_back(placement);
        if (ready) onRewarded();
    }
};

struct PopupsData {
    GameBalances balances = ShippedBalances();
    GameStateModel state = GameStateModel::CreateEmptyGameStateModel(balances);
    SpritesAssets sprites;
    EffectsDataProxy effects;
    TutorialDataProxy tutorials{balances, sprites};
    WalletDataProxy wallet{balances};
    LoadersDataProxy loaders{balances};
    ConveyorsDataProxy conveyors{balances};
    TruckParkingsDataProxy trucks{balances};
    RoomsDataProxy rooms{balances};
    EnergyDataProxy energy{balances};
    PlayerLevelDataProxy playerLevel{balances};
    GameActionsListenerDataProxy actions;
    LevelsDataProxy levels;
    IncomeDataProxy income{balances};
    CamerasDataProxy cameras;
    InstantAds ads;
    // Built from proxies declared above it, so it has to stay below them.
    PipelinesContentProvider prices{{trucks, wallet, loaders, conveyors, rooms, levels, effects}};
    std::vector<FocusRequest> focusRequests;
    // The callback captures this, so the struct must stay where it was built. The list is declared
    // before its subscription and therefore also outlives it; the same goes for the performed
    // actions below.
    Subscription focusWatch =
        cameras.RequestFocus().Subscribe([this](const FocusRequest& r) { focusRequests.push_back(r); });
    std::vector<GameActionData> performed;
    Subscription actionsWatch =
        actions.ActionsPerformed().Subscribe([this](const GameActionData& a) { performed.push_back(a); });

    PopupsData() {
        // The listed proxies share one state, so a purchase made through one is seen by the
        // others. The two calls after the loop rely on that state being set.
        for (IDataProxy* proxy :
             std::initializer_list<IDataProxy*>{&effects, &tutorials, &wallet, &loaders, &conveyors, &trucks, &rooms,
                                                &energy, &playerLevel, &actions, &levels, &income})
            proxy->SetGameState(state);
        tutorials.FinishUnfinishedFirstTutorials();
        prices.Initialize();
    }
    void Give(CurrencyType currency, const BigAmount& amount) {
        wallet.Add(currency, amount, EarnSource::Ignore, WalletIncomeProcessType::Instant);
    }
    BigAmount Dollars() const { return wallet.DollarsBalance().Value(); }
    BigAmount Gold() const { return wallet.GoldBalance().Value(); }
    /// Energy enough for anything the tests buy.
    void PlentyOfEnergy(GameLevelId level = GameLevelId::Level1) {
        // Can also be called midway, after the energy has been used up, to make a refused upgrade
        // possible again.
        for (int room = 1; room <= 200; ++room) energy.UpgradeEnergyLimits(level, room);
    }
};
