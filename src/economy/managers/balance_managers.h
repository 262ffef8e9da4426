#pragma once

#include <functional>
#include <optional>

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
struct PlayerLevelBalances;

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
/// Unlocks, on their location, the objects that one player-level row opens.
void UnlockObjectsOf(const PlayerLevelBalances& row, ProductionGroups groups);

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

/// What reaching a player level pays: dollars worth the level's share of the instant-cash reward, and gold
/// bars. The new-level screen offers it; a level that never gets the screen is paid it once, as it stands.
struct LevelReward {
    BigAmount cash;
    BigAmount gold;
};

class LevelRewards {
public:
    LevelRewards(const GameBalances& balances, const InstantCashManager& instantCash, WalletDataProxy& wallet)
        : _balances(balances), _instantCash(instantCash), _wallet(wallet) {}

    /// None for a level the designer data has no row for.
    std::optional<LevelReward> Of(int level) const;
    /// Into the wallet at once, `factor` times.
    void Credit(const LevelReward& reward, double factor) const;

private:
    const GameBalances& _balances;
    const InstantCashManager& _instantCash;
    WalletDataProxy& _wallet;
};

/// Shows the new-level screen for every level reached; during a tutorial, only the last one, when it ends.
/// A level that a further one replaces in that wait, or that is still waiting when the manager ends, is
/// paid its single reward then.
class PlayerLevelsManager {
public:
    /// `showNewLevelScreen` opens the screen for the level reached; the screens, above this floor, provide it.
    PlayerLevelsManager(PlayerLevelDataProxy& playerLevel, std::function<void(int)> showNewLevelScreen,
                        ITutorialGate& tutorial, LevelRewards rewards)
        : _playerLevel(playerLevel),
          _showNewLevelScreen(std::move(showNewLevelScreen)),
          _tutorial(tutorial),
          _rewards(rewards) {}

    void Initialize();
    void Dispose();

private:
    void CreditWaitingLevel();

    PlayerLevelDataProxy& _playerLevel;
    std::function<void(int)> _showNewLevelScreen;
    ITutorialGate& _tutorial;
    LevelRewards _rewards;
    std::optional<int> _waitingLevel;  // reached during a tutorial, its screen not yet shown
    Subscription _tutorialWait;
    Subscriptions _subscriptions;
};
