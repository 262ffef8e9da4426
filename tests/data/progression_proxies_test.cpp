/*
 * Exercises the proxies that keep a player's progress (actions, tasks, tutorials, contracts, shop,
 * camera focus) and the object selectors that tasks are built from. The stateful tests share one
 * shape: create the engine, attach a GameStateModel with SetGameState, call the proxy, then check
 * its answers or what it wrote into the state. Task tests also need the actions proxy, because
 * background tasks take their progress from the counts it has gathered. The engine supplies the
 * clock that contract and shop timings are measured on, and the log in which a warning is looked
 * up.
 */
#include <gtest/gtest.h>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/shop_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data_fixture.h"

namespace {

// Selects just the given loaders. The filter has to name the Loaders kind as well, because the id
// lists are read per kind.
AnyGameObjectsSelector Objects(std::vector<LoaderId> loaders) {
    AnyGameObjectsSelector selector;
    selector.filter = static_cast<int>(GameObjectsFilter::Loaders);
    selector.Loaders.ids = std::move(loaders);
    return selector;
}

// The extra says which object, contract or good the action touched, and stays empty for kinds that
// have none, such as CompleteDelivery.
GameActionData Action(TaskAction kind, BigAmount amount, ActionExtra extra = {}) {
    return {.GameActionType = kind, .LargeAmount = amount, .Extra = extra};
}

}  // namespace

// Counts are kept per location and per object, so work on Level2 must not show up on Level1. The
// batches also check how often each action is published and what remains counted when a batch
// fails halfway.
TEST(GameActions, CountsPerLocationAndKind) {
    LoggingEngine log;
    GameStateModel state;
    GameActionsListenerDataProxy actions;
    actions.SetGameState(state);
    std::vector<BigAmount> totals;
    Subscription any = actions.SubscribeAnyUpgradePerformed([&](const BigAmount& total) { totals.push_back(total); });
    // Subscribing delivers three totals straight away, before any action is performed, so later
    // checks look at the last total and not at how many arrived.
    EXPECT_EQ(totals.size(), 3u);
    int published = 0;
    Subscription s = actions.ActionsPerformed().Subscribe([&](const GameActionData&) { ++published; });
    actions.PerformActions(GameLevelId::Level2, {Action(TaskAction::BuyObject, 1, ConveyorId::Conveyor1),
                                                 Action(TaskAction::BuyObject, 3, ConveyorId::Conveyor1),
                                                 Action(TaskAction::Upgrade, 2, LoaderId::Loader1)});
    // Amounts add up rather than entries: the two purchases of 1 and 3 give level 4, although only
    // two actions were sent.
    EXPECT_EQ(actions.GetObjectLevel(GameLevelId::Level2, ConveyorId::Conveyor1), BigAmount(4));
    EXPECT_EQ(actions.GetObjectLevel(GameLevelId::Level2, LoaderId::Loader1), BigAmount(2));
    // Purchases and upgrades feed the same total: 1 + 3 for the conveyor and 2 for the loader make
    // 6.
    EXPECT_EQ(state.gameActionsData[GameLevelId::Level2].totalUpgrades, BigAmount(6));
    EXPECT_TRUE(actions.GetObjectLevel(GameLevelId::Level1, ConveyorId::Conveyor1).IsZero());
    EXPECT_EQ(totals.back(), BigAmount(6));

    actions.PerformActions(GameLevelId::Level1,
                           {Action(TaskAction::SignContract, 1, std::pair{TruckId::Truck1, ContractRarity::Rare})});
    // One signing answers 2 when both a truck and a rarity are asked for, and 1 when both lists
    // are empty. The lists therefore do not simply narrow the count.
    EXPECT_EQ(actions.GetSignedContracts(GameLevelId::Level1, {TruckId::Truck1}, {ContractRarity::Rare}), BigAmount(2));
    EXPECT_EQ(actions.GetSignedContracts(GameLevelId::Level1, {}, {}), BigAmount(1));

    // A kind past the last counts and publishes what came before it, then stops.
    EXPECT_THROW(actions.PerformActions(GameLevelId::Level1, {Action(TaskAction::CompleteDelivery, 1),
                                                              Action(static_cast<TaskAction>(12), 1),
                                                              Action(TaskAction::CompleteDelivery, 1)}),
                 std::out_of_range);
    // Only the delivery ahead of the unknown kind is counted; the one behind it is never reached,
    // otherwise this would be 2.
    EXPECT_EQ(actions.GetCompletedDeliveries(GameLevelId::Level1), BigAmount(1));
    // Three actions from the first batch, one signing and one delivery make 5. The action of
    // unknown kind is not published.
    EXPECT_EQ(published, 5);

    // The different increments tell the outcomes apart: 1 means the first listener ran once, 10
    // would mean the second had replaced it, 11 that both ran, and 2 that the repeated completion
    // fired again.
    int called = 0;
    actions.ListenAction(GameActionId::OpenTasks, [&] { ++called; });
    actions.ListenAction(GameActionId::OpenTasks, [&] { called += 10; });
    actions.CompleteAction(GameActionId::OpenTasks);
    actions.CompleteAction(GameActionId::OpenTasks);
    EXPECT_EQ(called, 1);
    // Completing the same action twice stores its id once.
    EXPECT_EQ(state.completedActions, std::vector<GameActionId>{GameActionId::OpenTasks});
}

