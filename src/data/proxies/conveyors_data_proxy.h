#pragma once

#include "data/balances/production_balances.h"
#include "data/proxies/game_objects_group_data_proxy.h"

/// A conveyor: its product price and production time at the current level, and the value of the products
/// waiting at it (saved).
class ConveyorDataProxy : public GameFlowObjectDataProxy {
public:
    ConveyorDataProxy(GameLevelId level, ConveyorsModel& model, const ConveyorBalanceSo& balance,
                      const GameBalances& balances);

    const Property<BigAmount>& ProductsInStorage() const { return _productsInStorage; }
    const Property<BigAmount>& ItemBasePrice() const { return _itemBasePrice; }
    /// Seconds one product takes at the current level.
    const Property<double>& GenerationSpeed() const { return _generationSpeed; }
    BigAmount ManagerPrice() const override { return _conveyorsBalance.ManagerPrice(); }
    BigAmount GetItemPriceForLevel(int level) const { return _conveyorsBalance.GetItemPrice(level); }
    double GetProductCreationSpeedForLevel(int level) const { return _conveyorsBalance.GetProductCreationSpeed(level); }
    UpgradePrice GetUpgradePrice(int level) const override;

    /// Takes `amount` out of the stored value; refuses a non-positive amount or more than is stored.
    bool TryToConsumeResources(const BigAmount& amount);
    /// Adds a positive amount to the stored value.
    void AddResources(const BigAmount& amount);

private:
    void SetupValuesByLevel(int level) override;

    const ConveyorBalanceSo& _conveyorsBalance;
    Property<double> _generationSpeed{0};
    Property<BigAmount> _itemBasePrice;
    Property<BigAmount> _productsInStorage;
    Subscription _storageWriteBack;
};

class ConveyorsDataProxy
    : public GameObjectsGroupDataProxy<ConveyorId, ConveyorsModel, ConveyorDataProxy, ConveyorBalanceSo> {
public:
    using GameObjectsGroupDataProxy::GameObjectsGroupDataProxy;

    std::vector<ObjectId> PresentingMilestoneDependency() const override;
    UpgradePrice GetPurchaseRequirements(GameLevelId level, ConveyorId id) const override;
    BigAmount GetItemPriceForConveyorLevel(GameLevelId level, ConveyorId id, int conveyorLevel) const;
    double GetProductCreationSpeedForLevel(GameLevelId level, ConveyorId id, int conveyorLevel) const;

protected:
    ConveyorsModel CreateEmptyModel(ConveyorId id) const override;
    std::map<GameLevelId, std::vector<ConveyorsModel>>& GetModelFromState(GameStateModel& state) const override {
        return state.conveyors;
    }
    const ConveyorBalanceSo& BalanceOf(GameLevelId level, ConveyorId id) const override {
        return _gameBalances.GetConveyorBalance(level, id);
    }
};
