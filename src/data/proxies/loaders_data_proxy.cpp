/*
 * Derives a loader's capacity and collection time from its level through the balance, and answers
 * price and value queries for the group.
 */
#include "data/proxies/loaders_data_proxy.h"

#include "data/balances/game_balances.h"

LoaderDataProxy::LoaderDataProxy(GameLevelId level, LoaderModel& model, const LoaderBalanceSo& balance,
                                 const GameBalances& balances)
    : GameFlowObjectDataProxy(level, model.loaderId, model, balances), _loaderBalance(balance) {
    // Must run here and not in the base constructor: it leads to SetupValuesByLevel, which needs
    // this class's override and _loaderBalance in place.
    Initialize();
}

UpgradePrice LoaderDataProxy::GetUpgradePrice(int level) const {
    if (level == 1) return {_loaderBalance.PurchasePrice, 0};
    return {_loaderBalance.GetUpgradePrice(level), _loaderBalance.GetRequiredEnergy(level)};
}

void LoaderDataProxy::SetupValuesByLevel(int level) {
    _capacity.SetAndNotify(_loaderBalance.GetCapacity(level));
    _resourcesCollectSpeed.SetAndNotify(_loaderBalance.GetResourcesCollectSpeed(level));
}

std::vector<ObjectId> LoadersDataProxy::PresentingMilestoneDependency() const {
    // Listed by hand, while the group creates models from the whole enum, so a new loader id has
    // to be added here too.
    return {LoaderId::Loader1, LoaderId::Loader2};
}

UpgradePrice LoadersDataProxy::GetPurchaseRequirements(GameLevelId level, LoaderId id) const {
    const auto& balance = _gameBalances.GetLoaderBalance(level, id);
    // Includes the purchase energy, whereas GetUpgradePrice(1) on the proxy reports none.
    return {balance.PurchasePrice, balance.PurchaseEnergy};
}

BigAmount LoadersDataProxy::GetCapacityForLevel(GameLevelId level, LoaderId id, int loaderLevel) const {
    return _gameBalances.GetLoaderBalance(level, id).GetCapacity(loaderLevel);
}

double LoadersDataProxy::GetResourcesCollectSpeed(GameLevelId level, LoaderId id, int loaderLevel) const {
    return _gameBalances.GetLoaderBalance(level, id).GetResourcesCollectSpeed(loaderLevel);
}

LoaderModel LoadersDataProxy::CreateEmptyModel(LoaderId id) const {
    LoaderModel model;
    // Only the id is set, which the group matches on; other fields keep their defaults.
    model.loaderId = id;
    return model;
}
