/*
 * Runs one task against its saved state: it filters reported actions, measures progress, and
 * records when the task is finished and when its reward is taken. UpdateProgress does not filter,
 * so an action has to pass CheckIsTarget before it is handed over. Progress comes from one of two
 * sources: `Appearance` tasks add up amounts in the saved state, while `Background` tasks read
 * totals from the shared counters. State changes are made on a copy and written back through the
 * property, and `_taskUpdated` is published after that.
 */
#include "data/proxies/active_task.h"

#include "engine/log/log.h"

namespace {

// The extra of an action as an object id, when it is one.
std::optional<ObjectId> ObjectOf(const ActionExtra& extra) {
    return std::visit(
        [](const auto& value) -> std::optional<ObjectId> {
            using T = std::decay_t<decltype(value)>;
            // Decided at compile time, so the conversion is not even compiled for extras that
            // cannot become an object id, such as a truck and rarity pair. Those give no object.
            if constexpr (std::is_constructible_v<ObjectId, T> && !std::is_same_v<T, std::monostate>)
                return ObjectId(value);
            return std::nullopt;
        },
        extra);
}

// An extra that holds no object is refused, even by a selector with `Any` set.
bool Contains(const AnyGameObjectsSelector& selector, const ActionExtra& extra) {
    auto object = ObjectOf(extra);
    return object && selector.Contains(*object);
}

template <class T>
bool Equals(const ActionExtra& extra, T expected) {
    // get_if gives null when the extra holds another type, so a mismatch of type counts as "not
    // equal" and does not throw.
    const auto* value = std::get_if<T>(&extra);
    return value && *value == expected;
}

}  // namespace

// The level is copied, but the state, balance, counters and balances are held by reference and
// must outlive this task. `_behaviour` points inside `taskBalance`. It is set from the parameter
// because `_taskBalance` is declared later in the class and is not yet bound at that moment.
ActiveTask::ActiveTask(GameLevelId level, Property<ActiveTaskData>& activeTaskData, const TaskBalance& taskBalance,
                       const GameActionsListenerDataProxy& counters, const GameBalances& balances)
    : _activeTaskData(activeTaskData),
      _behaviour(taskBalance.GetBehaviour()),
      _counters(counters),
      _gameBalances(balances),
      _gameLevel(level),
      _taskBalance(taskBalance) {}

std::string ActiveTask::Description() const {
    return _taskBalance.description.empty() ? _taskBalance.GenerateDescription() : _taskBalance.description;
}

bool ActiveTask::CheckIsTarget(const GameActionData& action) const {
    const auto& behaviour = _taskBalance.behaviour;
    // An action of another kind is refused, with one exception: a milestone task also accepts
    // upgrades of its objects, since its background progress is the sum of their levels.
    if (action.GameActionType != GetTaskAction()) {
        const auto* milestone = std::get_if<ReachMilestoneTaskBehaviour>(&behaviour);
        return action.GameActionType == TaskAction::Upgrade && milestone &&
               Contains(milestone->secondParameter, action.Extra);
    }
    return std::visit(
        [&](const auto& kind) -> bool {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, UpgradeTaskBehaviour> || std::is_same_v<K, BuyTaskBehaviour> ||
                          std::is_same_v<K, HireManagerTaskBehaviour>) {
                return Contains(kind.firstParameter, action.Extra);
            } else if constexpr (std::is_same_v<K, SignContractTaskBehaviour>) {
                // The extra stores the truck first and the rarity second, while IsFitsRequirements
                // takes the rarity first, hence the swapped order.
                const auto* pair = std::get_if<std::pair<TruckId, ContractRarity>>(&action.Extra);
                return pair && IsFitsRequirements(kind, pair->second, pair->first);
            } else if constexpr (std::is_same_v<K, UseTaskBehaviour> || std::is_same_v<K, EarnTaskBehaviour> ||
                                 std::is_same_v<K, SpendTaskBehaviour>) {
                return Equals(action.Extra, kind.firstParameter);
            } else if constexpr (std::is_same_v<K, ReachMilestoneTaskBehaviour>) {
                return Contains(kind.secondParameter, action.Extra);
            } else {
                // Deliveries, speed-ups, events and rewarded views have no parameter to compare,
                // so the matching kind is enough.
                return true;
            }
        },
        behaviour);
}

// Without an action this just measures again, which suits a refresh after the counters have
// changed.
void ActiveTask::UpdateProgress(const GameActionData* action) {
    Log::Info("TASK: Refresh task");
    if (action && _behaviour.taskProgressLogic == TaskProgressLogic::Appearance) {
        auto data = _activeTaskData.Value();
        // Must be stored before GetCollected runs, because that reads the saved steps back. With 2
        // steps saved, an amount of 1 and 3 required, the task sees 3 >= 3 and finishes in this
        // same call.
        data.savedSteps += action->LargeAmount;
        _activeTaskData.Set(data);
    }
    auto collected = GetCollected();
    auto required = GetRequired();
    Log::Info("Collected {}: {} Required: {}", _taskBalance.description, collected, required);
    // The flag is set here and not cleared if a later measurement falls below the requirement.
    if (collected >= required) {
        Log::Info("TASK: Finished task");
        auto data = _activeTaskData.Value();
        data.isFinished = true;
        _activeTaskData.Set(data);
    }
    // Published on each call, finished or not, and after the state is written, so a subscriber
    // that asks IsFinished gets the new answer.
    _taskUpdated.Publish(true);
}

