/*
 * Keeps a conveyor's stored product value in step with its saved model and takes its price and
 * speed from the balance of the current level. The group class answers the same kind of questions
 * by location and conveyor id.
 */
#include "data/proxies/conveyors_data_proxy.h"

#include "data/balances/game_balances.h"

ConveyorDataProxy::ConveyorDataProxy(GameLevelId level, ConveyorsModel& model, const ConveyorBalanceSo& balance,
                                     const GameBalances& balances)
    : GameFlowObjectDataProxy(level, model.conveyorId, model, balances), _conveyorsBalance(balance) {
    // Loaded before the subscription exists, so the write-back starts from the saved value and not
    // from an empty one.
    _productsInStorage.Set(model.productsInStorage);
    _storageWriteBack =
        _productsInStorage.Subscribe([&model](const BigAmount& value) { model.productsInStorage = value; });
    // Comes after the balance is bound and the storage is loaded; virtual calls made from here
    // reach this class's overrides.
    Initialize();
}

UpgradePrice ConveyorDataProxy::GetUpgradePrice(int level) const {
    // Level 1 is the purchase itself, which has its own price and is given no energy cost here.
    if (level == 1) return {_conveyorsBalance.PurchasePrice, 0};
    return {_conveyorsBalance.GetUpgradePrice(level), _conveyorsBalance.GetRequiredEnergy(level)};
}

void ConveyorDataProxy::SetupValuesByLevel(int level) {
    _generationSpeed.SetAndNotify(_conveyorsBalance.GetProductCreationSpeed(level));
    _itemBasePrice.SetAndNotify(_conveyorsBalance.GetItemPrice(level));
}

void ConveyorDataProxy::AddResources(const BigAmount& amount) {
    if (amount.Sign() <= 0) {
        Log::Error("Invalid amount to add: {}", amount);
        return;
    }
    _productsInStorage.Set(_productsInStorage.Value() + amount);
}

bool ConveyorDataProxy::TryToConsumeResources(const BigAmount& amount) {
    const auto& stored = _productsInStorage.Value();
    // The whole stock may be taken: with 50 stored, 50 leaves 0 and is accepted, while 51, 0 or a
    // negative amount changes nothing and returns false.
    if (amount.Sign() > 0 && !(amount > stored)) {
        _productsInStorage.Set(stored - amount);
        return true;
    }
    Log::Warning("Invalid amount to consume: {}. Resource count in storage: {}", amount, stored);
    return false;
}

std::vector<ObjectId> ConveyorsDataProxy::PresentingMilestoneDependency() const {
    std::vector<ObjectId> ids;
    for (auto id : EnumValues<ConveyorId>()) ids.emplace_back(id);
    return ids;
}

UpgradePrice ConveyorsDataProxy::GetPurchaseRequirements(GameLevelId level, ConveyorId id) const {
    const auto& balance = _gameBalances.GetConveyorBalance(level, id);
    return {balance.PurchasePrice, balance.PurchaseEnergy};
}

BigAmount ConveyorsDataProxy::GetItemPriceForConveyorLevel(GameLevelId level, ConveyorId id, int conveyorLevel) const {
    return _gameBalances.GetConveyorBalance(level, id).GetItemPrice(conveyorLevel);
}

double ConveyorsDataProxy::GetProductCreationSpeedForLevel(GameLevelId level, ConveyorId id, int conveyorLevel) const {
    return _gameBalances.GetConveyorBalance(level, id).GetProductCreationSpeed(conveyorLevel);
}

ConveyorsModel ConveyorsDataProxy::CreateEmptyModel(ConveyorId id) const {
    ConveyorsModel model;
    model.conveyorId = id;
    return model;
}
