/*
 * Gives economy tests a complete set of proxies over one game state and the shipped balances.
 * Constructing it wires everything but does not start the economy: a test first prepares its
 * purchases, then calls Activate, so it can choose what the economy finds at its start.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/balances/game_balances.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "economy/operations/economy_operations_manager.h"
#include "engine/engine.h"

/// A player's data on real proxies over the shipped designer data, and an activated economy.
struct EconomyFixture {
    // A fixed start keeps contract and effect times the same on each run.
    static constexpr std::int64_t Start = 1'700'000'000;
    Engine engine{{.seed = 1, .virtualClockStart = Start, .log = [](LogLevel, std::string_view) {}}};
    // Declared ahead of the proxies because members initialise in declaration order and their
    // initialisers use it.
    const GameBalances& balances;
    GameStateModel state;
    LevelsDataProxy levels;
    WalletDataProxy wallet{balances};
    EffectsDataProxy effects;
    NewReputationDataProxy reputation{balances};
    IncomeDataProxy income{balances};
    MarketingDataProxy marketing{balances};
    ConveyorsDataProxy conveyors{balances};
    LoadersDataProxy loaders{balances};
    TruckParkingsDataProxy trucks{balances};
    RoomsDataProxy rooms{balances};
    ContractsDataProxy contracts{balances};
    // Comes after the proxies it is given, so it is built last.
    EconomyOperationsManager economy{{levels, rooms, marketing, income, reputation, wallet, loaders, effects, trucks,
                                      contracts, conveyors, balances}};

    EconomyFixture();
    // Runs before any member is destroyed, so the economy lets go while its proxies still exist.
    ~EconomyFixture() { economy.Dispose(); }
    /// Puts a client contract on a truck, running from now.
    void Sign(GameLevelId level, TruckId truck, ContractId id) {
        contracts.StartContract(level, truck, contracts.CreateContractViewInfo(level, id, false));
    }
    TruckParkingDataProxy& Truck(GameLevelId level, TruckId id) { return trucks.GetObjectDataProxy(level, id); }
};
