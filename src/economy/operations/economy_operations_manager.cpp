/*
 * Turns the state of the factory into cached multipliers, a stored truck income and a gold-bar
 * price, and answers income questions from them. Activate follows the current location, and each
 * location it reports makes Configure drop the old subscriptions and build a new set. Those
 * handlers keep the cached members current, so the idle and departure incomes read what the last
 * event left there. Offline income reads trucks, contracts and the marketing room afresh and takes
 * just the rating from the cache, so Configure has to run before it.
 */
#include "economy/operations/economy_operations_manager.h"

#include <cmath>

#include "core/utils/complex_log.h"
#include "data/balances/game_balances.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/log/log.h"

namespace {

// One location down; a step below value 0 wraps to Level3, so the cast does not produce a negative
// id.
GameLevelId Previous(GameLevelId level) {
    int value = static_cast<int>(level) - 1;
    if (value < 0) value = static_cast<int>(GameLevelId::Level3);
    return static_cast<GameLevelId>(value);
}

std::string Parts(const BigAmount& amount) {
    return fmt::format("{} x 1000^{}", amount.Coefficient(), amount.Magnitude());
}

/// The largest next price of one group on a location: a first object not yet bought ends the scan.
template <class Group, class Id>
BigAmount GroupHighestPrice(const Group& group, GameLevelId level) {
    BigAmount highest;
    for (auto id : EnumValues<Id>()) {
        const auto& proxy = group.GetObjectDataProxy(level, id);
        int objectLevel = proxy.Level().Value();
        // Ids are scanned in order. With levels 3, 1, 0, 0 the candidates are two upgrade prices,
        // the prices of managers those two objects still lack, and the purchase price of the third
        // object; the fourth is not looked at.
        if (objectLevel < 1) return BigAmount::Max(highest, group.GetPurchaseRequirements(level, id).price);
        // The skip comes before GetUpgradePrice is asked for a level past MaxLevel, and it passes
        // over the manager's price as well.
        if (objectLevel >= GameFlowObjectDataProxy::MaxLevel) continue;
        highest = BigAmount::Max(highest, proxy.GetUpgradePrice(objectLevel + 1).price);
        if (!proxy.HasManager()) highest = BigAmount::Max(highest, proxy.ManagerPrice());
    }
    return highest;
}

}  // namespace

void EconomyOperationsManager::Activate() {
    _locationWatch = _d.levels.ObservableCurrentLevel().Subscribe([this](GameLevelId level) { Configure(level); });
}

void EconomyOperationsManager::Dispose() {
    // Cancelling the location watch stops further calls to Configure, which would fill the other
    // two again.
    _locationWatch.Cancel();
    _marketingWatch.Cancel();
    _subscriptions.Clear();
}