// Two tasks with the same goal differ only in their progress logic. Upgrades are performed before
// the tasks exist, so the background task starts with them while the appearance task counts from
// its own creation.
TEST(ActiveTasks, BackgroundTasksSeeEarlierWorkAndAppearanceTasksDoNot) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    GameActionsListenerDataProxy actions;
    actions.SetGameState(state);
    // This has to come before the tasks are constructed, since it is the earlier work that the two
    // kinds of progress treat differently.
    actions.PerformActions(GameLevelId::Level1, {Action(TaskAction::Upgrade, 4, LoaderId::Loader1)});

    UpgradeTaskBehaviour background;
    background.amountCount = 10;
    background.firstParameter = Objects({LoaderId::Loader1, LoaderId::Loader2});
    // Copying the behaviour keeps target and amount identical, so any difference in progress comes
    // from the logic alone.
    auto appearance = background;
    appearance.taskProgressLogic = TaskProgressLogic::Appearance;
    TaskBalance backgroundTask{.behaviour = background, .reward = 50, .rewardCurrency = CurrencyType::Gold};
    TaskBalance appearanceTask{.behaviour = appearance, .reward = 50};
    Property<ActiveTaskData> first, second;
    ActiveTask early(GameLevelId::Level1, first, backgroundTask, actions, balances);
    ActiveTask late(GameLevelId::Level1, second, appearanceTask, actions, balances);
    early.UpdateProgress();
    // 4 of the 10 required upgrades were done on Loader1 before the task was made.
    EXPECT_EQ(early.GetCollected(), BigAmount(4));
    EXPECT_TRUE(late.GetCollected().IsZero());

    auto upgrade = Action(TaskAction::Upgrade, 6, LoaderId::Loader2);
    actions.PerformActions(GameLevelId::Level1, {upgrade});
    ASSERT_TRUE(early.CheckIsTarget(upgrade));
    // After this the background task holds 4 + 6 = 10 and is finished, while the appearance task
    // holds only the 6 upgrades made since it appeared.
    early.UpdateProgress(&upgrade);
    late.UpdateProgress(&upgrade);
    EXPECT_TRUE(early.IsFinished());
    EXPECT_EQ(late.GetCollected(), BigAmount(6));
    EXPECT_FALSE(early.CheckIsTarget(Action(TaskAction::Upgrade, 1, ConveyorId::Conveyor1)));
    // With several loaders selected, the target is the first one listed, even though the latest
    // progress came from Loader2.
    EXPECT_EQ(early.GetTarget(), TaskTarget(LoaderId::Loader1));
    EXPECT_EQ(early.Claim(), (std::pair<CurrencyType, BigAmount>{CurrencyType::Gold, 50}));
    // Updating a claimed task must leave it claimed, so a late action cannot reopen it for a
    // second reward.
    early.UpdateProgress();
    EXPECT_TRUE(early.IsClaimed());
}

