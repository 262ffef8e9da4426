#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/constants/constants.h"
#include "data/balances/game_balances.h"
#include "data/proxies/contract_view_info.h"
#include "data/state/data_proxy.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

/// The contracts each truck carries and the pool offered on each location. A client contract rides on one
/// truck of a location at most.
class ContractsDataProxy : public IDataProxy {
public:
    explicit ContractsDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override;

    /// The location's trucks and their contracts, in truck order.
    std::vector<std::pair<TruckId, const Property<ContractViewInfo>*>> GetLevelContracts(GameLevelId level) const;
    const Property<ContractViewInfo>& GetActiveTruckContract(GameLevelId level, TruckId truck) const {
        return *_activeContracts.at(level).at(truck);
    }
    /// Every truck's contract over all locations, regular ones included.
    std::vector<ContractViewInfo> GetActiveContracts() const;
    const ObservableList<ContractId>& GetContractsPool(GameLevelId level) const { return *_pools.at(level); }
    void SetContractsPool(GameLevelId level, const std::vector<ContractId>& ids);
    void RequestLevelPoolRefresh() { _refreshContractsPool.Publish(true); }
    const Subject<bool>& RefreshContractsPool() const { return _refreshContractsPool; }

    /// A new contract of that id on no truck yet, running from now.
    ContractViewInfo CreateContractViewInfo(GameLevelId level, ContractId id, bool isTutorial) const;
    void StartContract(GameLevelId level, TruckId truck, const ContractViewInfo& info);
    void TryToRenewContract(GameLevelId level, TruckId truck);
    /// Ends the contract at once; an id no truck carries changes nothing.
    void FinishContract(GameLevelId level, ContractId id);
    bool CheckIsContractSigned(GameLevelId level, ContractId id) const;
    std::optional<TruckId> GetTruckByContract(GameLevelId level, ContractId id) const;

    Property<bool> HasAvailableContracts{false};

private:
    const GameBalances& _gameBalances;
    std::map<GameLevelId, std::map<TruckId, std::unique_ptr<Property<ContractViewInfo>>>> _activeContracts;
    std::map<GameLevelId, std::unique_ptr<ObservableList<ContractId>>> _pools;
    Subject<bool> _refreshContractsPool;
    Subscriptions _subscriptions;
};