void EconomyOperationsManager::Configure(GameLevelId level) {
    // The handlers from the last configuration are dropped before new ones are added; otherwise
    // each change of location would leave one more set running.
    _subscriptions.Clear();
    _marketingWatch.Cancel();
    // Must be set before the handlers run: the price recalculation and the marketing watch read
    // _level when they fire, not when they are created.
    _level = level;

    _subscriptions += _d.reputation.ReputationLevel().Subscribe([this](int level) {
        // The level passed in is just logged; the multiplier is read from the reputation data.
        _ratingMultiplier = _d.reputation.ReputationIncomeMultiplier();
        Log::Info("Economy: updated income rating {}", level);
    });
    // Buying a truck or upgrading one changes what idle locations earn; either alone recomputes it.
    _subscriptions += _d.trucks.NewObjectPurchased().Subscribe([this](GameLevelId, TruckParkingDataProxy*) {
        Log::Info("Recalculate inactive income");
        RecalculateTruckIncome();
    });
    _subscriptions += _d.trucks.ObjectUpdated().Subscribe([this](bool) {
        Log::Info("Recalculate inactive income");
        RecalculateTruckIncome();
    });
    FollowMarketingRoom(level);
    RecalculateTruckIncome();

    // An update moves an object to another next price, a purchase exposes the following object's
    // price, and a hired manager takes its own price out of the scan, so each of these events
    // rescans the whole location. The handlers copy this lambda, which lets them outlive the call
    // to Configure.
    auto recalculate = [this] { CalculateGoldBarPrice(_level); };
    _subscriptions += _d.conveyors.ObjectUpdated().Subscribe([=](bool) { recalculate(); });
    _subscriptions += _d.conveyors.NewObjectPurchased().Subscribe([=](GameLevelId, auto*) { recalculate(); });
    _subscriptions += _d.conveyors.ManagerPurchased().Subscribe([=](ConveyorId) { recalculate(); });
    _subscriptions += _d.loaders.ObjectUpdated().Subscribe([=](bool) { recalculate(); });
    _subscriptions += _d.loaders.NewObjectPurchased().Subscribe([=](GameLevelId, auto*) { recalculate(); });
    _subscriptions += _d.loaders.ManagerPurchased().Subscribe([=](LoaderId) { recalculate(); });
    _subscriptions += _d.trucks.ObjectUpdated().Subscribe([=](bool) { recalculate(); });
    _subscriptions += _d.trucks.NewObjectPurchased().Subscribe([=](GameLevelId, auto*) { recalculate(); });
    _subscriptions += _d.trucks.ManagerPurchased().Subscribe([=](TruckId) { recalculate(); });
    _subscriptions += _d.rooms.ObjectUpdated().Subscribe([=](bool) { recalculate(); });
    _subscriptions += _d.rooms.NewObjectPurchased().Subscribe([=](GameLevelId, auto*) { recalculate(); });
    _subscriptions += _d.rooms.ManagerPurchased().Subscribe([=](RoomId) { recalculate(); });
    CalculateGoldBarPrice(level);
}

void EconomyOperationsManager::FollowMarketingRoom(GameLevelId level) {
    // Captures by value because the purchase handler below keeps a copy after this method has
    // returned.
    auto follow = [this, level] {
        auto& room = _d.rooms.GetData(level, RoomId::Marketing);
        _subscriptions += room.Level().Subscribe([this, level](int roomLevel) {
            _marketingMultiplier = _d.marketing.GetMarketingIncomeMultiplier(level, roomLevel);
            Log::Info("Economy: updated marketing income multiplier {}", _marketingMultiplier);
        });
    };
    if (_d.rooms.GetRoomLevel(level, RoomId::Marketing) > 0) {
        follow();
        return;
    }
    // A room not yet bought multiplies nothing; the reset also removes the value left by the
    // previous location.
    _marketingMultiplier = 1;
    _marketingWatch =
        _d.rooms.NewObjectPurchased().Subscribe([this, level, follow](GameLevelId at, RoomDataProxy* room) {
            // Other rooms and other locations are ignored, and the watch stays in place until the
            // marketing room itself is bought.
            if (at != _level || room->BelongId() != ObjectId(RoomId::Marketing)) return;
            follow();
            // One purchase is enough: from here on the room's own level drives the multiplier.
            _marketingWatch.Cancel();
        });
}

// Uses the last purchased location, whichever one is on screen. An income of 200 with a reduction
// of 4 stores 50; if that location's trucks earn nothing, the income of the one before it is
// stored instead.
void EconomyOperationsManager::RecalculateTruckIncome() {
    GameLevelId last = _d.levels.LastPurchasedLevel();
    double reduction = _d.balances.IdleIncomeReduction;
    _storedTruckIncome = _d.trucks.GetOpenedTrucksIncome(last) / BigAmount(reduction);
    if (_storedTruckIncome.IsZero())
        _storedTruckIncome = _d.trucks.GetOpenedTrucksIncome(Previous(last)) / BigAmount(reduction);
}

BigAmount EconomyOperationsManager::ProcessTruckIncome(const BigAmount& truckResources,
                                                       const ContractViewInfo& truckContract) const {
    // A regular or finished contract leaves the load as it is. A load of 100 under a running
    // contract with multiplier 3 becomes 300 before the contract bonus and the general modifiers.
    BigAmount value = truckResources;
    if (!truckContract.IsRegular() && !truckContract.IsFinished()) {
        value = value * BigAmount(truckContract.ValueMultiplier()) *
                BigAmount(_d.effects.GetEffectBonus(EffectType::ClientContractBonus, 1));
    }
    return WithIncomeModifiers(value, true);
}

