/*
 * Runs the short tasks of each location in groups. SetGameState wraps every location's saved group
 * in reactive properties that write back to the save, and LoadLevelTasks builds live tasks from
 * the current group for one location at a time. Claiming the last open task advances the group,
 * rebuilds the live tasks and announces the reload. SetGameState must therefore come first, and
 * the methods that take a task index need LoadLevelTasks as well.
 */
#include "data/proxies/tasks_data_proxy.h"

#include "core/analytics/analytics_manager.h"
#include "data/proxies/pending_services.h"

namespace {

ActiveTasksGroupData GenerateNewGroupModel(int id) {
    return {id, std::vector<ActiveTaskData>(TasksGroup::TaskCount)};
}

}  // namespace

ReactiveActiveTasksGroupData::ReactiveActiveTasksGroupData(ActiveTasksGroupData& saved) {
    // A save with fewer entries is padded with default tasks, so the indexing below stays in
    // range; a longer one keeps its extra entries.
    saved.savedTasks.resize(std::max(saved.savedTasks.size(), TasksGroup::TaskCount));
    GroupId.Set(saved.groupId);
    _writeBack += GroupId.SubscribeChanges([&saved](int id) { saved.groupId = id; });
    for (std::size_t i = 0; i < SavedTasks.size(); ++i) {
        SavedTasks[i].Set(saved.savedTasks[i]);
        // Captures the slot number and the saved group, not the element, so the group must outlive
        // this object.
        _writeBack += SavedTasks[i].Subscribe([&saved, i](const ActiveTaskData& task) { saved.savedTasks[i] = task; });
    }
}

void TasksDataProxy::SetGameState(GameStateModel& state) {
    for (auto level : EnumValues<GameLevelId>()) {
        _tasksBalances[level] = &_gameBalances.GetLevelBalances(level).tasks;
        auto& tasks = state.shortTasks[level];
        // Only a location without a saved group starts at group 0; existing progress is kept.
        if (!tasks.activeTasksGroup) tasks.activeTasksGroup = GenerateNewGroupModel(0);
        _tasksForLevels[level] = std::make_unique<ReactiveActiveTasksGroupData>(*tasks.activeTasksGroup);
    }
}

void TasksDataProxy::LoadLevelTasks(GameLevelId level, const GameActionsListenerDataProxy& counters) {
    // The subscriptions must end before the tasks they listen to are destroyed on the next line.
    _tasksListener.Clear();
    _activeTasks.clear();
    auto& group = *_tasksForLevels.at(level);
    const auto& balances = GetGroupBalances(level, group.GroupId.Value());
    for (int slot = 0; slot < static_cast<int>(TasksGroup::TaskCount); ++slot) {
        auto task = std::make_unique<ActiveTask>(level, group.SavedTasks[static_cast<std::size_t>(slot)],
                                                 balances.Get(slot), counters, _gameBalances);
        // Progress is brought up to date before subscribing. The handler below reads the task
        // through its slot in the live list, which is filled only at the end of this pass, so an
        // update arriving earlier would throw.
        task->UpdateProgress();
        _tasksListener +=
            task->TaskUpdated().Subscribe([this, slot](bool) { _taskUpdated.Publish(slot, ViewInfo(slot)); });
        _activeTasks.push_back(std::move(task));
    }
    // Catches a group that was already fully claimed when loaded, for example 3 finished and 0
    // unclaimed. The recursion ends at a group with work left, or at the last group, where
    // OpenNextGroup returns false.
    auto [finished, unclaimed] = GetCompletedTasksCount();
    if (finished == static_cast<int>(TasksGroup::TaskCount) && unclaimed == 0 && OpenNextGroup(level)) {
        LoadLevelTasks(level, counters);
        _reloadTasks.Publish(true);
    }
}

TaskViewInfo TasksDataProxy::ViewInfo(int index) const {
    const auto& task = GetActiveTaskByIndex(index);
    auto collected = task.GetCollected();
    auto required = task.GetRequired();
    auto [currency, reward] = task.GetReward();
    // Progress is a fraction, so 2 collected of 8 gives 0.25; a requirement of zero gives 0
    // instead of a division by zero.
    return {.Target = task.GetTarget(),
            .Index = index,
            .taskAction = task.GetTaskAction(),
            .Description = task.Description(),
            .IsClaimed = task.IsClaimed(),
            .IsFinished = task.IsFinished(),
            .Progress = required.IsZero() ? 0 : (collected / required).ToDouble(),
            .Collected = collected,
            .Required = required,
            .Reward = reward,
            .currencyType = currency};
}

std::vector<TaskViewInfo> TasksDataProxy::GenerateViewInfos() const {
    std::vector<TaskViewInfo> infos;
    infos.reserve(_activeTasks.size());
    for (int i = 0; i < static_cast<int>(_activeTasks.size()); ++i) infos.push_back(ViewInfo(i));
    return infos;
}