// CheckIsTarget decides whether an action matters to a task. Parameters left unset put no limit on
// it, while those that are set must match.
TEST(ActiveTasks, WhichActionsConcernATask) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    GameActionsListenerDataProxy actions;
    actions.SetGameState(state);
    SignContractTaskBehaviour sign;
    // Only the truck is fixed here, so a signing of any rarity on Truck2 would qualify by truck;
    // the Epic one below does, and the same rarity on Truck1 does not.
    sign.secondParameter.ids = std::vector{TruckId::Truck2};
    UseTaskBehaviour use;
    use.firstParameter = GoodType::IncomeBoost;
    ReachMilestoneTaskBehaviour milestone;
    milestone.firstParameter = VisualMilestone::Milestone1;
    milestone.secondParameter.filter = static_cast<int>(GameObjectsFilter::Conveyors);
    milestone.secondParameter.Conveyors.ids = std::vector{ConveyorId::Conveyor1};
    TaskBalance signTask{.behaviour = sign}, useTask{.behaviour = use}, milestoneTask{.behaviour = milestone};
    Property<ActiveTaskData> a, b, c;
    ActiveTask signs(GameLevelId::Level1, a, signTask, actions, balances);
    ActiveTask uses(GameLevelId::Level1, b, useTask, actions, balances);
    ActiveTask reaches(GameLevelId::Level1, c, milestoneTask, actions, balances);
    EXPECT_TRUE(
        signs.CheckIsTarget(Action(TaskAction::SignContract, 1, std::pair{TruckId::Truck2, ContractRarity::Epic})));
    EXPECT_FALSE(
        signs.CheckIsTarget(Action(TaskAction::SignContract, 1, std::pair{TruckId::Truck1, ContractRarity::Epic})));
    EXPECT_FALSE(uses.CheckIsTarget(Action(TaskAction::Use, 1, GoodType::InstantCash)));
    // A milestone task is moved by upgrades too, not just by an action of its own kind, because
    // the milestone is reached through the object's level.
    EXPECT_TRUE(reaches.CheckIsTarget(Action(TaskAction::Upgrade, 1, ConveyorId::Conveyor1)));
    EXPECT_EQ(reaches.GetRequired(), BigAmount(10));  // the fixture's Milestone1 starts at level 10
    // A single purchase with amount 10 brings the counted level from 0 to 10, exactly the required
    // level, so the boundary itself counts as reached.
    actions.PerformActions(GameLevelId::Level1, {Action(TaskAction::BuyObject, 10, ConveyorId::Conveyor1)});
    reaches.UpdateProgress();
    EXPECT_TRUE(reaches.IsFinished());
}

