#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/balances/game_balances.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "engine/reactive/property.h"

/// A saved task state is a change when any field differs exactly, so no small step is lost.
template <>
struct SameValue<ActiveTaskData> {
    bool operator()(const ActiveTaskData& a, const ActiveTaskData& b) const {
        return a.isFinished == b.isFinished && a.isCollected == b.isCollected && a.savedSteps.IsExactly(b.savedSteps);
    }
};

/// What a task points at: an object, a good, or nothing.
using TaskTarget = std::optional<CountedKey>;

/// The object a task points at; none for a good or nothing.
inline std::optional<ObjectId> TargetObject(const TaskTarget& target) {
    if (!target) return std::nullopt;
    return std::visit(
        [](auto id) -> std::optional<ObjectId> {
            if constexpr (std::is_same_v<decltype(id), GoodType>) {
                return std::nullopt;
            } else {
                return ObjectId(id);
            }
        },
        *target);
}

/// The live task of one slot: decides which counted actions concern it, measures its progress by its logic,
/// marks itself finished and hands out its reward. Its state is the saved one, shared with the tasks proxy.
class ActiveTask {
public:
    ActiveTask(GameLevelId level, Property<ActiveTaskData>& activeTaskData, const TaskBalance& taskBalance,
               const GameActionsListenerDataProxy& counters, const GameBalances& balances);

    TaskAction GetTaskAction() const { return _taskBalance.GetTaskAction(); }
    bool IsBackgroundTask() const { return _behaviour.taskProgressLogic == TaskProgressLogic::Background; }
    bool IsFinished() const { return _activeTaskData.Value().isFinished; }
    bool IsClaimed() const { return _activeTaskData.Value().isCollected; }
    std::string Description() const;
    const Subject<bool>& TaskUpdated() const { return _taskUpdated; }

    bool CheckIsTarget(const GameActionData& action) const;
    /// Counts an accepted action (for tasks counted by appearance), then re-evaluates.
    void UpdateProgress(const GameActionData* action = nullptr);
    BigAmount GetCollected() const;
    BigAmount GetRequired() const;
    TaskTarget GetTarget() const;
    std::pair<CurrencyType, BigAmount> GetReward() const { return {_taskBalance.rewardCurrency, _taskBalance.reward}; }
    /// Marks the reward taken and answers it; checks nothing.
    std::pair<CurrencyType, BigAmount> Claim();
    std::string ToString() const;

private:
    Property<ActiveTaskData>& _activeTaskData;
    const TaskBehaviour& _behaviour;
    const GameActionsListenerDataProxy& _counters;
    const GameBalances& _gameBalances;
    GameLevelId _gameLevel;
    const TaskBalance& _taskBalance;
    Subject<bool> _taskUpdated;
};
