/*
 * Builds the small balance set that the data tests share. Every location gets the same numbers,
 * object by object, and the parts common to all locations (milestones, tutorial, event) are added
 * after the loop. Tests rely on exact values here, so a changed coefficient or range also changes
 * expected results elsewhere. The result is returned by value, which lets a test alter its copy
 * freely.
 */
#include "data_fixture.h"

GameBalances SmallBalances() {
    GameBalances balances;
    for (auto level : EnumValues<GameLevelId>()) {
        LevelDependBalances location;
        location.GameLevel = level;
        for (auto id : EnumValues<ConveyorId>()) {
            ConveyorBalanceSo conveyor{.Id = id, .PurchasePrice = 10, .ManagerPriceDollars = 100};
            conveyor.baseUpgradePrice = 100;
            conveyor.baseItemPrice = 10;
            conveyor.baseProductionSpeed = 6;
            conveyor.productionSpeedCoefficient = 1.001;
            // The columns used by item prices are level, fixed factor (third) and growth (fourth):
            // level 3 gives 10 * 1 * 1.05^3 = 11.58.
            conveyor.levelsCoefficients = {{0, 1.1, 1, 1.05, 0}};
            location.conveyorsBalances.conveyorsBalances.push_back(conveyor);
        }
        for (auto id : EnumValues<LoaderId>()) {
            LoaderBalanceSo loader{.Id = id, .PurchasePrice = 20};
            loader.baseCollectSpeed = 2;
            loader.collectSpeedCoefficient = 1.001;
            loader.baseCapacity = 50;
            loader.baseUpgradePrice = 100;
            // The second row brings in a new fixed factor at level 10. Capacity is 50 * 1.1 = 55
            // at level 1, and from level 10 on it includes 1.5^10.
            loader.levelsCoefficients = {{0, 1.1, 2, 1.1, 0}, {10, 1.05, 1.5, 1.05, 1}};
            location.loadersBalances.loaderBalances.push_back(loader);
        }
        for (auto id : EnumValues<TruckId>()) {
            TruckBalanceSo truck{.Id = id, .PurchasePrice = 30};
            truck.baseUpgradePrice = 100;
            truck.baseCapacity = 80;
            truck.levelsCoefficients = {{0, 1.1, 1, 1.1, 0}};
            location.trucksBalances.truckBalance.push_back(truck);
        }
        for (auto id : EnumValues<RoomId>()) {
            RoomBalance room{.Id = id, .IsPurchasable = id == RoomId::Marketing, .price = 500, .energy = 5};
            room.baseUpgradePrice = 100;
            // Room rows start at level 1, so the upgrade price there is exactly the base of 100,
            // and at level 2 it is 110.
            room.levelsCoefficients = {{1, 1.1, 2}, {10, 1.05, 3}};
            location.roomsBalances.roomsBalances.push_back(room);
        }
        // Level 1 grants 25 outright; higher levels follow the curve, so level 2 gives floor(10 *
        // 1.1^2) = 12, less than level 1.
        location.energyBalances = {.baseEnergy = 10, .level1Energy = 25, .levelsCoefficients = {{0, 1, 1.1}}};
        location.marketingBalances.levelsCoefficients = {{0, 1, 1.01, 1, 1, 1, 1}};
        for (auto id : {ContractId::StarWing, ContractId::AeroXpress, ContractId::BoeAir, ContractId::Default}) {
            location.contractsBalances.contractBalances.push_back(
                {.Id = id, .Rarity = ContractRarity::Rare, .PercentsMultiplier = 150, .MinutesDuration = 30});
        }
        for (int group = 0; group < 2; ++group) {
            TasksGroup tasks;
            for (int task = 0; task < 3; ++task) {
                CompleteDeliveryTaskBehaviour deliveries;
                // The three tasks of a group ask for 5, 6 and 7 deliveries, so they can be told
                // apart.
                deliveries.amountCount = 5 + task;
                tasks.tasks.push_back({.behaviour = deliveries, .reward = 50, .rewardCurrency = CurrencyType::Gold});
            }
            location.tasks.tasks.push_back(tasks);
        }
        balances.levelDependBalances.push_back(location);
    }
    // Both tables cover levels 1 to 500 without gaps or overlaps. The data milestones jump from
    // Milestone2 to Milestone15, which leaves those between without a range for the lookups that
    // must throw.
    balances.milestonesBalances.visualMilestones = {{{1, 9}, VisualMilestone::Milestone0},
                                                    {{10, 499}, VisualMilestone::Milestone1},
                                                    {{500, 500}, VisualMilestone::Milestone2}};
    balances.milestonesBalances.dataMilestones = {{{1, 9}, DataMilestone::Milestone0},
                                                  {{10, 24}, DataMilestone::Milestone1},
                                                  {{25, 499}, DataMilestone::Milestone2},
                                                  {{500, 500}, DataMilestone::Milestone15}};
    TutorialScenarioData tutorial{.Id = TutorialScenarioId::FirstTutorial,
                                  .StartKey = AnalyticsKeys::tutorial_started_1};
    // The third step, index 2, is the only one that is not a checkpoint.
    for (int step = 0; step < 4; ++step) tutorial.StepsSo.push_back({.Checkpoint = step != 2});
    balances.tutorialsData.Scenarios.push_back(tutorial);
    SingleEventData event{.Id = EventId::Event1};
    event.PositiveVariants = {{.ResultDescription1 = "good", .Effects = {{}}}};
    event.NegativeVariants = {{.ResultDescription1 = "bad", .Effects = {{}}}};
    // Only the positive side has a follow-up variant; PostNegativeVariants is not filled.
    event.PostPositiveVariants = {{.ResultDescription1 = "better still", .Effects = {{}}}};
    balances.eventsData.Events.push_back(event);
    return balances;
}
