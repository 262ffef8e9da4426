/*
 * Plays the tasks popup from progress to claim: reported game actions advance the tasks, taps on
 * the cards claim them, and the tests read the cards' texts, the wallet, the shown ads and the
 * active tutorial. TasksUi wires these together, passing each performed action to the active tasks
 * by a subscription of its own. Tasks have to be loaded before the popup is shown. Dollars arrive
 * only once the flying coins land, so the tests that check a payment let time pass first.
 */
#include <gtest/gtest.h>

#include "data/proxies/tasks_data_proxy.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "flying_rewards.h"
#include "panel_fixture.h"
#include "popups_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/tasks/tasks_popup_presenter.h"
#include "ui/screens/tasks/tasks_popup_template.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;

/// The tasks popup over the shipped first location's tasks; each reported action reaches the tasks it
/// concerns, as the location's tasks controller passes it on.
struct TasksUi : PanelFixture {
    // Comes first because the proxies, the rewards and the services below are built from its
    // parts.
    PopupsData data;
    TasksDataProxy tasks{data.balances};
    NewReputationDataProxy reputation{data.balances};
    // A finished task is skipped, so its progress stops at the goal: with 5 deliveries asked, 3
    // and then 4 more leave it at 5, and the last two actions change nothing.
    Subscription counting = data.actions.ActionsPerformed().Subscribe([this](const GameActionData& action) {
        for (const auto& task : tasks.ActiveTasks()) {
            if (!task->IsFinished() && task->CheckIsTarget(action)) task->UpdateProgress(&action);
        }
    });
    FlyingRewards rewards{screens, theme, data.wallet, data.playerLevel, reputation};
    TasksPopupServices services{
        .levels = data.levels,
        .ads = data.ads,
        .tasks = tasks,
        .tutorial = data.tutorials,
        .cameras = data.cameras,
        .gameActions = data.actions,
        .flyingItems = rewards.flying,
    };
    std::vector<int> hints;
    // Notes the slot of each request to go to a task's target, so a test can see which card sent
    // it.
    Subscription hintWatch = tasks.GoToTaskTarget().Subscribe([this](int slot) { hints.push_back(slot); });

    explicit TasksUi(bool tutorialPassed = true, glm::ivec2 screen = {540, 1170}) : PanelFixture(screen) {
        // Both proxies need the state before LoadLevelTasks is called below.
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&tasks, &reputation})
            proxy->SetGameState(data.state);
        // With its progress entry erased the tutorial counts as never started. The tutorials are
        // then given the state again, as they were set up from it before the change.
        if (!tutorialPassed) {  // never started
            data.state.tutorialsData.tutorialsProgress.erase(TutorialScenarioId::ShortTasksTutorial);
            data.tutorials.SetGameState(data.state);
        }
        tasks.LoadLevelTasks(L1, data.actions);
        templates[ScreenName::TasksPopup] = [this](Node& root) { BuildTasksPopup(root, theme, services); };
    }
    // The popup lives under the base class's engine, which outlasts the members of this struct. It
    // is destroyed here, with a step to follow, while the services and proxies it uses are still
    // alive. A test that has already closed it finds no node.
    ~TasksUi() {
        if (Node* popup = screens.Find("TasksPopup")) popup->Destroy();
        engine.Step();
    }
    // Slots count from 0 and the nodes from 1: slot 0 is "Task1".
    Node& Card(int slot) { return *Named(Screen(ScreenName::TasksPopup), fmt::format("Task{}", slot + 1)); }
    bool Shown(int slot, std::string_view part) { return Named(Card(slot), part)->IsActive(); }
    std::string Text(int slot, std::string_view part) {
        Node* node = Named(Card(slot), part);
        // Serves both kinds of part: a node that is a text itself, and a button whose text is in a
        // child called "label".
        if (!node->Get<TextWidget>()) node = node->Find("label");
        return node->Get<TextWidget>()->Text();
    }
    void TapOnCard(int slot, std::string_view part) {
        Wait(0.05);  // laid out since the last change
        Tap(Named(Card(slot), part)->Get<Widget>()->ScreenRect().Center());
        Wait(0.25);
    }
    // Sends separate actions of amount 1, not one action of the whole count, so the surplus beyond
    // a task's goal meets a finished task.
    void Deliver(int count) {
        for (int i = 0; i < count; ++i)
            data.actions.PerformActions(L1, {{.GameActionType = TaskAction::CompleteDelivery, .LargeAmount = 1}});
    }
    // Brings the group's three tasks to their goals without claiming them. A task that is not a
    // delivery is taken for an upgrade of Conveyor1 or Loader1, and both are raised whichever it
    // asks for; a group with other targets would need more here.
    void FinishAll() {
        for (int slot = 0; slot < 3; ++slot) {
            const ActiveTask& task = tasks.GetActiveTaskByIndex(slot);
            if (task.GetTaskAction() == TaskAction::CompleteDelivery) {
                Deliver(10);
                continue;
            }
            // Upgrade tasks measure the objects' own levels.
            data.conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor1).UpgradeLevel(10);
            data.loaders.GetObjectDataProxy(L1, LoaderId::Loader1).UpgradeLevel(10);
            // Reported after the levels were raised, because the action is what makes a task
            // measure them again.
            data.actions.PerformActions(
                L1, {{.GameActionType = TaskAction::Upgrade, .LargeAmount = 10, .Extra = ConveyorId::Conveyor1}});
            data.actions.PerformActions(
                L1, {{.GameActionType = TaskAction::Upgrade, .LargeAmount = 10, .Extra = LoaderId::Loader1}});
        }
    }
};

}  // namespace

