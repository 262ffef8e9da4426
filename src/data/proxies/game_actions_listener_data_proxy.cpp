/*
 * Keeps per-location counters of player actions in the saved game state and answers queries over
 * them. SetGameState must run first, since the counters and queries go through the state pointer
 * it stores. PerformActions hands each action to Count, which updates the counters and sends
 * analytics, and then publishes it to subscribers. Upgrade totals live in observable properties
 * whose changes are copied back to the state, while the other counters are written there directly.
 * One-shot actions are kept apart, as a list of completed ids with one callback per id.
 */
#include "data/proxies/game_actions_listener_data_proxy.h"

#include <stdexcept>

#include "core/analytics/analytics_manager.h"
#include "engine/log/log.h"

namespace {

// The key an object or a good is counted under.
CountedKey KeyOf(const ActionExtra& extra) {
    // The type check is made per alternative at compile time, but an extra that cannot become a
    // CountedKey throws only when it is actually passed.
    return std::visit(
        [](const auto& value) -> CountedKey {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_constructible_v<CountedKey, T>) {
                return value;
            } else {
                throw std::invalid_argument("this action needs an object or a good");
            }
        },
        extra);
}

std::string NameOf(const ActionExtra& extra) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (NamedEnum<T>) return std::string(ToString(value));
            return {};
        },
        extra);
}

// try_emplace stores the amount for a new key and leaves an existing one alone, so only the second
// case adds: amounts 5 and then 10 give 15, not 20.
void Add(std::map<CountedKey, BigAmount>& counts, const CountedKey& key, const BigAmount& amount) {
    auto [it, added] = counts.try_emplace(key, amount);
    if (!added) it->second += amount;
}

}  // namespace

void GameActionsListenerDataProxy::SetGameState(GameStateModel& state) {
    _state = &state;
    _lastRateUsLevel.Set(state.lastRateUsLevel);
    _subscriptions += _lastRateUsLevel.SubscribeChanges([&state](const BigAmount& v) { state.lastRateUsLevel = v; });
    // Indexing creates a missing entry for each location, which the later at() lookups rely on.
    for (auto level : EnumValues<GameLevelId>()) {
        auto& model = state.gameActionsData[level];
        auto& total = _totalUpgrades[level];
        // The saved total is loaded before the write-back is subscribed, so loading does not
        // trigger a write.
        total.Set(model.totalUpgrades);
        _subscriptions += total.SubscribeChanges([&model](const BigAmount& v) { model.totalUpgrades = v; });
    }
}

void GameActionsListenerDataProxy::PerformActions(GameLevelId level, const std::vector<GameActionData>& actions) {
    for (const auto& action : actions) {
        // Counting comes first so that subscribers who query the counters during the notification
        // already see this action included.
        Count(level, action);
        _actionsPerformed.Publish(action);
    }
}

void GameActionsListenerDataProxy::Count(GameLevelId level, const GameActionData& action) {
    auto& model = Model(level);
    const auto& amount = action.LargeAmount;
    switch (action.GameActionType) {
        case TaskAction::Upgrade:
        case TaskAction::BuyObject: {
            Add(model.upgradesPerObject, KeyOf(action.Extra), amount);
            auto& total = _totalUpgrades.at(level);
            // Setting the property also stores the new total in the state, through the
            // subscription made in SetGameState.
            total.Set(total.Value() + amount);
            if (action.Track) {
                AnalyticsManager::SetEventWithParams(
                    AnalyticsKeys::buy_object,
                    {{AnalyticsKeys::location, action.CurrentGameLevel}, {AnalyticsKeys::name, NameOf(action.Extra)}});
            }
            break;
        }
        case TaskAction::HireManager: {
            // A hire is a flag, not a count, so repeating it leaves the entry unchanged and the
            // amount is ignored.
            model.managersPerObject[KeyOf(action.Extra)] = true;
            if (action.Track) {
                std::vector<AnalyticsPair> parameters{{AnalyticsKeys::location, action.CurrentGameLevel},
                                                      {AnalyticsKeys::name, NameOf(action.Extra) + "_manager"}};
                parameters.insert(parameters.end(), action.OtherDataToTrack.begin(), action.OtherDataToTrack.end());
                AnalyticsManager::SetEventWithParams(ToString(AnalyticsKeys::buy_object), parameters);
            }
            break;
        }
        case TaskAction::CompleteDelivery: model.totalDeliveries += amount; break;
        case TaskAction::SignContract:
            model.signedContracts += amount;
            // The overall count grows for every signing; the truck and rarity breakdowns grow only
            // when the extra carries the pair.
            if (const auto* pair = std::get_if<std::pair<TruckId, ContractRarity>>(&action.Extra)) {
                auto [truck, added] = model.contractsPerTruck.try_emplace(pair->first, amount);
                if (!added) truck->second += amount;
                auto [rarity, addedRarity] = model.contractsPerRarity.try_emplace(pair->second, amount);
                if (!addedRarity) rarity->second += amount;
            }
            break;
        case TaskAction::SpeedUpContract: model.speedUps += amount; break;
        case TaskAction::CompleteEvent: model.eventsCompleted += amount; break;
        case TaskAction::Use:
            Add(model.uses, KeyOf(action.Extra), amount);
            // Variants compare equal only when both hold the same alternative and value, so other
            // goods send nothing. Track is not consulted here.
            if (action.Extra == ActionExtra(GoodType::InstantCash)) {
                AnalyticsManager::SetEventWithParams(
                    AnalyticsKeys::booster_spawned,
                    {{AnalyticsKeys::location, level}, {AnalyticsKeys::type, AnalyticsInstantCash}});
            }
            break;
        case TaskAction::Earn: model.collectedCash += amount; break;
        case TaskAction::Spend: model.spend += amount; break;
        case TaskAction::WatchRewardedInTotal: model.rewardedWathced += amount; break;
        // Nothing is counted, but the kind is accepted so that PerformActions goes on to publish
        // it.
        case TaskAction::ReachMilestone: break;
        default: throw std::out_of_range("GameActionType");
    }
}

