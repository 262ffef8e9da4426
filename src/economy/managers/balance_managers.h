#pragma once

#include "core/big_amount.h"
#include "economy/ports/factory_services.h"
#include "engine/reactive/subscription.h"

class GameBalances;
class WalletDataProxy;
class EffectsDataProxy;
class NewReputationDataProxy;
class PlayerLevelDataProxy;
class ConveyorsDataProxy;
class TruckParkingsDataProxy;
class LoadersDataProxy;
class RoomsDataProxy;

/// The dollars of one instant-cash reward, which follow the gold-bar price.
class InstantCashManager {
public:
    InstantCashManager(const GameBalances& balances, const WalletDataProxy& wallet, const EffectsDataProxy& effects,
                       const NewReputationDataProxy& reputation)
        : _balances(balances), _wallet(wallet), _effects(effects), _reputation(reputation) {}

    BigAmount CalculateReward() const;

private:
    const GameBalances& _balances;
    const WalletDataProxy& _wallet;
    const EffectsDataProxy& _effects;
    const NewReputationDataProxy& _reputation;
};

/// The four groups of production objects, which the grants below walk.
struct ProductionGroups {
    ConveyorsDataProxy& conveyors;
    TruckParkingsDataProxy& trucks;
    LoadersDataProxy& loaders;
    RoomsDataProxy& rooms;
};

/// Gives a player of an older save, still at level 1, the experience of the objects already owned.
class ExperienceManager {
public:
    ExperienceManager(PlayerLevelDataProxy& playerLevel, const GameBalances& balances, ProductionGroups groups)
        : _playerLevel(playerLevel), _balances(balances), _groups(groups) {}

    void Initialize();

private:
    PlayerLevelDataProxy& _playerLevel;
    const GameBalances& _balances;
    ProductionGroups _groups;
};

/// Unlocks the objects each player level opens: those of every level reached, at start, then each new one.
class UnlocksManager {
public:
    UnlocksManager(PlayerLevelDataProxy& playerLevel, const GameBalances& balances, ProductionGroups groups)
        : _playerLevel(playerLevel), _balances(balances), _groups(groups) {}

    void Initialize();
    void Dispose() { _subscriptions.Clear(); }
    void UnlockContentForNewLevel(int level);

private:
    PlayerLevelDataProxy& _playerLevel;
    const GameBalances& _balances;
    ProductionGroups _groups;
    Subscriptions _subscriptions;
};

/// Shows the new-level screen for every level reached; during a tutorial, only the last one, when it ends.
class PlayerLevelsManager {
public:
    /// `showNewLevelScreen` opens the screen for the level reached; the screens, above this floor, provide it.
    PlayerLevelsManager(PlayerLevelDataProxy& playerLevel, std::function<void(int)> showNewLevelScreen,
                        ITutorialGate& tutorial)
        : _playerLevel(playerLevel), _showNewLevelScreen(std::move(showNewLevelScreen)), _tutorial(tutorial) {}

    void Initialize();
    void Dispose() {
        _tutorialWait.Cancel();
        _subscriptions.Clear();
    }

private:
    PlayerLevelDataProxy& _playerLevel;
    std::function<void(int)> _showNewLevelScreen;
    ITutorialGate& _tutorial;
    Subscription _tutorialWait;
    Subscriptions _subscriptions;
};
