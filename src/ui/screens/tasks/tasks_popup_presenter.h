#pragma once

#include <array>

#include "engine/reactive/subscription.h"
#include "ui/framework/screens/tutorial_screen_presenters.h"

class FlyingItemsController;
class GameActionsListenerDataProxy;
class IRewardedAds;
class LevelsDataProxy;
class TaskCardView;
class TasksDataProxy;
class Widget;
struct TaskCardViewInfo;
struct TaskViewInfo;

/// What the tasks popup reads and changes.
struct TasksPopupServices {
    LevelsDataProxy& levels;
    IRewardedAds& ads;
    TasksDataProxy& tasks;
    TutorialDataProxy& tutorial;
    CamerasDataProxy& cameras;
    GameActionsListenerDataProxy& gameActions;
    FlyingItemsController& flyingItems;
};

/// The location's three short tasks: progress, reward, a hint of where to act, and the claims. Opening it
/// first on the first group starts the tasks tutorial, during which the x3 claim is free.
class TasksPopupPresenter final : public ScreenWithTutorialPresenter {
public:
    explicit TasksPopupPresenter(TasksPopupServices services)
        : ScreenWithTutorialPresenter(services.tutorial, services.cameras), _s(services) {}

    void OnAwake() override;

private:
    void OnShowScreen(const std::any& extraData) override;
    void CreateTasksCards();
    void RefreshCard(int index, const TaskViewInfo& info);
    TaskCardViewInfo FinishViewInfo(const TaskViewInfo& info);
    void Claim(int index, Widget& button, bool x3);

    TasksPopupServices _s;
    std::array<TaskCardView*, 3> _cards{};
    Subscription _stepsListener;  // while the tasks tutorial runs
    Subscription _tutorialFinish;
    Subscriptions _subscriptions;
};