Subscription GameActionsListenerDataProxy::SubscribeAnyUpgradePerformed(
    std::function<void(const BigAmount&)> handler) const {
    // The subscriptions sit behind a shared pointer held by the returned handle's cleanup, so
    // ending that handle ends them all. The handler reads the totals through this proxy, which
    // must outlive it.
    auto all = std::make_shared<Subscriptions>();
    auto total = [this, handler = std::move(handler)](const BigAmount&) {
        BigAmount sum;
        for (const auto& [level, upgrades] : _totalUpgrades) sum += upgrades.Value();
        handler(sum);
    };
    for (const auto& [level, upgrades] : _totalUpgrades) *all += upgrades.Subscribe(total);
    return Subscription([all] { all->Clear(); });
}

bool GameActionsListenerDataProxy::IsActionCompleted(GameActionId id) const {
    const auto& done = _state->completedActions;
    return std::find(done.begin(), done.end(), id) != done.end();
}

void GameActionsListenerDataProxy::ListenAction(GameActionId id, const std::function<void()>& callback) {
    _actionsListeners.try_emplace(id, callback);  // the first listener of an action stays
}

void GameActionsListenerDataProxy::CompleteAction(GameActionId id) {
    if (IsActionCompleted(id)) return;
    // The id is recorded before the callback runs, so a callback that completes the same action
    // again returns at once. A listener added after completion is not called.
    _state->completedActions.push_back(id);
    if (auto it = _actionsListeners.find(id); it != _actionsListeners.end() && it->second) it->second();
}

BigAmount GameActionsListenerDataProxy::SumTargetsLevels(GameLevelId level, const std::vector<ObjectId>& ids) const {
    BigAmount sum;
    for (const auto& id : ids) sum += GetObjectLevel(level, id);
    return sum;
}

int GameActionsListenerDataProxy::CountPurchasedManagersFromList(GameLevelId level,
                                                                 const std::vector<ObjectId>& ids) const {
    const auto& managers = Model(level).managersPerObject;
    int count = 0;
    for (const auto& id : ids) {
        auto it = managers.find(std::visit([](auto value) { return CountedKey(value); }, id));
        count += it != managers.end() && it->second ? 1 : 0;
    }
    return count;
}

BigAmount GameActionsListenerDataProxy::GetObjectLevel(GameLevelId level, const ObjectId& id) const {
    const auto& counts = Model(level).upgradesPerObject;
    auto it = counts.find(std::visit([](auto value) { return CountedKey(value); }, id));
    return it == counts.end() ? BigAmount() : it->second;
}

BigAmount GameActionsListenerDataProxy::GetUses(GameLevelId level, GoodType good) const {
    const auto& uses = Model(level).uses;
    auto it = uses.find(good);
    return it == uses.end() ? BigAmount() : it->second;
}

BigAmount GameActionsListenerDataProxy::GetSignedContracts(GameLevelId level, const std::vector<TruckId>& trucks,
                                                           const std::vector<ContractRarity>& rarities) const {
    const auto& model = Model(level);
    // Without filters the overall count answers, which also includes signings that carried no
    // truck and rarity.
    if (trucks.empty() && rarities.empty()) return model.signedContracts;
    BigAmount sum;
    for (auto truck : trucks)
        if (auto it = model.contractsPerTruck.find(truck); it != model.contractsPerTruck.end()) sum += it->second;
    for (auto rarity : rarities)
        if (auto it = model.contractsPerRarity.find(rarity); it != model.contractsPerRarity.end()) sum += it->second;
    return sum;
}

BigAmount GameActionsListenerDataProxy::GetCompletedEventsCount() const {
    BigAmount sum;
    for (const auto& [level, model] : _state->gameActionsData) sum += model.eventsCompleted;
    Log::Info("Completed events {}", sum);
    return sum;
}

// Goes through PerformActions so that the use is counted, sent to analytics and published in one
// step.
void GameActionsListenerDataProxy::TrackInstantCash(GameLevelId level) {
    PerformActions(level, {{.GameActionType = TaskAction::Use, .LargeAmount = 1, .Extra = GoodType::InstantCash}});
}
