/*
 * Holds one observable contract view per truck and one observable id pool per location, both
 * loaded from the saved state and written back to it by subscriptions. SetGameState must run
 * first, because the lookups by location use at() and throw for a key it has not created.
 * Starting, renewing and finishing a contract all replace the truck's view, and that change is
 * what saves it.
 */
#include "data/proxies/contracts_data_proxy.h"

#include "engine/log/log.h"
#include "engine/time/time.h"

double ContractViewInfo::GetRemainSeconds() const {
    return IsRegular() ? 0 : static_cast<double>(FinishTime) - Time::UtcNow();
}

void ContractsDataProxy::SetGameState(GameStateModel& state) {
    for (auto level : EnumValues<GameLevelId>()) {
        auto& model = state.contracts[level];
        auto& pool = _pools[level];
        pool = std::make_unique<ObservableList<ContractId>>();
        // The saved ids go in before the handlers are attached; otherwise an Add would overwrite
        // availablePool while this loop walks it.
        for (auto id : model.availablePool) pool->Add(id);
        auto writePool = [&model, list = pool.get()](std::size_t, ContractId) { model.availablePool = list->Items(); };
        _subscriptions += pool->Added().Subscribe(writePool);
        _subscriptions += pool->Removed().Subscribe(writePool);
        for (auto truck : EnumValues<TruckId>()) {
            // A truck absent from the save gets a default-constructed model, while a saved one is
            // left as it is.
            auto [saved, added] = model.activeContracts.try_emplace(truck);
            auto& property = _activeContracts[level][truck];
            property = std::make_unique<Property<ContractViewInfo>>(
                ContractViewInfo(saved->second, _gameBalances.GetContractData(level, saved->second.contractId)));
            _subscriptions += property->SubscribeChanges(
                [&model, truck](const ContractViewInfo& info) { model.activeContracts[truck] = info.Model; });
        }
    }
}

std::vector<std::pair<TruckId, const Property<ContractViewInfo>*>> ContractsDataProxy::GetLevelContracts(
    GameLevelId level) const {
    std::vector<std::pair<TruckId, const Property<ContractViewInfo>*>> contracts;
    for (const auto& [truck, property] : _activeContracts.at(level)) contracts.emplace_back(truck, property.get());
    return contracts;
}

std::vector<ContractViewInfo> ContractsDataProxy::GetActiveContracts() const {
    std::vector<ContractViewInfo> all;
    for (const auto& [level, trucks] : _activeContracts)
        for (const auto& [truck, property] : trucks) all.push_back(property->Value());
    return all;
}

void ContractsDataProxy::SetContractsPool(GameLevelId level, const std::vector<ContractId>& ids) {
    auto& pool = *_pools.at(level);
    pool.Clear();
    for (auto id : ids) pool.Add(id);
}

ContractViewInfo ContractsDataProxy::CreateContractViewInfo(GameLevelId level, ContractId id, bool isTutorial) const {
    const auto& balance = _gameBalances.GetContractData(level, id);
    auto now = Time::UtcNow();
    // With now at 1000 and a duration of 600 the contract finishes at 1600.
    ContractModel model{id, now, now + (isTutorial ? Constants::TutorialContractDuration : balance.Duration())};
    return {model, balance};
}

void ContractsDataProxy::StartContract(GameLevelId level, TruckId truck, const ContractViewInfo& info) {
    _activeContracts.at(level).at(truck)->Set(info);
}

// Restarts the same contract id from now with its normal duration; time left on the old run is not
// carried over.
void ContractsDataProxy::TryToRenewContract(GameLevelId level, TruckId truck) {
    auto id = GetActiveTruckContract(level, truck).Value().GetContractId();
    StartContract(level, truck, CreateContractViewInfo(level, id, false));
}

void ContractsDataProxy::FinishContract(GameLevelId level, ContractId id) {
    auto truck = GetTruckByContract(level, id);
    if (!truck) {
        Log::Warning("Truck with contract not found");
        return;
    }
    HasAvailableContracts.Set(true);
    auto& property = *_activeContracts.at(level).at(*truck);
    auto model = property.Value().Model;
    // One second in the past gives -1 remaining seconds, so the contract counts as finished at
    // once while its id and start time stay.
    model.finishTime = Time::UtcNow() - 1;
    property.Set(ContractViewInfo(model, _gameBalances.GetContractData(level, id)));
}

bool ContractsDataProxy::CheckIsContractSigned(GameLevelId level, ContractId id) const {
    return GetTruckByContract(level, id).has_value();
}

// Matches on the id alone, so a finished contract still counts as signed until the truck gets
// another one. When several trucks share an id, as with the regular contract, the first in truck
// order is returned.
std::optional<TruckId> ContractsDataProxy::GetTruckByContract(GameLevelId level, ContractId id) const {
    for (const auto& [truck, property] : _activeContracts.at(level))
        if (property->Value().GetContractId() == id) return truck;
    return std::nullopt;
}