// Follows Level1 through its two task groups. Tasks are fetched by index at each use, because
// claiming the third one swaps the group behind those indexes.
TEST(TasksProxy, ClaimingTheLastTaskOpensTheNextGroup) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    GameActionsListenerDataProxy actions;
    actions.SetGameState(state);
    TasksDataProxy tasks(balances);
    tasks.SetGameState(state);
    // Attaching an empty state already fills in the first group, even for Level3, whose tasks are
    // not loaded here.
    EXPECT_EQ(state.shortTasks[GameLevelId::Level3].activeTasksGroup->savedTasks.size(), 3u);
    tasks.LoadLevelTasks(GameLevelId::Level1, actions);
    int reloads = 0;
    Subscription s = tasks.ReloadTasks().Subscribe([&](bool) { ++reloads; });
    // Ten deliveries are enough for the first group and also for the second, which is why the
    // later claims need no further actions.
    actions.PerformActions(GameLevelId::Level1, {Action(TaskAction::CompleteDelivery, 10)});
    for (int i = 0; i < 3; ++i) tasks.GetActiveTaskByIndex(i).UpdateProgress();
    EXPECT_EQ(tasks.ClaimTask(GameLevelId::Level1, actions, 0, true),
              (std::pair<CurrencyType, BigAmount>{CurrencyType::Gold, 150}));
    // The claims at indexes 1 and 2 complete the group. Only the last of the three opens the next
    // one, hence a single reload and a group id going from 0 to 1.
    tasks.ClaimTask(GameLevelId::Level1, actions, 1, false);
    tasks.ClaimTask(GameLevelId::Level1, actions, 2, false);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(state.shortTasks[GameLevelId::Level1].activeTasksGroup->groupId, 1);
    // The arguments are group 0 and task 1. Claims in a group that has been left stay readable,
    // while task 0 of the new group is still unclaimed.
    EXPECT_TRUE(tasks.IsTaskClaimed(GameLevelId::Level1, 0, 1));
    // The new group's background tasks are already done by the earlier deliveries.
    EXPECT_TRUE(tasks.GetActiveTaskByIndex(0).IsFinished());
    EXPECT_FALSE(tasks.GetActiveTaskByIndex(0).IsClaimed());
    for (int i = 0; i < 3; ++i) tasks.ClaimTask(GameLevelId::Level1, actions, i, false);
    EXPECT_EQ(state.shortTasks[GameLevelId::Level1].activeTasksGroup->groupId, 1);  // the last group stays
    // With no group after 1, claiming everything leaves the current group in place and fully
    // claimed instead of moving to an empty one.
    EXPECT_FALSE(tasks.HasNextGroup(GameLevelId::Level1));
    EXPECT_TRUE(tasks.IsAllActiveTasksClaimed());
    EXPECT_FALSE(tasks.OpenNextGroup(GameLevelId::Level1));
    // Stepping back goes from group 1 to group 0 and succeeds once; the second call has nowhere to
    // go and reports false.
    EXPECT_TRUE(tasks.OpenPreviousGroup(GameLevelId::Level1));
    EXPECT_FALSE(tasks.OpenPreviousGroup(GameLevelId::Level1));
}

