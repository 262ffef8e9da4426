#pragma once

#include "economy/ports/factory_adapters.h"
#include "locations/common/factory_location.h"

/// Coins that land in the wallet as they are earned. The flying coins of the interface take this place once
/// they are drawn over the scene.
class InstantCoins final : public IFlyingItems {
public:
    explicit InstantCoins(WalletDataProxy& wallet) : _wallet(wallet) {}
    void AddDollars(const BigAmount& amount, EarnSource source, glm::vec2, bool) override {
        _wallet.Add(CurrencyType::Dollars, amount, source, WalletIncomeProcessType::Instant);
    }

private:
    WalletDataProxy& _wallet;
};

/// The factory's floating texts, which the scene does not draw yet.
class SilentToasts final : public IToasts {
public:
    void Show(const std::string&, glm::vec3) override {}
};

/// A location in the running game: its factory, served by the run's data and screens.
class GameLocation {
public:
    GameLocation(LocationData& data, const LocationRig& rig, Node& root, glm::ivec2 picture);

    FactoryLocation& Factory() { return _factory; }

private:
    TutorialGate _tutorial;
    DeliveryActions _gameActions;
    InstantCoins _coins;
    SilentToasts _toasts;
    FactoryLocation _factory;  // last, so that it ends before the services it calls
};
