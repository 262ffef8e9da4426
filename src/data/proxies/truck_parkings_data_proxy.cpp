/*
 * Tracks truck places: capacity and loading time by level, prices, and the time a truck last left.
 * A single place's proxy turns its level into properties others can watch, and writes the leave
 * time straight into the saved model. The group class answers price and level questions from the
 * balance tables, so they also work for trucks not bought yet, and totals the bought ones.
 */
#include "data/proxies/truck_parkings_data_proxy.h"

#include "data/balances/game_balances.h"
#include "engine/time/time.h"

TruckParkingDataProxy::TruckParkingDataProxy(GameLevelId level, TruckModel& model, const TruckBalanceSo& balance,
                                             const GameBalances& balances)
    : GameFlowObjectDataProxy(level, model.truckId, model, balances), _truckBalance(balance), _truckModel(model) {
    // Called in the constructor's body, when the references and properties are ready and virtual
    // calls already reach this class's overrides.
    Initialize();
}

UpgradePrice TruckParkingDataProxy::GetUpgradePrice(int level) const {
    if (level == 1) return {_truckBalance.PurchasePrice, 0};
    return {_truckBalance.GetUpgradePrice(level), _truckBalance.GetRequiredEnergy(level)};
}

void TruckParkingDataProxy::SetupValuesByLevel(int level) {
    _capacity.SetAndNotify(_truckBalance.GetCapacity(level));
    _resourcesCollectSpeed.Set(_truckBalance.GetLoadSpeed(level));
}

void TruckParkingDataProxy::SaveTruckLeaveTime() {
    _truckModel.truckLeaveTime = Time::UtcNow();
}

bool TruckParkingDataProxy::GetIsTruckTimePassed() const {
    // Zero stands for a truck that never left. Otherwise the limit is inclusive: a truck that left
    // at 100 is still away at 109 and back at 110.
    return _truckModel.truckLeaveTime == 0 || Time::UtcNow() - _truckModel.truckLeaveTime >= TruckReturnTime;
}

std::vector<ObjectId> TruckParkingsDataProxy::PresentingMilestoneDependency() const {
    return {TruckId::Truck1, TruckId::Truck2, TruckId::Truck3};
}

UpgradePrice TruckParkingsDataProxy::GetPurchaseRequirements(GameLevelId level, TruckId id) const {
    const auto& balance = _gameBalances.GetTruckBalance(level, id);
    return {balance.PurchasePrice, balance.PurchaseEnergy};
}

UpgradePrice TruckParkingsDataProxy::GetUpgradeRequirements(GameLevelId level, TruckId id, int targetLevel) const {
    // A bought truck is priced by its own proxy, any other directly from the balance.
    if (IsPurchased(level, id)) return GetObjectDataProxy(level, id).GetUpgradePrice(targetLevel);
    const auto& balance = _gameBalances.GetTruckBalance(level, id);
    return {balance.GetUpgradePrice(targetLevel), balance.GetRequiredEnergy(targetLevel)};
}

BigAmount TruckParkingsDataProxy::GetCapacityForLevel(GameLevelId level, TruckId id, int truckLevel) const {
    return _gameBalances.GetTruckBalance(level, id).GetCapacity(truckLevel);
}

double TruckParkingsDataProxy::GetLoadSpeedByLevel(GameLevelId level, TruckId id, int truckLevel) const {
    return _gameBalances.GetTruckBalance(level, id).GetLoadSpeed(truckLevel);
}

int TruckParkingsDataProxy::GetOpenedTrucksAmount(GameLevelId level) const {
    int count = 0;
    for (const auto& [id, proxy] : CreateObjectsDataList(level)) count += proxy->IsPurchased() ? 1 : 0;
    return count;
}

BigAmount TruckParkingsDataProxy::GetOpenedTrucksIncome(GameLevelId level) const {
    BigAmount income;
    // The list can hold places that are not bought, so they are filtered out: bought trucks with
    // capacities 20 and 30 give 50, whatever a third unbought one could carry.
    for (const auto& [id, proxy] : CreateObjectsDataList(level))
        if (proxy->IsPurchased()) income += proxy->Capacity().Value();
    return income;
}

TruckModel TruckParkingsDataProxy::CreateEmptyModel(TruckId id) const {
    TruckModel model;
    // The proxy reads its id from the model, so a new model must carry it.
    model.truckId = id;
    return model;
}
