/*
 * Checks how contract offers are drawn and how a running contract ends, with the real controller
 * working on the data of a ProgressionWorld. The tests change that shared data (effects, rooms,
 * trucks, saved pools) and read the outcome back from it, mostly without calling the controller.
 * It has to be activated first where a test relies on its reactions. Contract time depends on two
 * clocks, the wall clock moved by Away and the engine's timers, which a test moves together or
 * apart on purpose.
 */
#include <gtest/gtest.h>

#include <set>

#include "progression/contracts/contracts_chances_data.h"
#include "progression/contracts/contracts_controller.h"
#include "progression_fixture.h"

namespace {

struct ContractsFixture : ProgressionWorld {
    // Built from the base's data, so it has to go first: Dispose runs in the destructor's body,
    // while that data is still alive.
    ContractsController controller{{contracts, levels, effects, trucks, rooms, balances, reputation}};
    ~ContractsFixture() { controller.Dispose(); }

    ContractsChancesData Chances(int marketingLevel) const {
        return {GameLevelId::Level1, marketingLevel, balances, effects, reputation};
    }
    // Returns a copy, so a later refresh cannot change the offers a test is still looking at.
    std::vector<ContractId> Pool() const {
        const auto& pool = contracts.GetContractsPool(GameLevelId::Level1);
        return {pool.begin(), pool.end()};
    }
};

}  // namespace

TEST(ContractChances, WithoutMarketingAreSmallAndEffectsMultiplyThem) {
    ContractsFixture world;
    const double epic =
        ContractsChancesData::BaseEpicChance + world.reputation.AdditionalReputationEpicContractChance();
    const double legendary =
        ContractsChancesData::BaseLegendaryChance + world.reputation.AdditionalReputationLegendaryContractChance();
    auto plain = world.Chances(0);
    EXPECT_DOUBLE_EQ(plain.Epic(), epic);
    EXPECT_DOUBLE_EQ(plain.Legendary(), legendary);
    // Rare has no chance of its own to look up: it takes what epic and legendary leave of 1.
    EXPECT_DOUBLE_EQ(plain.Rare(), 1 - epic - legendary);

    // Multipliers of one type add up their gains instead of multiplying: 1 + 0.5 + 0.2 = 1.7,
    // where a product would give 1.8.
    world.effects.AddEffect(EventId::None, {{EffectType::ContractsChanceMultiplier, 1.5, 10},
                                            {EffectType::ContractsChanceMultiplier, 1.2, 10}});
    auto boosted = world.Chances(0);
    EXPECT_NEAR(boosted.Epic(), epic * 1.7, 1e-12);
    EXPECT_NEAR(boosted.Legendary(), legendary * 1.7, 1e-12);

    auto marketing = world.Chances(100);
    // With marketing the table's chances take the place of the base ones. Reputation is still
    // added before the multiplier, so it is boosted too.
    const auto [tableEpic, tableLegendary] = world.balances.GetMarketingBalances(GameLevelId::Level1, 100);
    EXPECT_NEAR(marketing.Epic(), (tableEpic + world.reputation.AdditionalReputationEpicContractChance()) * 1.7, 1e-12);
    EXPECT_NEAR(marketing.Legendary(),
                (tableLegendary + world.reputation.AdditionalReputationLegendaryContractChance()) * 1.7, 1e-12);
}

TEST(ContractChances, ADrawOfOneIsLegendaryAndOfZeroIsRare) {
    ContractsFixture world;
    auto chances = world.Chances(0);
    EXPECT_EQ(chances.RarityFor(1.0), ContractRarity::Legendary);
    EXPECT_EQ(chances.RarityFor(0.0), ContractRarity::Rare);
    // The rarities lie end to end from 0 to 1 in the order rare, epic, legendary, so this draw
    // falls in the middle of the epic stretch.
    EXPECT_EQ(chances.RarityFor(chances.Rare() + chances.Epic() / 2), ContractRarity::Epic);
}

TEST(ContractsController, FillsAnEmptyPoolWithFiveDifferentOffersNoTruckCarries) {
    ContractsFixture world;
    // A truck not bought still keeps its contract out of the pool.
    world.contracts.StartContract(
        GameLevelId::Level1, TruckId::Truck3,
        world.contracts.CreateContractViewInfo(GameLevelId::Level1, ContractId::StarWing, false));
    world.controller.Activate();
    // Offers are drawn by chance, so one good pool proves little. Each round checks the present
    // pool and then asks for another.
    for (int round = 0; round < 40; ++round) {
        auto pool = world.Pool();
        ASSERT_EQ(pool.size(), 5u);
        EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), 5u);
        EXPECT_EQ(std::ranges::count(pool, ContractId::StarWing), 0);
        EXPECT_EQ(std::ranges::count(pool, ContractId::Default), 0);
        world.contracts.RequestLevelPoolRefresh();
    }
}