TEST(TasksPopup, ShowsEachTaskAndFollowsItsProgress) {
    TasksUi ui;
    ui.Show(ScreenName::TasksPopup);
    Shots::Save(ui.engine, "tasks_popup");
    ExpectTextsFit(ui.Screen(ScreenName::TasksPopup));
    EXPECT_EQ(ui.analytics.Names().back(), "task_opened");
    EXPECT_TRUE(ui.data.actions.IsActionCompleted(GameActionId::OpenTasks));
    ASSERT_EQ(ui.tasks.GetActiveTaskByIndex(1).GetTaskAction(), TaskAction::CompleteDelivery);
    EXPECT_TRUE(ui.Shown(0, "goButton"));   // an upgrade can be shown
    EXPECT_FALSE(ui.Shown(1, "goButton"));  // deliveries happen by themselves
    EXPECT_FALSE(ui.Shown(1, "claimButton"));
    // The button keeps this plain label until the task is finished, then changes to the ClaimX3
    // text.
    EXPECT_EQ(ui.Text(1, "claimX3Button"), "Claim");

    ui.Deliver(3);
    EXPECT_EQ(ui.Text(1, "label"), "Completed 3/5");
    // 3 of 5 deliveries fill 0.6 of the bar.
    EXPECT_NEAR(PanelFixture::Named(ui.Card(1), "progressBar")->Get<Slider>()->Value(), 0.6, 1e-6);
    ui.Deliver(4);  // more than needed
    EXPECT_EQ(ui.Text(1, "label"), "Completed 5/5");
    EXPECT_TRUE(ui.Shown(1, "claimButton"));
    EXPECT_FALSE(ui.Shown(1, "goButton"));
    EXPECT_EQ(ui.Text(1, "claimX3Button"), ui.theme.Text("ClaimX3"));
    ui.Wait(0.05);
    Shots::Save(ui.engine, "tasks_popup_finished");

    ui.TapOnCard(0, "goButton");
    EXPECT_EQ(ui.hints, std::vector<int>{0});
}

TEST(TasksPopup, AClaimPaysOnceAndTheX3ClaimNeedsAWatchedAd) {
    TasksUi ui;
    ui.Show(ScreenName::TasksPopup);
    ui.Deliver(5);
    // Read before the claim, since a claimed card shows a reward of 0.
    const BigAmount reward = ui.tasks.GenerateViewInfos()[1].Reward;
    const BigAmount before = ui.data.Dollars();

    // The ad does not pay out, so the task must stay unclaimed and can be tapped again.
    ui.data.ads.ready = false;
    ui.TapOnCard(1, "claimX3Button");
    EXPECT_FALSE(ui.tasks.GetActiveTaskByIndex(1).IsClaimed());
    ui.data.ads.ready = true;
    ui.TapOnCard(1, "claimX3Button");
    ui.Wait(3);  // the coins land
    EXPECT_TRUE(ui.tasks.GetActiveTaskByIndex(1).IsClaimed());
    EXPECT_EQ(ui.data.ads.shown.back(), AdsPlacement::task_x3);
    // The gain is three times the reward in all, not three times on top of it; compared as doubles
    // with a small tolerance.
    EXPECT_NEAR((ui.data.Dollars() - before).ToDouble(), (reward * 3.0).ToDouble(), 1e-6);
    EXPECT_TRUE(ui.Shown(1, "claimedMarkObject"));
    EXPECT_EQ(ui.Text(1, "rewardText"), "<sprite=0>  0");
    EXPECT_EQ(ui.Text(1, "claimX3Button"), "Claimed");
}