// Without marketing, both the room's multiplier and the marketing effect are replaced by 1, while
// rating and the ad boost still apply. With marketing 2, rating 1.5 and both effects at 1, a value
// of 100 becomes 300 with marketing and 150 without.
BigAmount EconomyOperationsManager::WithIncomeModifiers(const BigAmount& value, bool withMarketing) const {
    double marketing =
        withMarketing ? _marketingMultiplier * _d.effects.GetEffectBonus(EffectType::MarketingRoomBonus, 1) : 1;
    return value * BigAmount(marketing) * BigAmount(_ratingMultiplier) *
           BigAmount(_d.effects.GetEffectBonus(EffectType::IncomeBoostByAds, 1));
}

BigAmount EconomyOperationsManager::CalculateIdleIncome(GameLevelId level) const {
    // Marketing is left out: the cached multiplier belongs to the configured location, which need
    // not be the one asked for.
    return WithIncomeModifiers(_storedTruckIncome * BigAmount(GetIncomeMultiplierForLevel(level)), false);
}

// Steps down from the last purchased location past those without open trucks, and stops at Level1
// whether or not it has any.
double EconomyOperationsManager::GetIncomeMultiplierForLevel(GameLevelId asked) const {
    GameLevelId deepest = _d.levels.LastPurchasedLevel();
    // At most one full turn: from Level1 without trucks the walk wraps to Level3 and comes down again.
    for (int step = 0; step < 3 && _d.trucks.GetOpenedTrucksAmount(deepest) == 0 && deepest != GameLevelId::Level1;
         ++step)
        deepest = Previous(deepest);
    // With trucks on Level3, asking for Level1 gives a distance of 2 and a share of 0.25; Level3
    // itself gives 0 and the full share.
    int distance = static_cast<int>(deepest) - static_cast<int>(asked);
    return distance <= 0 ? 1 : std::pow(0.5, distance);
}

