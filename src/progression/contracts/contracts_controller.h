#pragma once

#include <vector>
#include "core/activation/activatable.h"

#include "core/ids/level_ids.h"
#include "data/balances/contract_balances.h"
#include "data/proxies/contract_view_info.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

class ContractsDataProxy;
class EffectsDataProxy;
class GameBalances;
class LevelsDataProxy;
class NewReputationDataProxy;
class RoomsDataProxy;
class TruckParkingsDataProxy;

/// Keeps a location's five offered contracts filled and regenerated, ends running contracts when their time
/// is up, and keeps the flag that some bought truck is free for a contract.
class ContractsController final : public ISceneActivatable {
public:
    static constexpr int PoolSize = 5;
    static constexpr int RegenerationMarketingLevel = 500;

    struct Dependencies {
        ContractsDataProxy& contracts;
        LevelsDataProxy& levels;
        EffectsDataProxy& effects;
        TruckParkingsDataProxy& trucks;
        RoomsDataProxy& rooms;
        const GameBalances& balances;
        NewReputationDataProxy& reputation;
    };

    explicit ContractsController(Dependencies dependencies) : _d(dependencies) {}

    int ActivationPriority() const override { return 1; }
    void Activate() override;
    /// Both a gain and a loss end the contracts whose time ran out during the pause and rebuild the timers
    /// from the clock.
    void OnApplicationFocus(bool hasFocus);
    void Dispose();

    /// Five ids in draw order; none repeats, and none is carried by a truck of the location.
    std::vector<ContractId> GenerateContractsPool() const;
    void CreateContractsListener();

private:
    void OnContractsChanged();

    Dependencies _d;
    GameLevelId _level = GameLevelId::Level1;
    std::vector<const Property<ContractViewInfo>*> _watched;  // the contracts of the trucks bought then
    std::vector<Subscription> _timers;                        // one per running client contract
    std::vector<ContractId> _running;                         // the contracts those timers end
    Subscriptions _contractsListener;                         // of the trucks bought when it was built
    Subscriptions _subscriptions;
};