// Walks the four steps, 0 to 3, of one scenario. Progress is saved only at checkpoints, so the
// stored step can lag behind the running one.
TEST(Tutorials, CheckpointsAndResumption) {
    LoggingEngine log;
    auto balances = SmallBalances();
    SpritesAssets sprites;
    GameStateModel state;
    TutorialDataProxy tutorials(balances, sprites);
    tutorials.SetGameState(state);
    tutorials.StartTutorial(TutorialScenarioId::FirstTutorial);
    // A reference into the state, so each check below sees what the proxy has written since.
    auto& progress = state.tutorialsData.tutorialsProgress;
    EXPECT_EQ(progress[TutorialScenarioId::FirstTutorial], (TutorialProgress{false, 0}));
    EXPECT_TRUE(tutorials.HasActiveTutorial());
    tutorials.FinishStep();
    EXPECT_EQ(progress[TutorialScenarioId::FirstTutorial].lastStep, 1);
    tutorials.FinishStep();  // step 2 is no checkpoint
    // The player is on step 2 while the save still says 1, so an interruption here would resume
    // from the earlier checkpoint.
    EXPECT_EQ(progress[TutorialScenarioId::FirstTutorial].lastStep, 1);
    tutorials.FinishStep();
    EXPECT_EQ(progress[TutorialScenarioId::FirstTutorial].lastStep, 3);
    int finished = 0;
    Subscription s = tutorials.TutorialFinished().Subscribe([&](TutorialScenarioId) { ++finished; });
    tutorials.FinishStep();
    // Finishing the last step marks the scenario passed and puts the saved step back to 0, so the
    // 3 from the last checkpoint does not survive.
    EXPECT_EQ(progress[TutorialScenarioId::FirstTutorial], (TutorialProgress{true, 0}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tutorials.CurrentStep().Value(), nullptr);
    EXPECT_FALSE(tutorials.HasActiveTutorial());
}

// Covers FinishStep being called again from inside its own change notification. The nested call
// ends the scenario before the outer call returns, and the outer one must not then overwrite the
// passed mark with its checkpoint.
TEST(Tutorials, EnteringAStepThatFinishesTheScenarioKeepsItPassed) {
    LoggingEngine log;
    auto balances = SmallBalances();
    SpritesAssets sprites;
    GameStateModel state;
    TutorialDataProxy tutorials(balances, sprites);
    tutorials.SetGameState(state);
    tutorials.StartTutorial(TutorialScenarioId::FirstTutorial);
    tutorials.FinishStep();
    tutorials.FinishStep();
    // The runner ends steps that are already done as soon as they are entered.
    Subscription s = tutorials.CurrentStep().SubscribeChanges([&](const TutorialStepSo* step) {
        // The guard is needed because ending the scenario sets the current step to null, which is
        // a change as well and reaches this callback.
        if (step) tutorials.FinishStep();
    });
    // This moves from step 2 to step 3. Step 3 is a checkpoint, and the callback finishes it at
    // once, so saving it after the notification would lose the passed mark.
    tutorials.FinishStep();
    EXPECT_EQ(state.tutorialsData.tutorialsProgress[TutorialScenarioId::FirstTutorial], (TutorialProgress{true, 0}));
}

// One call settles every interrupted scenario in the save: the short tasks one is dropped and can
// start afresh, the no energy one counts as finished, and the first tutorial resumes where it was
// saved.
TEST(Tutorials, InterruptedScenariosResolveByTheirMinimum) {
    LoggingEngine log;
    auto balances = SmallBalances();
    SpritesAssets sprites;
    GameStateModel state;
    // The progress is written before SetGameState, as it would be in a loaded save.
    state.tutorialsData.tutorialsProgress = {{TutorialScenarioId::ShortTasksTutorial, {false, 1}},
                                             {TutorialScenarioId::NoEnergyTutorial, {false, 2}},
                                             {TutorialScenarioId::FirstTutorial, {false, 3}}};
    TutorialDataProxy tutorials(balances, sprites);
    tutorials.SetGameState(state);
    EXPECT_TRUE(tutorials.TryToContinueTutorial());
    EXPECT_FALSE(state.tutorialsData.tutorialsProgress.contains(TutorialScenarioId::ShortTasksTutorial));
    EXPECT_TRUE(tutorials.IsTutorialFinished(TutorialScenarioId::NoEnergyTutorial));
    EXPECT_EQ(tutorials.ActiveTutorialId(), TutorialScenarioId::FirstTutorial);
    // Compares addresses: the current step is the very element held in the balances, so these must
    // outlive the proxy.
    EXPECT_EQ(tutorials.CurrentStep().Value(), &balances.GetTutorialData(TutorialScenarioId::FirstTutorial).StepsSo[3]);

    // With a step running, only what it allows can be touched.
    EXPECT_FALSE(tutorials.IsAccessibleByStep(ConveyorId::Conveyor1));
    EXPECT_FALSE(tutorials.IsUiAccessibleByStep(UiTargetId::ClaimButton, std::nullopt));
}

// A truck without a client carries the Default contract, which counts as signed and finished at
// the same time. The test then takes a client contract through start, finish and renewal.
TEST(Contracts, TrucksCarryTheRegularContractUntilSigned) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    ContractsDataProxy contracts(balances);
    contracts.SetGameState(state);
    // Attaching an empty state gives each of the three trucks an active contract, also on a
    // location not yet used.
    EXPECT_EQ(state.contracts[GameLevelId::Level2].activeContracts.size(), 3u);
    EXPECT_TRUE(contracts.CheckIsContractSigned(GameLevelId::Level1, ContractId::Default));
    EXPECT_TRUE(contracts.GetActiveTruckContract(GameLevelId::Level1, TruckId::Truck1).Value().IsFinished());

    auto tutorial = contracts.CreateContractViewInfo(GameLevelId::Level1, ContractId::StarWing, true);
    // The last argument selects the tutorial variant, which runs for 300 seconds; the same
    // contract created with false runs for 30 minutes.
    EXPECT_EQ(tutorial.GetDuration(), 300);
    contracts.StartContract(GameLevelId::Level1, TruckId::Truck2,
                            contracts.CreateContractViewInfo(GameLevelId::Level1, ContractId::StarWing, false));
    EXPECT_EQ(state.contracts[GameLevelId::Level1].activeContracts[TruckId::Truck2].contractId, ContractId::StarWing);
    EXPECT_EQ(contracts.GetTruckByContract(GameLevelId::Level1, ContractId::StarWing), TruckId::Truck2);
    contracts.FinishContract(GameLevelId::Level1, ContractId::StarWing);
    const auto& finished = contracts.GetActiveTruckContract(GameLevelId::Level1, TruckId::Truck2).Value();
    // Finishing puts the end one second into the past, so the remaining time is -1 and not 0.
    EXPECT_EQ(finished.GetRemainSeconds(), -1);
    EXPECT_TRUE(contracts.HasAvailableContracts.Value());
    // Moving the clock first shows that renewal counts from the present: the full 1800 seconds
    // remain, not 1800 less the 100 that passed.
    log.engine.MoveWallClock(100);
    contracts.TryToRenewContract(GameLevelId::Level1, TruckId::Truck2);
    EXPECT_EQ(contracts.GetActiveTruckContract(GameLevelId::Level1, TruckId::Truck2).Value().GetRemainSeconds(),
              30 * 60);
    // No truck carries this contract, so the call changes nothing it could report and only logs a
    // warning.
    contracts.FinishContract(GameLevelId::Level1, ContractId::BoeAir);
    EXPECT_TRUE(log.Warned("Truck with contract not found"));

    contracts.SetContractsPool(GameLevelId::Level1, {ContractId::AeroXpress, ContractId::BoeAir});
    EXPECT_EQ(state.contracts[GameLevelId::Level1].availablePool,
              (std::vector<ContractId>{ContractId::AeroXpress, ContractId::BoeAir}));
}

