#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "core/analytics/analytics_manager.h"
#include "core/big_amount.h"
#include "core/ids/currency.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/data_proxy.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

/// What a counted action acted on, by its kind.
using ActionExtra =
    std::variant<std::monostate, ConveyorId, LoaderId, TruckId, RoomId, GoodType, EarnSource, SpendingSources,
                 CurrencyType, ContractId, EventId, std::pair<TruckId, ContractRarity>>;

/// One counted player action.
struct GameActionData {
    TaskAction GameActionType = TaskAction::Upgrade;
    BigAmount LargeAmount;  // levels bought, the amount credited or spent, or 1
    ActionExtra Extra;
    bool Track = false;                                  // send the analytics of a purchase or a hire
    GameLevelId CurrentGameLevel = GameLevelId::Level1;  // the location those analytics name
    std::vector<AnalyticsPair> OtherDataToTrack;         // more parameters of the hire event
};

/// Counts every reported action per location, sends the analytics of purchases, hires and instant cash, and
/// republishes each action for the short tasks. Keeps the run's one-shot flags.
class GameActionsListenerDataProxy : public IDataProxy {
public:
    void SetGameState(GameStateModel& state) override;

    /// Counts and publishes each action in order; a kind past `ReachMilestone` throws and stops there.
    void PerformActions(GameLevelId level, const std::vector<GameActionData>& actions);
    const Subject<GameActionData>& ActionsPerformed() const { return _actionsPerformed; }
    /// The total of upgrades over all locations: once per location at once, then on every change.
    Subscription SubscribeAnyUpgradePerformed(std::function<void(const BigAmount&)> handler) const;

    const Property<BigAmount>& LastRateUsLevel() const { return _lastRateUsLevel; }
    void SaveRateUsShowLevel(const BigAmount& level) { _lastRateUsLevel.Set(level); }
    bool IsActionCompleted(GameActionId id) const;
    void ListenAction(GameActionId id, const std::function<void()>& callback);
    void CompleteAction(GameActionId id);

    BigAmount SumTargetsLevels(GameLevelId level, const std::vector<ObjectId>& ids) const;
    int CountPurchasedManagersFromList(GameLevelId level, const std::vector<ObjectId>& ids) const;
    BigAmount GetObjectLevel(GameLevelId level, const ObjectId& id) const;
    BigAmount GetUses(GameLevelId level, GoodType good) const;
    BigAmount GetSpeedUpCount(GameLevelId level) const { return Model(level).speedUps; }
    BigAmount GetCompletedDeliveries(GameLevelId level) const { return Model(level).totalDeliveries; }
    BigAmount GetEarnedCash(GameLevelId level) const { return Model(level).collectedCash; }
    BigAmount GetSpendCash(GameLevelId level) const { return Model(level).spend; }
    BigAmount GetWatchedAds(GameLevelId level) const { return Model(level).rewardedWathced; }
    BigAmount GetSignedContracts(GameLevelId level, const std::vector<TruckId>& trucks,
                                 const std::vector<ContractRarity>& rarities) const;
    BigAmount GetCompletedEventsCount() const;
    void TrackInstantCash(GameLevelId level);

private:
    GameActionsModel& Model(GameLevelId level) { return _state->gameActionsData.at(level); }
    const GameActionsModel& Model(GameLevelId level) const { return _state->gameActionsData.at(level); }
    void Count(GameLevelId level, const GameActionData& action);

    GameStateModel* _state = nullptr;
    std::map<GameLevelId, Property<BigAmount>> _totalUpgrades;
    Property<BigAmount> _lastRateUsLevel;
    std::map<GameActionId, std::function<void()>> _actionsListeners;
    Subject<GameActionData> _actionsPerformed;
    Subscriptions _subscriptions;
};