TEST(TasksPopup, ClaimingTheLastTaskOfAGroupBringsTheNext) {
    TasksUi ui;
    ui.Show(ScreenName::TasksPopup);
    const int group = ui.tasks.GetGroupIdForLevel(L1);
    const std::string firstTitle = ui.Text(0, "titleText");
    ui.FinishAll();
    for (int slot = 0; slot < 3; ++slot) {
        // Checked anew for each slot: the first two claims must leave the group in place, and only
        // the third may replace it.
        ASSERT_TRUE(ui.Shown(slot, "claimButton")) << slot;
        ui.TapOnCard(slot, "claimButton");
    }
    EXPECT_EQ(ui.tasks.GetGroupIdForLevel(L1), group + 1);
    EXPECT_NE(ui.Text(0, "titleText"), firstTitle);
    // The cards are used for the new group, whose tasks are still unclaimed, so the marks must be
    // gone.
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(ui.Shown(slot, "claimedMarkObject"));
}

TEST(TasksPopup, TheFirstClaimIsTaughtAndItsX3IsFree) {
    // False leaves the tutorial unplayed; the other tests run with it passed.
    TasksUi ui(false);
    ui.Show(ScreenName::TasksPopup);  // nothing to claim yet: nothing to teach
    EXPECT_EQ(ui.data.tutorials.ActiveTutorialId(), TutorialScenarioId::None);
    ui.TapOn(ScreenName::TasksPopup, "closeButton");
    ui.Wait(0.5);

    ui.Deliver(5);
    ui.Show(ScreenName::TasksPopup);
    ASSERT_EQ(ui.data.tutorials.ActiveTutorialId(), TutorialScenarioId::ShortTasksTutorial);
    // Plays the taught clicks by finishing such steps directly. It stops at the first step that
    // ends in another way, or when there is no step left; the null check must come before the step
    // is read.
    while (ui.data.tutorials.CurrentStep().Value() &&
           ui.data.tutorials.CurrentStep().Value()->stepFinishLogic == StepFinishLogic::Click) {
        ui.data.tutorials.FinishStep();
    }
    EXPECT_EQ(ui.Text(1, "claimX3Button"), "Free x3");
    EXPECT_NE(ui.Text(0, "claimX3Button"), "Free x3");  // not on a task that cannot be claimed
    const BigAmount reward = ui.tasks.GenerateViewInfos()[1].Reward;
    const BigAmount before = ui.data.Dollars();
    ui.TapOnCard(1, "claimX3Button");
    ui.Wait(3);
    // The triple reward was paid without an ad, unlike the x3 claim outside the tutorial.
    EXPECT_TRUE(ui.data.ads.shown.empty());
    EXPECT_NEAR((ui.data.Dollars() - before).ToDouble(), (reward * 3.0).ToDouble(), 1e-6);
    ui.data.tutorials.FinishActiveTutorial(true);
    EXPECT_TRUE(ui.data.tutorials.IsTutorialFinished(TutorialScenarioId::ShortTasksTutorial));
}

TEST(TasksPopup, FitsEveryScreenWithTheLargestAmounts) {
    for (glm::ivec2 size : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        // A new fixture for each size, so the groups opened for one do not carry over to the next.
        TasksUi ui(true, size);
        for (int i = 0; i < 40; ++i) ui.tasks.OpenNextGroup(L1);  // the last groups ask and pay the most
        // The groups were moved on behind the loaded tasks, so these are loaded again and the
        // reload announced before the popup is built.
        ui.tasks.LoadLevelTasks(L1, ui.data.actions);
        ui.tasks.InvokeReload();
        ui.Show(ScreenName::TasksPopup);
        Shots::Save(ui.engine, "tasks_popup_largest");
        ExpectTextsFit(ui.Screen(ScreenName::TasksPopup));
    }
}
