/*
 * Connects the tasks data to the popup's three cards and carries out their claims. Task data comes
 * in through a full rebuild or a single-slot update, and both go through RefreshCard, where
 * FinishViewInfo adds the bar colour and the callbacks. A press on a card comes back as Claim with
 * the slot index, which passes the tutorial gate, may show an ad, and then sends the reward
 * flying. Showing the popup can also start the short tasks tutorial, with two listeners that last
 * until it finishes.
 */
#include "ui/screens/tasks/tasks_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/screens/tasks/task_card_view.h"
#include "ui/screens/tasks/tasks_popup_view.h"

void TasksPopupPresenter::OnAwake() {
    auto* view = GetNode().Get<TasksPopupView>();
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i) _cards[i] = &view->Card(i);
    UseFadeTransitions();
    _subscriptions += view->ClickedClose.Subscribe([this] { OnCloseClicked(); });
    // Updates that arrive while the popup is hidden are dropped; OnShowScreen rebuilds the cards,
    // so nothing stale is shown.
    _subscriptions += _s.tasks.TaskUpdated().Subscribe([this](int slot, const TaskViewInfo& info) {
        if (GetNode().IsActive()) RefreshCard(slot, info);
    });
    // A new group rebuilds the cards even while the popup is hidden, so it opens on the current group.
    _subscriptions += _s.tasks.ReloadTasks().Subscribe([this](bool) { CreateTasksCards(); });
}

void TasksPopupPresenter::OnShowScreen(const std::any& extraData) {
    ScreenWithTutorialPresenter::OnShowScreen(extraData);
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::task_opened);
    CreateTasksCards();
    _s.gameActions.CompleteAction(GameActionId::OpenTasks);
    const GameLevelId level = _s.levels.CurrentGameLevel();
    // The lesson is a claim, so it waits for a task to claim: that way it can always be finished.
    if (_s.tutorial.IsTutorialFinished(TutorialScenarioId::ShortTasksTutorial) || _s.tasks.IsTaskClaimed(level, 0, 0) ||
        _s.tutorial.HasActiveTutorial() || _s.tasks.GetCompletedTasksCount().second == 0) {
        return;
    }
    _s.tutorial.StartTutorial(TutorialScenarioId::ShortTasksTutorial);
    // Steps that don't point at the x3 button are ignored. For one that does, the first visible
    // card that can be claimed and carries that target gets the free caption, and the search stops
    // there.
    _stepsListener = _s.tutorial.CurrentStep().Subscribe([this](const TutorialStepSo* step) {
        if (!step) return;
        const bool pointsAtX3 = std::ranges::any_of(
            step->PointersInfo, [](const PointerInfo& p) { return p.uiTargetId == UiTargetId::AdsClaimButton; });
        if (!pointsAtX3) return;
        for (TaskCardView* card : _cards) {
            if (card->GetNode().IsActive() && card->CanClaim() && card->HasTarget(UiTargetId::AdsClaimButton)) {
                card->ReplaceAdsOfferWithFree();
                return;
            }
        }
    });
    _tutorialFinish = _s.tutorial.TutorialFinished().Subscribe([this](TutorialScenarioId id) {
        // Another tutorial finishing must not end these listeners.
        if (id != TutorialScenarioId::ShortTasksTutorial) return;
        _stepsListener = Subscription();
        _tutorialFinish = Subscription();
    });
}

void TasksPopupPresenter::CreateTasksCards() {
    // Everything is hidden first, so a slot without a task stays hidden: infos for indexes 0 and 2
    // leave card 1 inactive.
    for (TaskCardView* card : _cards) card->GetNode().SetActive(false);
    for (const TaskViewInfo& info : _s.tasks.GenerateViewInfos()) {
        if (info.Index < 0 || info.Index >= static_cast<int>(_cards.size())) continue;
        _cards[static_cast<std::size_t>(info.Index)]->GetNode().SetActive(true);
        RefreshCard(info.Index, info);
    }
}

void TasksPopupPresenter::RefreshCard(int index, const TaskViewInfo& info) {
    if (index < 0 || index >= static_cast<int>(_cards.size())) return;
    _cards[static_cast<std::size_t>(index)]->ConfigureTask(FinishViewInfo(info));
}

TaskCardViewInfo TasksPopupPresenter::FinishViewInfo(const TaskViewInfo& info) {
    // The callbacks outlive this call, so they hold a copy of the index and not the info
    // reference.
    const int index = info.Index;
    return {
        .task = info,
        .greenBar = info.IsFinished && !info.IsClaimed,
        .GoClicked = [this, index] { _s.tasks.OpenTaskTarget(index); },
        .ClaimClicked = [this, index](Widget& button, bool x3) { Claim(index, button, x3); },
    };
}

// While a tutorial is active, a press counts only if the current step allows that very button, and
// it is then reported to the tutorial. A refused press changes nothing.
void TasksPopupPresenter::Claim(int index, Widget& button, bool x3) {
    if (_s.tutorial.HasActiveTutorial()) {
        const UiTargetId target = x3 ? UiTargetId::AdsClaimButton : UiTargetId::ClaimButton;
        if (!_s.tutorial.IsUiAccessibleByStep(target, std::nullopt)) return;
        _s.tutorial.TrackInteraction(TutorialAction::ClickUi, target);
    }
    // Taken now and copied into the claim, since an ad may delay the claim until the button has
    // moved or changed.
    const glm::vec2 start = button.GetRect().Center();
    auto claim = [this, index, x3, start] {
        const auto [currency, amount] = _s.tasks.ClaimTask(_s.levels.CurrentGameLevel(), _s.gameActions, index, x3);
        if (currency == CurrencyType::Gold) {
            _s.flyingItems.AddGold(amount, EarnSource::tasks, start);
        } else {
            _s.flyingItems.AddDollars(amount, EarnSource::tasks, start);
        }
    };
    // Only an x3 claim outside the short tasks tutorial goes through an ad. A plain claim, or x3
    // during that tutorial, runs at once.
    if (x3 && _s.tutorial.ActiveTutorialId() != TutorialScenarioId::ShortTasksTutorial) {
        _s.ads.ShowRewardedAds(claim, AdsPlacement::task_x3);
    } else {
        claim();
    }
}
