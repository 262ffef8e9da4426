#pragma once

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "data/proxies/contract_view_info.h"
#include "engine/reactive/subscription.h"

class GameBalances;
class ContractsDataProxy;
class LevelsDataProxy;
class RoomsDataProxy;
class MarketingDataProxy;
class IncomeDataProxy;
class NewReputationDataProxy;
class WalletDataProxy;
class LoadersDataProxy;
class EffectsDataProxy;
class TruckParkingsDataProxy;
class ConveyorsDataProxy;

/// Every amount the factory earns by itself: the income of one truck departure, the idle income of the
/// locations not on screen, the offline income of the time away, and the dollar value of one gold bar, which
/// only ever rises as objects grow dearer. One per location scene, activated after the factory objects.
class EconomyOperationsManager {
public:
    static constexpr int ActivationPriority = 2;

    struct Dependencies {
        LevelsDataProxy& levels;
        RoomsDataProxy& rooms;
        MarketingDataProxy& marketing;
        IncomeDataProxy& income;
        NewReputationDataProxy& reputation;
        WalletDataProxy& wallet;
        LoadersDataProxy& loaders;
        EffectsDataProxy& effects;
        TruckParkingsDataProxy& trucks;
        const ContractsDataProxy& contracts;
        ConveyorsDataProxy& conveyors;
        const GameBalances& balances;
    };

    explicit EconomyOperationsManager(Dependencies dependencies) : _d(dependencies) {}

    /// Follows the current location; the first value configures at once.
    void Activate();
    void Dispose();

    BigAmount ProcessTruckIncome(const BigAmount& truckResources, const ContractViewInfo& truckContract) const;
    BigAmount WithIncomeModifiers(const BigAmount& value, bool withMarketing) const;
    /// The income of one idle tick of a location that is not on screen.
    BigAmount CalculateIdleIncome(GameLevelId level) const;
    /// 1 for the deepest location with trucks and beyond, halved for each location before it.
    double GetIncomeMultiplierForLevel(GameLevelId asked) const;
    BigAmount CalculateOfflineIncome(double minutesOfOffline) const;
    /// Raises the saved highest price when this location's next prices passed it, and sets the bar's price.
    void CalculateGoldBarPrice(GameLevelId level);

    double MarketingMultiplier() const { return _marketingMultiplier; }
    double RatingMultiplier() const { return _ratingMultiplier; }
    const BigAmount& StoredTruckIncome() const { return _storedTruckIncome; }

private:
    void Configure(GameLevelId level);
    void FollowMarketingRoom(GameLevelId level);
    void RecalculateTruckIncome();
    BigAmount HighestPrice(GameLevelId level) const;

    Dependencies _d;
    GameLevelId _level = GameLevelId::Level1;
    double _marketingMultiplier = 1;
    double _ratingMultiplier = 1;
    BigAmount _storedTruckIncome;
    Subscription _locationWatch;
    Subscription _marketingWatch;
    Subscriptions _subscriptions;  // rebuilt at every configuration
};
