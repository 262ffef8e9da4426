#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/proxies/active_task.h"

/// The card record of one short task; the tasks popup adds its own parts.
struct TaskViewInfo {
    TaskTarget Target;
    int Index = 0;  // slot in the live list
    TaskAction taskAction = TaskAction::Upgrade;
    std::string Description;
    bool IsClaimed = false;
    bool IsFinished = false;
    double Progress = 0;  // collected / required
    BigAmount Collected;
    BigAmount Required;
    BigAmount Reward;
    CurrencyType currencyType = CurrencyType::Dollars;
};

/// The live view of one location's group of tasks, writing every change into the save.
class ReactiveActiveTasksGroupData {
public:
    explicit ReactiveActiveTasksGroupData(ActiveTasksGroupData& saved);

    Property<int> GroupId;
    std::array<Property<ActiveTaskData>, TasksGroup::TaskCount> SavedTasks;

private:
    Subscriptions _writeBack;
};

/// Per location, the current group of short tasks and the state of its three tasks. Builds the live tasks of
/// the location being played, moves on when all three are claimed and returns the reward to pay.
class TasksDataProxy : public IDataProxy {
public:
    explicit TasksDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override;

    void LoadLevelTasks(GameLevelId level, const GameActionsListenerDataProxy& counters);
    const std::vector<std::unique_ptr<ActiveTask>>& ActiveTasks() const { return _activeTasks; }
    ActiveTask& GetActiveTaskByIndex(int index) const { return *_activeTasks.at(static_cast<std::size_t>(index)); }
    std::vector<TaskViewInfo> GenerateViewInfos() const;
    /// The reward to pay (three times with `applyX3`); the popup pays it.
    std::pair<CurrencyType, BigAmount> ClaimTask(GameLevelId level, const GameActionsListenerDataProxy& counters,
                                                 int index, bool applyX3);
    /// (finished, finished but not claimed) over the live tasks.
    std::pair<int, int> GetCompletedTasksCount() const;
    bool IsAllActiveTasksClaimed() const;
    bool IsTaskClaimed(GameLevelId level, int taskGroup, int taskIndex) const;
    const ReactiveActiveTasksGroupData& GetActiveTasksGroupData(GameLevelId level) const {
        return *_tasksForLevels.at(level);
    }
    int GetGroupIdForLevel(GameLevelId level) const { return _tasksForLevels.at(level)->GroupId.Value(); }
    const TasksGroup& GetGroupBalances(GameLevelId level, int groupId) const;
    bool HasNextGroup(GameLevelId level) const;
    bool OpenNextGroup(GameLevelId level);
    bool OpenPreviousGroup(GameLevelId level);
    void LoadNextTasksGroup(GameLevelId level, const GameActionsListenerDataProxy& counters);
    void LoadPreviousTasksGroup(GameLevelId level, const GameActionsListenerDataProxy& counters);

    void InvokeReload() { _reloadTasks.Publish(true); }
    void OpenTaskTarget(int index) { _goToTaskTarget.Publish(index); }
    const Subject<bool>& ReloadTasks() const { return _reloadTasks; }
    const Subject<int>& GoToTaskTarget() const { return _goToTaskTarget; }
    const Subject<int, TaskViewInfo>& TaskUpdated() const { return _taskUpdated; }

private:
    TaskViewInfo ViewInfo(int index) const;
    void ResetTasks(GameLevelId level);

    const GameBalances& _gameBalances;
    std::map<GameLevelId, const TasksData*> _tasksBalances;
    std::map<GameLevelId, std::unique_ptr<ReactiveActiveTasksGroupData>> _tasksForLevels;
    std::vector<std::unique_ptr<ActiveTask>> _activeTasks;
    Subject<bool> _reloadTasks;
    Subject<int> _goToTaskTarget;
    Subject<int, TaskViewInfo> _taskUpdated;
    Subscriptions _tasksListener;  // of the live tasks; ends before them
};
