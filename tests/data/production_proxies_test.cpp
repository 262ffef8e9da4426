/*
 * Checks the proxies for conveyors, loaders, trucks, rooms and levels: how they fill gaps in a
 * saved state, what they publish on a change, and where they refuse one. The production tests
 * share a fixture that hands one state to four groups of proxies. They fetch a single object's
 * proxy from its group, change it, and look at the published events, the log and the state itself.
 * Changes are expected in the state at once, with no separate step for saving.
 */
#include <gtest/gtest.h>

#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data_fixture.h"

namespace {

// The balances and the state stand above the proxies that use them, so they are built earlier and
// destroyed later.
struct Groups {
    LoggingEngine log;
    GameBalances balances = SmallBalances();
    GameStateModel state;
    ConveyorsDataProxy conveyors{balances};
    LoadersDataProxy loaders{balances};
    TruckParkingsDataProxy trucks{balances};
    RoomsDataProxy rooms{balances};

    // The saved state is taken by value and moved in, so the caller's copy is not affected by what
    // the proxies add.
    explicit Groups(GameStateModel saved = {}) : state(std::move(saved)) {
        // The proxies already exist when this body runs. The experience is set before they receive
        // the state, and tests later see it in the milestone events, for example 30 for the
        // purchase.
        balances.levelDependBalances[0].ExperienceBalances.experienceForPurchase = {{AllGameObjects::Conveyor1, 30}};
        balances.levelDependBalances[0].ExperienceBalances.experienceForMilestones = {
            {DataMilestone::Milestone1, 100}, {DataMilestone::Milestone2, 250}, {DataMilestone::Milestone15, 5000}};
        // The list type is spelled out because pointers to four different classes do not agree on
        // one type by themselves.
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&loaders, &conveyors, &trucks, &rooms})
            proxy->SetGameState(state);
    }
    ConveyorDataProxy& Conveyor1() { return conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1); }
};

}  // namespace

TEST(ProductionProxies, MissingListsAndModelsAreAddedAndOthersKept) {
    GameStateModel saved;
    // Just one conveyor on one level is saved, and not the first, so the test covers both a
    // missing list and a list with gaps.
    saved.conveyors[GameLevelId::Level2] = {{{7, true, true}, BigAmount(12), ConveyorId::Conveyor3}};
    Groups groups(saved);
    for (auto level : EnumValues<GameLevelId>()) {
        // Looking up a missing level creates an empty list, so the size shows that the proxies
        // filled it.
        EXPECT_EQ(groups.state.conveyors[level].size(), 5u);
        EXPECT_EQ(groups.state.rooms[level].size(), 9u);
    }
    // Found by its id, wherever the added models placed it in the list.
    auto& kept = groups.conveyors.GetObjectDataProxy(GameLevelId::Level2, ConveyorId::Conveyor3);
    EXPECT_EQ(kept.Level().Value(), 7);
    EXPECT_TRUE(kept.HasManager());
    EXPECT_EQ(kept.ProductsInStorage().Value(), BigAmount(12));
    EXPECT_FALSE(groups.conveyors.GetObjectDataProxy(GameLevelId::Level2, ConveyorId::Conveyor1).IsUnlocked());
}

TEST(ProductionProxies, BuyingFiresEveryEventInOrderAndOnlyOnce) {
    Groups groups;
    std::vector<std::string> events;
    auto& conveyor = groups.Conveyor1();
    // Declared after the list of strings, so the callbacks are released before the list they write
    // to is gone.
    Subscriptions s;
    s += conveyor.Level().SubscribeChanges([&](int level) { events.push_back(fmt::format("level {}", level)); });
    s += groups.conveyors.ObjectUpdated().Subscribe([&](bool) { events.push_back("updated"); });
    s += conveyor.VisualMilestoneChanged().Subscribe([&](auto&) { events.push_back("visual"); });
    s += conveyor.DataMilestoneChanged().Subscribe([&](const ChangedDataMilestoneData& data) {
        events.push_back(fmt::format("data {}", data.ExperienceForMilestone));
    });
    s += conveyor.Upgraded().Subscribe([&](auto*) { events.push_back("upgraded"); });
    s += groups.conveyors.NewObjectPurchased().Subscribe([&](GameLevelId, auto*) { events.push_back("purchased"); });
    groups.conveyors.Purchase(GameLevelId::Level1, ConveyorId::Conveyor1);
    // Listeners to the whole group hear of the update before the level itself changes, and of the
    // purchase last, when level, visuals and experience have all been settled.
    EXPECT_EQ(events, (std::vector<std::string>{"updated", "level 1", "visual", "data 30", "upgraded", "purchased"}));
    EXPECT_EQ(groups.state.conveyors[GameLevelId::Level1][0].level, 1);
    EXPECT_TRUE(groups.state.conveyors[GameLevelId::Level1][0].isUnlocked);
    try {
        groups.conveyors.Purchase(GameLevelId::Level1, ConveyorId::Conveyor1);
        // Reached only if the second purchase did not throw.
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "already purchased Conveyor1");
    }
}

