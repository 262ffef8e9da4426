/*
 * Routes game actions to the loaded level's tasks and feeds wallet movements into the same action
 * stream. Wallet handlers do not touch the tasks directly: they call `PerformActions`, and
 * progress is made when the action arrives through `ActionsPerformed`. The level remembered from
 * the last level change is the one wallet actions are booked on.
 */
#include "progression/tasks/tasks_controller.h"

#include <stdexcept>

#include "core/analytics/analytics_manager.h"
#include "core/utils/tagged_log.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"

void TasksController::Activate() {
    _subscriptions += _levels.ObservableCurrentLevel().Subscribe([this](const GameLevelId& level) {
        _actionsListener.Cancel();
        _gameLevel = level;
        _actionsListener = _actions.ActionsPerformed().Subscribe(
            [this](const GameActionData& action) { OnGameActionPerformed(action); });
        _tasks.LoadLevelTasks(level, _actions);
    });
    _subscriptions += _wallet.IncomeReceived().Subscribe(
        [this](const CurrencyType& currency, const BigAmount& amount, const EarnSource& source) {
            // Another currency throws before the analytics event or the action is sent, so neither
            // is recorded for it.
            if (currency != CurrencyType::Dollars && currency != CurrencyType::Gold) {
                throw std::out_of_range(fmt::format("currency {} is not earned", currency));
            }
            AnalyticsManager::SetEventWithParams(
                currency == CurrencyType::Dollars ? AnalyticsKeys::got_soft : AnalyticsKeys::got_hard,
                {{AnalyticsKeys::amount, amount}, {AnalyticsKeys::source, source}});
            _actions.PerformActions(_gameLevel,
                                    {{.GameActionType = TaskAction::Earn, .LargeAmount = amount, .Extra = source}});
        });
    // Spending carries the currency as its extra, where income carries the source. The spending
    // source is ignored.
    _subscriptions += _wallet.SpentMoney().Subscribe(
        [this](const CurrencyType& currency, const BigAmount& amount, const SpendingSources&) {
            _actions.PerformActions(_gameLevel,
                                    {{.GameActionType = TaskAction::Spend, .LargeAmount = amount, .Extra = currency}});
        });
}

void TasksController::Dispose() {
    // Held apart from the collection because it is replaced at each level change, so it needs its
    // own cancel.
    _actionsListener.Cancel();
    _subscriptions.Clear();
}

void TasksController::OnGameActionPerformed(const GameActionData& action) {
    for (const auto& task : _tasks.ActiveTasks()) {
        if (task->IsFinished()) continue;
        TaskLog.Info("Check action");
        if (task->CheckIsTarget(action)) task->UpdateProgress(&action);
    }
}
