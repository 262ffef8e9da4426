/*
 * Pairs one loader's proxy with the group that creates and owns such proxies for every location. A
 * proxy recomputes its two properties whenever its level is published, while the ForLevel queries
 * read the balance for a level passed in and change nothing.
 */
#pragma once

#include "data/balances/production_balances.h"
#include "data/proxies/game_objects_group_data_proxy.h"

/// A loader: how much it carries and how long a collection takes at the current level.
class LoaderDataProxy : public GameFlowObjectDataProxy {
public:
    LoaderDataProxy(GameLevelId level, LoaderModel& model, const LoaderBalanceSo& balance,
                    const GameBalances& balances);

    const Property<BigAmount>& Capacity() const { return _capacity; }
    /// Seconds one collection takes at the current level.
    const Property<double>& ResourcesCollectSpeed() const { return _resourcesCollectSpeed; }
    BigAmount ManagerPrice() const override { return _loaderBalance.ManagerPrice(); }
    BigAmount GetCapacityForLevel(int level) const { return _loaderBalance.GetCapacity(level); }
    double GetResourcesCollectSpeedForLevel(int level) const { return _loaderBalance.GetResourcesCollectSpeed(level); }
    UpgradePrice GetUpgradePrice(int level) const override;

private:
    void SetupValuesByLevel(int level) override;

    // Held by reference, so the balance must outlive the proxy.
    const LoaderBalanceSo& _loaderBalance;
    Property<BigAmount> _capacity;
    Property<double> _resourcesCollectSpeed{0};
};

// Supplies the loader-specific parts; lookup, purchase and relaying of changes come from the
// template.
class LoadersDataProxy : public GameObjectsGroupDataProxy<LoaderId, LoaderModel, LoaderDataProxy, LoaderBalanceSo> {
public:
    using GameObjectsGroupDataProxy::GameObjectsGroupDataProxy;

    std::vector<ObjectId> PresentingMilestoneDependency() const override;
    UpgradePrice GetPurchaseRequirements(GameLevelId level, LoaderId id) const override;
    // Here level is the location and loaderLevel the loader's own level; no proxy is consulted.
    BigAmount GetCapacityForLevel(GameLevelId level, LoaderId id, int loaderLevel) const;
    double GetResourcesCollectSpeed(GameLevelId level, LoaderId id, int loaderLevel) const;

protected:
    LoaderModel CreateEmptyModel(LoaderId id) const override;
    // Returns the state's own lists and not a copy, because the proxies write into the models
    // inside them.
    std::map<GameLevelId, std::vector<LoaderModel>>& GetModelFromState(GameStateModel& state) const override {
        return state.loaders;
    }
    const LoaderBalanceSo& BalanceOf(GameLevelId level, LoaderId id) const override {
        return _gameBalances.GetLoaderBalance(level, id);
    }
};