TEST(ProductionProxies, UpgradesGrantTheReachedMilestoneAndStopAt500) {
    Groups groups;
    auto& conveyor = groups.Conveyor1();
    std::vector<ChangedDataMilestoneData> milestones;
    Subscription s = conveyor.DataMilestoneChanged().Subscribe([&](const auto& data) { milestones.push_back(data); });
    conveyor.UpgradeLevel(8);
    conveyor.UpgradeLevel(20);  // 8 -> 28 crosses Milestone1 (10) and Milestone2 (25)
    ASSERT_EQ(milestones.size(), 2u);
    EXPECT_EQ(milestones[1].NewMilestone, DataMilestone::Milestone2);
    // The reward is that of Milestone2 alone, 250, and not the 350 of both milestones added up.
    EXPECT_EQ(milestones[1].ExperienceForMilestone, 250);
    // From 28 to 499, one short of the last milestone, so the next single level brings the 5000.
    conveyor.UpgradeLevel(471);  // to 499
    conveyor.UpgradeLevel(1);
    EXPECT_EQ(conveyor.Level().Value(), 500);
    EXPECT_EQ(milestones.back().ExperienceForMilestone, 5000);
    // Taken at the maximum, to show that a further upgrade logs a warning but grants no milestone
    // again.
    auto count = milestones.size();
    conveyor.UpgradeLevel(1);
    EXPECT_EQ(milestones.size(), count);
    EXPECT_TRUE(groups.log.Warned("Max level reached"));

    // Asked for more than is left, a level still never passes 500.
    auto& other = groups.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor2);
    other.UpgradeLevel(498);
    // 498 + 5 would be 503, so only two of the five levels are applied.
    other.UpgradeLevel(5);
    EXPECT_EQ(other.Level().Value(), 500);
}

TEST(ProductionProxies, StoredValueTakesOnlyWhatIsThere) {
    Groups groups;
    auto& conveyor = groups.Conveyor1();
    conveyor.AddResources(40);
    EXPECT_EQ(groups.state.conveyors[GameLevelId::Level1][0].productsInStorage, BigAmount(40));
    // Asking for more than is stored takes nothing, not even the 40 that are there.
    EXPECT_FALSE(conveyor.TryToConsumeResources(41));
    EXPECT_TRUE(groups.log.Warned("Invalid amount to consume: 41. Resource count in storage: 40"));
    // Zero is refused as well, so success means that something was really taken.
    EXPECT_FALSE(conveyor.TryToConsumeResources(0));
    conveyor.AddResources(-1);
    EXPECT_EQ(groups.log.errors.size(), 1u);
    // Taking exactly 40 works, which also shows that the refused calls before it left the amount
    // untouched.
    EXPECT_TRUE(conveyor.TryToConsumeResources(40));
    EXPECT_TRUE(conveyor.ProductsInStorage().Value().IsZero());
}

TEST(ProductionProxies, TrucksCountAsBackTenSecondsAfterLeaving) {
    Groups groups;
    auto& truck = groups.trucks.GetObjectDataProxy(GameLevelId::Level1, TruckId::Truck1);
    // A truck that has no saved leave time counts as back.
    EXPECT_TRUE(truck.GetIsTruckTimePassed());
    truck.SaveTruckLeaveTime();
    // The wall clock is moved without stepping the engine, since the return is judged by the saved
    // time. Nine seconds are too few, and the tenth is enough.
    groups.log.engine.MoveWallClock(9);
    EXPECT_FALSE(truck.GetIsTruckTimePassed());
    groups.log.engine.MoveWallClock(1);
    EXPECT_TRUE(truck.GetIsTruckTimePassed());

    groups.trucks.Purchase(GameLevelId::Level1, TruckId::Truck1);
    // The second truck stays closed, so the count and the income must come from the open ones and
    // not from the highest id.
    groups.trucks.Purchase(GameLevelId::Level1, TruckId::Truck3);
    EXPECT_EQ(groups.trucks.GetOpenedTrucksAmount(GameLevelId::Level1), 2);
    // Income is the sum of the capacities of the open trucks, and the reference taken before the
    // purchase shows the capacity after it.
    EXPECT_EQ(groups.trucks.GetOpenedTrucksIncome(GameLevelId::Level1),
              truck.Capacity().Value() +
                  groups.trucks.GetObjectDataProxy(GameLevelId::Level1, TruckId::Truck3).Capacity().Value());
    EXPECT_TRUE(groups.trucks.GetOpenedTrucksIncome(GameLevelId::Level2).IsZero());
}