std::pair<CurrencyType, BigAmount> TasksDataProxy::ClaimTask(GameLevelId level,
                                                             const GameActionsListenerDataProxy& counters, int index,
                                                             bool applyX3) {
    // The group id is read before claiming, because loading the next group changes it and the
    // analytics event must name the group the task belonged to.
    int group = GetGroupIdForLevel(level);
    auto [currency, amount] = GetActiveTaskByIndex(index).Claim();
    if (applyX3) amount *= 3;
    // This may destroy and rebuild all live tasks, so the reward is taken out beforehand and no
    // reference to a task may be used afterwards.
    if (IsAllActiveTasksClaimed()) LoadNextTasksGroup(level, counters);
    // The task id counts through all groups at three tasks each: index 1 of group 2 becomes 1 + 3
    // * 2 = 7.
    AnalyticsManager::SetEventWithParams(
        AnalyticsKeys::task_completed,
        {{AnalyticsKeys::location, level}, {AnalyticsKeys::id, index + 3 * group}, {AnalyticsKeys::group_id, group}});
    PlayGameSound(AudioKey::TaskCompletedClaimReward);
    return {currency, amount};
}

std::pair<int, int> TasksDataProxy::GetCompletedTasksCount() const {
    int finished = 0, unclaimed = 0;
    for (const auto& task : _activeTasks) {
        if (!task->IsFinished()) continue;
        ++finished;
        if (!task->IsClaimed()) ++unclaimed;
    }
    return {finished, unclaimed};
}

bool TasksDataProxy::IsAllActiveTasksClaimed() const {
    // An empty list also counts as all claimed, since std::all_of is true for it.
    return std::all_of(_activeTasks.begin(), _activeTasks.end(), [](const auto& task) { return task->IsClaimed(); });
}

bool TasksDataProxy::IsTaskClaimed(GameLevelId level, int taskGroup, int taskIndex) const {
    const auto& group = *_tasksForLevels.at(level);
    // Only the current group's task states are kept, so a task of an earlier group counts as
    // claimed without a lookup.
    if (taskGroup < group.GroupId.Value()) return true;
    return group.SavedTasks.at(static_cast<std::size_t>(taskIndex)).Value().isCollected;
}

const TasksGroup& TasksDataProxy::GetGroupBalances(GameLevelId level, int groupId) const {
    return _tasksBalances.at(level)->GetGroupBalances(groupId);
}

bool TasksDataProxy::HasNextGroup(GameLevelId level) const {
    return GetGroupIdForLevel(level) + 1 < static_cast<int>(_tasksBalances.at(level)->tasks.size());
}

void TasksDataProxy::ResetTasks(GameLevelId level) {
    // Setting the properties also resets the save, through the write-back subscriptions.
    for (auto& task : _tasksForLevels.at(level)->SavedTasks) task.Set({});
}

bool TasksDataProxy::OpenNextGroup(GameLevelId level) {
    auto& group = _tasksForLevels.at(level)->GroupId;
    int last = static_cast<int>(_tasksBalances.at(level)->tasks.size()) - 1;
    // At the end the id is set to the last group, which also pulls back a saved id beyond the
    // list: with 5 groups, id 7 becomes 4.
    if (group.Value() + 1 > last) {
        group.Set(last);
        return false;
    }
    group.Set(group.Value() + 1);
    // Only the stored group changes here. The live tasks still belong to the old one until
    // LoadLevelTasks runs, which the callers in this class do after a true result.
    ResetTasks(level);
    return true;
}

bool TasksDataProxy::OpenPreviousGroup(GameLevelId level) {
    auto& group = _tasksForLevels.at(level)->GroupId;
    if (group.Value() - 1 < 0) {
        group.Set(0);
        return false;
    }
    group.Set(group.Value() - 1);
    ResetTasks(level);
    return true;
}

void TasksDataProxy::LoadNextTasksGroup(GameLevelId level, const GameActionsListenerDataProxy& counters) {
    // On the last group nothing happens: no sound, no reload, and the claimed tasks stay in place.
    if (!OpenNextGroup(level)) return;
    PlayGameSound(AudioKey::NewTasks);
    LoadLevelTasks(level, counters);
    // Published after the rebuild, so listeners already read the new group's tasks.
    _reloadTasks.Publish(true);
}

void TasksDataProxy::LoadPreviousTasksGroup(GameLevelId level, const GameActionsListenerDataProxy& counters) {
    if (!OpenPreviousGroup(level)) return;
    PlayGameSound(AudioKey::GoldCounter);
    LoadLevelTasks(level, counters);
    _reloadTasks.Publish(true);
}
