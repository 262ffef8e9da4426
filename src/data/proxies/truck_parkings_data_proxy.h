#pragma once

#include "data/balances/production_balances.h"
#include "data/proxies/game_objects_group_data_proxy.h"

/// A truck place: what its truck takes, how long loading takes, and when the truck last left (saved).
class TruckParkingDataProxy : public GameFlowObjectDataProxy {
public:
    /// Seconds after leaving before a truck counts as back at its place.
    static constexpr int TruckReturnTime = 10;

    TruckParkingDataProxy(GameLevelId level, TruckModel& model, const TruckBalanceSo& balance,
                          const GameBalances& balances);

    TruckId Id() const { return _truckModel.truckId; }
    const Property<BigAmount>& Capacity() const { return _capacity; }
    /// Seconds one load takes at the current level.
    const Property<double>& ResourcesCollectSpeed() const { return _resourcesCollectSpeed; }
    BigAmount ManagerPrice() const override { return _truckBalance.ManagerPrice(); }
    BigAmount GetCapacityForLevel(int level) const { return _truckBalance.GetCapacity(level); }
    double GetResourcesCollectSpeedForLevel(int level) const { return _truckBalance.GetLoadSpeed(level); }
    UpgradePrice GetUpgradePrice(int level) const override;

    void SaveTruckLeaveTime();
    /// True when the truck never left, or left at least `TruckReturnTime` seconds ago.
    bool GetIsTruckTimePassed() const;

private:
    void SetupValuesByLevel(int level) override;

    const TruckBalanceSo& _truckBalance;
    TruckModel& _truckModel;
    Property<BigAmount> _capacity;
    Property<double> _resourcesCollectSpeed{0};
};

class TruckParkingsDataProxy
    : public GameObjectsGroupDataProxy<TruckId, TruckModel, TruckParkingDataProxy, TruckBalanceSo> {
public:
    using GameObjectsGroupDataProxy::GameObjectsGroupDataProxy;

    std::vector<ObjectId> PresentingMilestoneDependency() const override;
    UpgradePrice GetPurchaseRequirements(GameLevelId level, TruckId id) const override;
    UpgradePrice GetUpgradeRequirements(GameLevelId level, TruckId id, int targetLevel) const override;
    BigAmount GetCapacityForLevel(GameLevelId level, TruckId id, int truckLevel) const;
    double GetLoadSpeedByLevel(GameLevelId level, TruckId id, int truckLevel) const;
    int GetOpenedTrucksAmount(GameLevelId level) const;
    /// The summed capacity of the location's bought trucks.
    BigAmount GetOpenedTrucksIncome(GameLevelId level) const;

protected:
    TruckModel CreateEmptyModel(TruckId id) const override;
    std::map<GameLevelId, std::vector<TruckModel>>& GetModelFromState(GameStateModel& state) const override {
        return state.trucks;
    }
    const TruckBalanceSo& BalanceOf(GameLevelId level, TruckId id) const override {
        return _gameBalances.GetTruckBalance(level, id);
    }
};