TEST(ProductionProxies, RoomsAndLookupsAcrossKinds) {
    Groups groups;
    EXPECT_TRUE(groups.rooms.GetPurchaseRequirements(GameLevelId::Level1, RoomId::Loader).price.IsZero());
    EXPECT_EQ(groups.rooms.GetPurchaseRequirements(GameLevelId::Level1, RoomId::Marketing).price, BigAmount(500));
    EXPECT_TRUE(groups.rooms.GetData(GameLevelId::Level1, RoomId::Marketing).ManagerPrice().IsZero());
    // An id of another kind is answered with the null milestone instead of an exception, so a
    // caller can ask any group about any object.
    EXPECT_EQ(groups.conveyors.GetCurrentVisualMilestone(GameLevelId::Level1, RoomId::PowerRoom),
              VisualMilestone::Null);
    EXPECT_EQ(groups.rooms.GetCurrentVisualMilestone(GameLevelId::Level1, RoomId::None), VisualMilestone::Null);

    groups.conveyors.TryToUpgrade(GameLevelId::Level1, ConveyorId::Conveyor1, 3);
    // The second conveyor is skipped: the levels add up to 3 + 10 = 13, and the last unlocked one
    // is the third.
    groups.conveyors.TryToUpgrade(GameLevelId::Level1, ConveyorId::Conveyor3, 10);
    EXPECT_EQ(groups.conveyors.CountUpgradedLevels(GameLevelId::Level1), 13);
    EXPECT_EQ(groups.conveyors.GetLastUnlockedObjectId(GameLevelId::Level1), ObjectId(ConveyorId::Conveyor3));
    // No loader has been unlocked, and there is no id to stand for that, so the lookup throws.
    EXPECT_THROW(groups.loaders.GetLastUnlockedObjectId(GameLevelId::Level1), std::out_of_range);

    int hires = 0;
    Subscription s = groups.loaders.ManagerPurchased().Subscribe([&](LoaderId) { ++hires; });
    auto& loader = groups.loaders.GetObjectDataProxy(GameLevelId::Level1, LoaderId::Loader2);
    loader.PurchaseManager();
    // Hiring is published on every call, even a repeated one, whereas unlocking below is published
    // once. A listener that counts hires has to allow for this.
    loader.PurchaseManager();
    EXPECT_EQ(hires, 2);
    int unlocks = 0;
    Subscription u = loader.Unlocked().Subscribe([&](const ObjectId&) { ++unlocks; });
    loader.Unlock();
    loader.Unlock();
    EXPECT_EQ(unlocks, 1);
    // A level change publishes the loader's values even when they stay the same.
    int capacities = 0;
    Subscription c = loader.Capacity().SubscribeChanges([&](const BigAmount&) { ++capacities; });
    loader.UpgradeLevel(1);
    EXPECT_EQ(capacities, 1);
}

TEST(LevelsProxy, ChangesAreSavedAtOnceAndRepeatsPublishNothing) {
    GameStateModel state;
    LevelsDataProxy levels;
    // A new state starts on the first level with only that one unlocked, so the checks below need
    // no setup.
    levels.SetGameState(state);
    EXPECT_TRUE(levels.IsUnlocked(GameLevelId::Level1));
    EXPECT_FALSE(levels.IsUnlocked(GameLevelId::Level2));
    int changes = 0;
    Subscription s = levels.ObservableCurrentLevel().SubscribeChanges([&](GameLevelId) { ++changes; });
    // Changing to the level already in use publishes nothing, so listeners do not react to a
    // change that did not happen.
    levels.ChangedLevel(GameLevelId::Level1);
    EXPECT_EQ(changes, 0);
    levels.UnlockLevel(GameLevelId::Level2);
    levels.ChangedLevel(GameLevelId::Level2);
    // Read straight from the state after the calls, without a save in between.
    EXPECT_EQ(state.currentGameLevel, GameLevelId::Level2);
    EXPECT_EQ(state.lastUnlockedGameLevel, GameLevelId::Level2);
    EXPECT_EQ(LevelsDataProxy::SceneByLevel(GameLevelId::Level3), SceneNames::Level3Scene);
}