// Five claims of one currency complete a series and start its cooldown; each currency keeps its
// own series.
TEST(Shop, FreeRewardsComeInSeriesOfFive) {
    LoggingEngine log;
    GameStateModel state;
    ShopDataProxy shop;
    shop.SetGameState(state);
    // Fetched before the claims: the watched amount is reached through a pointer and follows them
    // live.
    auto dollars = shop.GetFreeContentData(CurrencyType::Dollars);
    for (int i = 0; i < 5; ++i) shop.ClaimFreeContent(CurrencyType::Dollars);
    EXPECT_EQ(dollars.WatchedAmount->Value(), 5);
    // The stored time lies 43200 ahead of the clock's start, so it marks when the cooldown ends
    // rather than when the last video was watched.
    EXPECT_EQ(state.freeShopModels[CurrencyType::Dollars].lastVideoTime, LoggingEngine::Start + 43200);
    EXPECT_EQ(state.freeShopModels[CurrencyType::Gold].watchedAmount, 0);
    // Leaves gold with an unfinished series and no cooldown, the case that the restart below
    // resets to 0.
    shop.ClaimFreeContent(CurrencyType::Gold);

    ShopDataProxy restarted;  // a restart keeps a running cooldown and forgets a series without one
    restarted.SetGameState(state);
    EXPECT_EQ(state.freeShopModels[CurrencyType::Dollars].watchedAmount, 5);
    EXPECT_EQ(state.freeShopModels[CurrencyType::Gold].watchedAmount, 0);
    EXPECT_EQ(shop.SpecialOffer.GoldBars, BigAmount(1850));
    // This is 0.7 as a float holds it, widened to double. The comparison is exact, so writing 0.7
    // here would fail.
    EXPECT_EQ(shop.BarsToCashData[0].ExchangeRate, 0.699999988079071);
}

// The first argument is where to look now, the second where to return later. Returns are stacked,
// so the latest one, Loader, comes back before Conveyor.
TEST(Cameras, PreviousFocusComesBackLastInFirstOut) {
    LoggingEngine log;
    CamerasDataProxy cameras;
    std::vector<FocusRequest> requests;
    Subscription s =
        cameras.RequestFocus().Subscribe([&](const FocusRequest& request) { requests.push_back(request); });
    // Without a target nothing is requested, but Conveyor is still remembered, which is why two
    // calls yield one request.
    cameras.CallFocusOn(std::nullopt, RoomId::Conveyor);
    cameras.CallFocusOn(RoomId::PowerRoom, RoomId::Loader);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(cameras.CallPreviousFocus());
    EXPECT_TRUE(cameras.CallPreviousFocus());
    // Both remembered rooms are used up, so the call reports false and publishes nothing; the
    // request count stays at 3.
    EXPECT_FALSE(cameras.CallPreviousFocus());
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], FocusRequest(RoomId::Loader));
    EXPECT_EQ(requests[2], FocusRequest(RoomId::Conveyor));
}

