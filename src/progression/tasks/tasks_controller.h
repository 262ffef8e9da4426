#pragma once

#include "core/activation/activatable.h"
#include "core/ids/level_ids.h"
#include "engine/reactive/subscription.h"

struct GameActionData;
class GameActionsListenerDataProxy;
class LevelsDataProxy;
class TasksDataProxy;
class WalletDataProxy;

/// Connects the short tasks to the game on a location: loads the location's tasks, hands every counted action
/// to the tasks it concerns, and counts the wallet's income and spending as `Earn` and `Spend` actions.
class TasksController final : public ISceneActivatable {
public:
    TasksController(GameActionsListenerDataProxy& actions, LevelsDataProxy& levels, TasksDataProxy& tasks,
                    WalletDataProxy& wallet)
        : _actions(actions), _levels(levels), _tasks(tasks), _wallet(wallet) {}

    int ActivationPriority() const override { return 1; }
    void Activate() override;
    void Dispose();
    void OnGameActionPerformed(const GameActionData& action);

private:
    GameActionsListenerDataProxy& _actions;
    LevelsDataProxy& _levels;
    TasksDataProxy& _tasks;
    WalletDataProxy& _wallet;
    GameLevelId _gameLevel = GameLevelId::Level1;  // whose tasks are loaded
    Subscription _actionsListener;                 // of the loaded location
    Subscriptions _subscriptions;
};