TEST(ContractsController, ARarityWithNothingLeftGivesWayToTheNearestAndNeverRepeats) {
    ContractsFixture world;
    // Chances so high that every draw is legendary, of which the table holds fewer than five.
    world.effects.AddEffect(EventId::None, {{EffectType::ContractsChanceMultiplier, 5000, 10}});
    // Guards the premise: with five legendary contracts or more, the pool could be filled without
    // falling back to another rarity.
    ASSERT_LT(world.balances.GetContractsByRarity(GameLevelId::Level1, ContractRarity::Legendary).size(), 5u);
    auto pool = world.controller.GenerateContractsPool();
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), 5u);
    EXPECT_EQ(std::ranges::count(pool, ContractId::Default), 0);
}

TEST(ContractsController, ASavedPoolSurvivesAndTheMarketingRoomAtItsTopRegeneratesIt) {
    ContractsFixture world;
    // Saved before Activate, which fills an empty pool but must leave this one alone, even though
    // it holds one offer instead of five.
    world.contracts.SetContractsPool(GameLevelId::Level1, {ContractId::WingX});
    world.controller.Activate();
    EXPECT_EQ(world.Pool(), std::vector{ContractId::WingX});
    world.rooms.Purchase(GameLevelId::Level1, RoomId::Marketing);
    // No refresh is requested here; the upgrade by itself has to replace the single saved offer
    // with a full pool.
    world.rooms.TryToUpgrade(GameLevelId::Level1, RoomId::Marketing, 499);
    EXPECT_EQ(world.Pool().size(), 5u);
}

TEST(ContractsController, FlagsAFreeTruckAndEndsAContractWhenItsTimeIsUp) {
    ContractsFixture world;
    world.controller.Activate();
    EXPECT_FALSE(world.contracts.HasAvailableContracts.Value());  // no truck bought

    world.trucks.Purchase(GameLevelId::Level1, TruckId::Truck1);
    EXPECT_TRUE(world.contracts.HasAvailableContracts.Value());  // it carries the regular contract

    auto info = world.contracts.CreateContractViewInfo(GameLevelId::Level1, ContractId::WingX, false);
    world.contracts.StartContract(GameLevelId::Level1, TruckId::Truck1, info);
    EXPECT_FALSE(world.contracts.HasAvailableContracts.Value());

    // Read before any time passes, since it shrinks as the contract runs. The steps below stop one
    // second short of the end and then one second past it: duration - 1 + 2 = duration + 1.
    const double duration = info.GetRemainSeconds();
    // The wall clock moves before the timers, so that whatever a timer sets off already sees the
    // later time.
    world.Away(duration - 1);
    world.engine.ScaledTimers().Advance(duration - 1);
    EXPECT_FALSE(world.contracts.HasAvailableContracts.Value());
    world.Away(2);
    world.engine.ScaledTimers().Advance(2);
    EXPECT_TRUE(world.contracts.HasAvailableContracts.Value());
    EXPECT_TRUE(world.contracts.GetActiveTruckContract(GameLevelId::Level1, TruckId::Truck1).Value().IsFinished());
}

TEST(ContractsController, AContractThatRunsOutDuringAPauseEndsWhenTheGameComesBack) {
    ContractsFixture world;
    world.controller.Activate();
    world.trucks.Purchase(GameLevelId::Level1, TruckId::Truck1);
    auto info = world.contracts.CreateContractViewInfo(GameLevelId::Level1, ContractId::WingX, false);
    world.contracts.StartContract(GameLevelId::Level1, TruckId::Truck1, info);
    const auto& contract = world.contracts.GetActiveTruckContract(GameLevelId::Level1, TruckId::Truck1);
    int published = 0;
    // Counts changes from here on. The exact count of 1 below also relies on subscribing not
    // reporting the current value. The counter is declared first, so it outlives the subscription
    // that writes to it.
    Subscription watch = contract.SubscribeChanges([&](const ContractViewInfo&) { ++published; });

    world.controller.OnApplicationFocus(false);
    // The timers are not advanced, so the return of focus is the one thing left that can notice
    // the end.
    world.Away(info.GetRemainSeconds() + 60);  // game time stands still meanwhile
    world.controller.OnApplicationFocus(true);
    EXPECT_EQ(published, 1) << "the truck hears that its contract is over";
    EXPECT_TRUE(contract.Value().IsFinished());
    EXPECT_TRUE(world.contracts.HasAvailableContracts.Value());

    // A second loss and return of focus finds the contract already ended and must not publish it
    // again.
    world.controller.OnApplicationFocus(false);
    world.controller.OnApplicationFocus(true);
    EXPECT_EQ(published, 1) << "once";
}