BigAmount ActiveTask::GetCollected() const {
    // Counting by appearance ignores the counters entirely, whatever the kind of task.
    if (_behaviour.taskProgressLogic == TaskProgressLogic::Appearance) return _activeTaskData.Value().savedSteps;
    const auto level = _gameLevel;
    return std::visit(
        [&](const auto& kind) -> BigAmount {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, UpgradeTaskBehaviour> || std::is_same_v<K, BuyTaskBehaviour>) {
                return _counters.SumTargetsLevels(level, kind.firstParameter.GetObjects());
            } else if constexpr (std::is_same_v<K, HireManagerTaskBehaviour>) {
                return _counters.CountPurchasedManagersFromList(level, kind.firstParameter.GetObjects());
            } else if constexpr (std::is_same_v<K, CompleteDeliveryTaskBehaviour>) {
                return _counters.GetCompletedDeliveries(level);
            } else if constexpr (std::is_same_v<K, SignContractTaskBehaviour>) {
                std::vector<ContractRarity> rarities;
                // The selector yields contract ids and rarities mixed in one list; the counter
                // takes rarities, so those are picked out.
                for (const auto& term : kind.firstParameter.GetObjects(false))
                    if (const auto* rarity = std::get_if<ContractRarity>(&term)) rarities.push_back(*rarity);
                return _counters.GetSignedContracts(level, kind.secondParameter.GetObjects(false), rarities);
            } else if constexpr (std::is_same_v<K, SpeedUpContractTaskBehaviour>) {
                return _counters.GetSpeedUpCount(level);
            } else if constexpr (std::is_same_v<K, CompleteEventTaskBehaviour>) {
                // Unlike the other counters used here, this one is asked without a level.
                return _counters.GetCompletedEventsCount();
            } else if constexpr (std::is_same_v<K, UseTaskBehaviour>) {
                return _counters.GetUses(level, kind.firstParameter);
            } else if constexpr (std::is_same_v<K, EarnTaskBehaviour>) {
                return _counters.GetEarnedCash(level);
            } else if constexpr (std::is_same_v<K, SpendTaskBehaviour>) {
                return _counters.GetSpendCash(level);
            } else if constexpr (std::is_same_v<K, WatchRewardedTaskBehaviour>) {
                return _counters.GetWatchedAds(level);
            } else {
                // The remaining kind is the milestone task, whose objects are in its second
                // parameter; the first names the milestone.
                return _counters.SumTargetsLevels(level, kind.secondParameter.GetObjects());
            }
        },
        _taskBalance.behaviour);
}

// A milestone task needs the level that the balances give for its milestone, so its own
// `amountCount` plays no part here. Other kinds use that amount.
BigAmount ActiveTask::GetRequired() const {
    if (const auto* milestone = std::get_if<ReachMilestoneTaskBehaviour>(&_taskBalance.behaviour)) {
        return _gameBalances.GetLevelForMilestone(milestone->firstParameter);
    }
    return _behaviour.amountCount;
}

// Picks the first object in the selector's order. With no rooms selected but a conveyor and a
// truck listed, the target is the conveyor. An empty selection gives no target.
TaskTarget ActiveTask::GetTarget() const {
    auto first = [](const std::vector<ObjectId>& objects) -> TaskTarget {
        if (objects.empty()) return std::nullopt;
        return std::visit([](auto id) { return CountedKey(id); }, objects.front());
    };
    return std::visit(
        [&](const auto& kind) -> TaskTarget {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, UpgradeTaskBehaviour> || std::is_same_v<K, BuyTaskBehaviour> ||
                          std::is_same_v<K, HireManagerTaskBehaviour>) {
                return first(kind.firstParameter.GetObjects());
            } else if constexpr (std::is_same_v<K, SignContractTaskBehaviour>) {
                auto trucks = kind.secondParameter.GetObjects(false);
                // Both arms are spelled as TaskTarget so that the conditional has one type.
                return trucks.empty() ? TaskTarget() : TaskTarget(trucks.front());
            } else if constexpr (std::is_same_v<K, UseTaskBehaviour>) {
                return kind.firstParameter;
            } else if constexpr (std::is_same_v<K, ReachMilestoneTaskBehaviour>) {
                return first(kind.secondParameter.GetObjects());
            } else {
                return std::nullopt;
            }
        },
        _taskBalance.behaviour);
}

// The flag is stored before publishing, so subscribers already see the task as claimed. The reward
// is just returned: adding it to the player's balance is left to the caller.
std::pair<CurrencyType, BigAmount> ActiveTask::Claim() {
    Log::Info("TASK: Collected task reward");
    auto data = _activeTaskData.Value();
    data.isCollected = true;
    _activeTaskData.Set(data);
    _taskUpdated.Publish(true);
    return GetReward();
}

std::string ActiveTask::ToString() const {
    return fmt::format("{}: {}", GetTaskAction(), _taskBalance.ToString());
}