// Estimates what one location's trucks earned in the given minutes, truck by truck, then applies
// marketing, rating and effects to the sum. The log collects the steps and is printed on both ways
// out.
BigAmount EconomyOperationsManager::CalculateOfflineIncome(double minutes) const {
    auto log = ComplexLog::Create();
    log.Append("Calculate offline income", LoggerTextColor::Yellow, LoggerTextStyle::Bold, 24);
    GameLevelId level = _d.levels.LastPurchasedLevel();
    int trucks = _d.trucks.GetOpenedTrucksAmount(level);
    log.Append(fmt::format("Last unlocked level: {}", level)).Append(fmt::format("Unlocked trucks: {}", trucks));
    if (trucks == 0) {
        if (level == GameLevelId::Level1) {
            log.Append(fmt::format("No unlocked trucks, no offline income for {}", level), LoggerTextColor::Red);
            log.Print();
            return {};
        }
        level = Previous(level);
        trucks = _d.trucks.GetOpenedTrucksAmount(level);
        log.Append(fmt::format("Moved to previous level {} with {} trucks", level, trucks));
    }
    BigAmount total = _d.trucks.GetOpenedTrucksIncome(level);
    // Each open truck counts as earning the same amount per minute: a total of 1200 over 4 trucks
    // with a reduction of 3 gives 100.
    BigAmount average = total / BigAmount(trucks) / BigAmount(_d.balances.OfflineIncomeReduction);
    log.Append("Total trucks income " + Parts(total)).Append("Average trucks income " + Parts(average));

    BigAmount sum;
    int lastSeen = _d.income.LastOnlineTime();
    for (auto id : EnumValues<TruckId>()) {
        // Open trucks are taken to be the first in id order, so a count of 2 covers ids 0 and 1.
        if (static_cast<int>(id) >= trucks) break;
        log.Append(fmt::format("Contract check for {}", id), LoggerTextColor::Yellow, LoggerTextStyle::Bold, 18);
        const ContractViewInfo& contract = _d.contracts.GetActiveTruckContract(level, id).Value();
        double extra = 0;
        if (contract.IsRegular() || contract.IsFinished()) {
            log.Append("Contract is regular or finished, SKIP", LoggerTextColor::Red);
        } else {
            // Just the surplus over the plain rate, because the plain share is added for each
            // truck further down: multiplier 3 contributes 2 shares here.
            double base = (average * BigAmount(contract.ValueMultiplier() - 1)).ToDouble();
            // The timestamps are in seconds, hence the division by 60; the surplus counts for the
            // shorter of the two spans.
            double duration = std::min(minutes, static_cast<double>(contract.FinishTime - lastSeen) / 60);
            extra = base * duration;
            log.Append(fmt::format("Client contract base {}", base))
                .Append(fmt::format("Available duration {}", duration))
                .Append(fmt::format("Contract income {}", extra));
        }
        // With an average of 100, 60 minutes and a contract of multiplier 3 covering all of them,
        // this adds 6000 plus 12000.
        sum += average * BigAmount(minutes) + BigAmount(extra);
        log.Append(fmt::format("Finished calculation for truck {}: {}", id, sum.ToText()), LoggerTextColor::Pink,
                   LoggerTextStyle::Bold);
    }
    // Read for the location the trucks belong to, which may differ from the configured one behind
    // _marketingMultiplier.
    double marketing =
        _d.marketing.GetMarketingIncomeMultiplier(level, _d.rooms.GetRoomLevel(level, RoomId::Marketing));
    log.Append(fmt::format("Marketing bonus for level {}: {}", level, marketing), LoggerTextColor::White,
               LoggerTextStyle::Bold);
    log.Append(fmt::format("Rating income: {}", _ratingMultiplier), LoggerTextColor::White, LoggerTextStyle::Bold);
    // IncomeBoost adds a share of the bare sum instead of multiplying the rest: a sum of 1000 with
    // marketing 2, rating 1.5 and boost 0.5 gives 3000 + 500.
    BigAmount result = sum * BigAmount(marketing) * BigAmount(_ratingMultiplier) +
                       sum * BigAmount(_d.effects.GetEffectBonus(EffectType::IncomeBoost, 0));
    log.Append("Pre effects income income " + Parts(result), LoggerTextColor::Pink);

    double factor = 1;
    for (const auto& entry : _d.effects.OfflineActiveEffects()) {
        if (entry.key != EffectType::IncomeBoostByAds) {
            Log::Warning("Unknown effect type ${}", entry.key);
            continue;
        }
        // Each boost is weighted by the part of the absence it covered: a doubling for 1800 of
        // 3600 seconds gives 1.5. The check avoids dividing by zero minutes.
        if (minutes > 0) factor *= 1 + (entry.value.second - 1) * entry.value.first / (minutes * 60);
    }
    result = result * BigAmount(factor);
    log.Append("Total income " + Parts(result), LoggerTextColor::Pink);
    log.Print();
    return result;
}

BigAmount EconomyOperationsManager::HighestPrice(GameLevelId level) const {
    BigAmount highest;
    highest = BigAmount::Max(highest, GroupHighestPrice<LoadersDataProxy, LoaderId>(_d.loaders, level));
    highest = BigAmount::Max(highest, GroupHighestPrice<ConveyorsDataProxy, ConveyorId>(_d.conveyors, level));
    highest = BigAmount::Max(highest, GroupHighestPrice<TruckParkingsDataProxy, TruckId>(_d.trucks, level));
    highest = BigAmount::Max(highest, GroupHighestPrice<RoomsDataProxy, RoomId>(_d.rooms, level));
    return highest;
}

void EconomyOperationsManager::CalculateGoldBarPrice(GameLevelId level) {
    BigAmount highest = HighestPrice(level);
    Log::Info("Highest price for gold bar: {}", highest.ToText());
    // The saved maximum is not lowered, so a cheaper location leaves the price alone: with 5000
    // saved, 3000 found here and a base cost of 100, a bar stays at 50.
    if (_d.wallet.HighestGoldCalculatePrice.Value() < highest) _d.wallet.HighestGoldCalculatePrice.Set(highest);
    // Derived on each call, even when the maximum did not move, so the first configuration fills
    // it in from the saved value.
    _d.wallet.GoldBarPrice = _d.wallet.HighestGoldCalculatePrice.Value() / BigAmount(_d.balances.BaseGoldBarCost);
    Log::Info("Gold bar: {}", _d.wallet.GoldBarPrice.ToText());
}