// Covers how selectors turn into ids and text, how signing requirements match, and what cloning or
// copying a task keeps.
TEST(Selectors, YieldAndPrintTheirIds) {
    AnyGameObjectsSelector selector;
    // The filter is a set of bits, so kinds can be combined; the ids come out grouped by kind,
    // conveyors before trucks.
    selector.filter = static_cast<int>(GameObjectsFilter::Conveyors) | static_cast<int>(GameObjectsFilter::Trucks);
    selector.Conveyors.ids = std::vector{ConveyorId::Conveyor3};
    // The repeated truck is deliberate: listed ids are passed through as they are, without
    // removing duplicates.
    selector.Trucks.ids = std::vector{TruckId::Truck1, TruckId::Truck1};
    EXPECT_EQ(selector.GetObjects(), (std::vector<ObjectId>{ConveyorId::Conveyor3, TruckId::Truck1, TruckId::Truck1}));
    // Any overrides the listed ids but still respects the filter, giving 5 conveyors and 3 trucks.
    selector.Any = true;
    EXPECT_EQ(selector.GetObjects().size(), 8u);
    EXPECT_EQ(selector.ToString(),
              "Any (Conveyor1, Conveyor2, Conveyor3, Conveyor4, Conveyor5, Truck1, Truck2, Truck3)");
    // An empty filter combined with Any stands for all kinds, and rooms then come first.
    selector.filter = 0;
    EXPECT_EQ(selector.GetObjects().front(), ObjectId(RoomId::PowerRoom));
    EXPECT_EQ(AnyTruckSelector{}.ToString(), "None");

    SignContractTaskBehaviour sign;
    sign.firstParameter.contractRarity = {ContractRarity::Epic};
    // No truck is listed yet, so only the rarity decides; once Truck1 is listed, Truck2 no longer
    // fits.
    EXPECT_TRUE(IsFitsRequirements(sign, ContractRarity::Epic, TruckId::Truck2));
    sign.secondParameter.ids = std::vector{TruckId::Truck1};
    EXPECT_FALSE(IsFitsRequirements(sign, ContractRarity::Epic, TruckId::Truck2));
    SignContractTaskBehaviour byContract;
    byContract.firstParameter.Contract = {ContractId::StarWing};
    // When a particular contract is named, knowing the rarity and truck is not enough to match.
    EXPECT_FALSE(IsFitsRequirements(byContract, ContractRarity::Epic, TruckId::Truck2));

    CompleteDeliveryTaskBehaviour deliveries;
    deliveries.amountCount = 5;
    TaskBalance task{.behaviour = deliveries};
    EXPECT_EQ(task.GenerateDescription(), "Complete delivery 5");
    BuyTaskBehaviour buy;
    buy.amountCount = 1;
    buy.firstParameter.filter = static_cast<int>(GameObjectsFilter::Conveyors);
    buy.firstParameter.Conveyors.ids = std::vector{ConveyorId::Conveyor2};
    EXPECT_EQ(buy.GeneratePreview(), "Buy 1 None for Conveyor2");
    FreeCurrencyFromShopTaskBehaviour free;
    free.amountCount = 3;
    free.firstParameter = CurrencyType::Gold;
    free.taskProgressLogic = TaskProgressLogic::Appearance;
    EXPECT_EQ(free.GeneratePreview(), "Free 3 Gold");
    // Clone does not carry the progress logic over: the source says Appearance, the clone says
    // Background.
    EXPECT_EQ(free.Clone().GetTaskProgressLogic(), TaskProgressLogic::Background);
    auto copy = TaskBalance{.behaviour = buy}.Copy();
    // The copy owns its own id list, so adding to it must leave the source behaviour with one
    // conveyor.
    std::get<BuyTaskBehaviour>(copy.behaviour).firstParameter.Conveyors.ids->push_back(ConveyorId::Conveyor1);
    EXPECT_EQ(buy.firstParameter.Conveyors.ids->size(), 1u);
}
