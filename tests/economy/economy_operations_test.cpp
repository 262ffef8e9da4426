/*
 * Checks the income and gold price formulas against values rebuilt from the shipped balances, so
 * changed design numbers do not break them. Purchases made before Activate test what the economy
 * picks up at its start, those made after it test whether it reacts to changes. The times passed
 * to the offline calculation are in minutes, while contract durations are in seconds.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "engine/time/time.h"

namespace {

constexpr GameLevelId Level1 = GameLevelId::Level1;
constexpr GameLevelId Level2 = GameLevelId::Level2;
constexpr GameLevelId Level3 = GameLevelId::Level3;

struct Economy : ::testing::Test, EconomyFixture {
    // Read again at each use, so expectations contain the rating in force at that moment.
    double Rating() const { return reputation.ReputationIncomeMultiplier(); }
};

TEST_F(Economy, ADepartureIsPaidWithTheMarketingRoomAndTheRating) {
    rooms.Purchase(Level1, RoomId::Marketing);
    // A purchased room starts at level 1, so nine upgrades bring it to the level 10 used for the
    // expected bonus.
    rooms.GetData(Level1, RoomId::Marketing).UpgradeLevel(9);
    economy.Activate();
    double marketingBonus = marketing.GetMarketingIncomeMultiplier(Level1, 10);
    // With a multiplier of 1 the check below would pass even if the room were ignored.
    ASSERT_GT(marketingBonus, 1);
    ContractViewInfo regular({}, balances.GetContractData(Level1, ContractId::Default));
    EXPECT_EQ(economy.ProcessTruckIncome(BigAmount(1000), regular), BigAmount(1000 * marketingBonus * Rating()));
}

TEST_F(Economy, ARunningClientContractMultipliesTheIncomeUntilItEnds) {
    economy.Activate();
    const ContractBalance& client = balances.GetContractData(Level1, ContractId::StarWing);
    effects.AddEffect(EventId::None, {{EffectType::ClientContractBonus, 2, 10}});
    ContractViewInfo contract(ContractModel{ContractId::StarWing, Time::UtcNow(), Time::UtcNow() + 60}, client);
    EXPECT_EQ(economy.ProcessTruckIncome(BigAmount(1000), contract),
              BigAmount(1000 * client.Multiplier() * 2 * Rating()));
    // One second past the contract's 60. Both the contract's own multiplier and the client bonus
    // drop out, leaving only the rating.
    engine.MoveWallClock(61);
    EXPECT_EQ(economy.ProcessTruckIncome(BigAmount(1000), contract), BigAmount(1000 * Rating()));
}

TEST_F(Economy, TheMarketingRoomBoughtDuringTheSceneCountsFromThen) {
    economy.Activate();
    EXPECT_EQ(economy.MarketingMultiplier(), 1);
    // Bought after activation on purpose: the multiplier has to move from 1 to the level 1 value
    // without another Activate.
    rooms.Purchase(Level1, RoomId::Marketing);
    EXPECT_EQ(economy.MarketingMultiplier(), marketing.GetMarketingIncomeMultiplier(Level1, 1));
}

TEST_F(Economy, IdleIncomeFollowsTruckUpgradesWithoutAPurchaseInTheScene) {
    for (auto id : EnumValues<TruckId>()) trucks.Purchase(Level1, id);
    economy.Activate();
    BigAmount before = economy.StoredTruckIncome();
    EXPECT_EQ(before, trucks.GetOpenedTrucksIncome(Level1) / BigAmount(balances.IdleIncomeReduction));
    // An upgrade alone must refresh the stored income, since no purchase follows that could do it.
    Truck(Level1, TruckId::Truck1).UpgradeLevel(20);
    EXPECT_GT(economy.StoredTruckIncome(), before);
    EXPECT_EQ(economy.StoredTruckIncome(),
              trucks.GetOpenedTrucksIncome(Level1) / BigAmount(balances.IdleIncomeReduction));
}

TEST_F(Economy, IdleIncomeIgnoresTheMarketingRoomAndDoublesWithTheAdsBoost) {
    trucks.Purchase(Level1, TruckId::Truck1);
    economy.Activate();
    BigAmount plain = economy.CalculateIdleIncome(Level1);
    // Idle income is the stored truck income times the rating; the room bought next must not alter
    // it, while the ads boost doubles it.
    EXPECT_EQ(plain, economy.StoredTruckIncome() * BigAmount(Rating()));
    rooms.Purchase(Level1, RoomId::Marketing);
    EXPECT_EQ(economy.CalculateIdleIncome(Level1), plain);
    effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 2, 10}});
    EXPECT_EQ(economy.CalculateIdleIncome(Level1), plain * BigAmount(2));
}

TEST_F(Economy, EarlierLocationsEarnHalfForEachLocationBehindTheDeepestWithTrucks) {
    // Level3 is unlocked but has no trucks yet, so Level2 is the deepest that counts and Level1 is
    // one step behind, at 0.5. A truck on Level3 makes that two steps: 0.5 * 0.5 = 0.25.
    levels.UnlockLevel(Level3);
    trucks.Purchase(Level2, TruckId::Truck1);
    economy.Activate();
    EXPECT_EQ(economy.GetIncomeMultiplierForLevel(Level1), 0.5);
    EXPECT_EQ(economy.GetIncomeMultiplierForLevel(Level2), 1);
    trucks.Purchase(Level3, TruckId::Truck1);
    EXPECT_EQ(economy.GetIncomeMultiplierForLevel(Level1), 0.25);
    EXPECT_EQ(economy.GetIncomeMultiplierForLevel(Level3), 1);
}

TEST_F(Economy, OfflineIncomeAveragesTheTrucksAndAddsTheIncomeBoostOnThePlainSum) {
    trucks.Purchase(Level1, TruckId::Truck1);
    trucks.Purchase(Level1, TruckId::Truck2);
    economy.Activate();
    BigAmount average =
        trucks.GetOpenedTrucksIncome(Level1) / BigAmount(2) / BigAmount(balances.OfflineIncomeReduction);
    // Average per truck, times 60 minutes, times the two trucks. The boost below is added to this
    // plain sum and is not itself multiplied by the rating.
    BigAmount sum = average * BigAmount(60) * BigAmount(2);
    EXPECT_EQ(economy.CalculateOfflineIncome(60), sum * BigAmount(Rating()));
    effects.AddEffect(EventId::None, {{EffectType::IncomeBoost, 2, 120}});
    EXPECT_EQ(economy.CalculateOfflineIncome(60), sum * BigAmount(Rating()) + sum * BigAmount(2));
}

TEST_F(Economy, OfflineIncomeFallsBackToThePreviousLocationAndIsZeroWithoutTrucks) {
    economy.Activate();
    EXPECT_TRUE(economy.CalculateOfflineIncome(60).IsZero());
    trucks.Purchase(Level1, TruckId::Truck1);
    // The new location has no trucks, so Level1's income is used, and without the halving for
    // earlier locations.
    levels.UnlockLevel(Level2);
    BigAmount expected = trucks.GetOpenedTrucksIncome(Level1) / BigAmount(balances.OfflineIncomeReduction) *
                         BigAmount(60) * BigAmount(Rating());
    EXPECT_EQ(economy.CalculateOfflineIncome(60), expected);
}

TEST_F(Economy, ARunningContractAddsItsExtraForTheTimeItRanWhileAway) {
    trucks.Purchase(Level1, TruckId::Truck1);
    economy.Activate();
    // Sets the start of the absence before signing, so the contract does not begin ahead of it.
    income.UpdateLastOnlineTimer();
    const ContractBalance& client = balances.GetContractData(Level1, ContractId::StarWing);
    Sign(Level1, TruckId::Truck1, ContractId::StarWing);
    ASSERT_EQ(contracts.GetActiveTruckContract(Level1, TruckId::Truck1).Value().GetDuration(), client.Duration());
    BigAmount average = trucks.GetOpenedTrucksIncome(Level1) / BigAmount(balances.OfflineIncomeReduction);
    // Only the part of the contract inside the hour counts: one of 1800 seconds would give 30
    // minutes.
    double ran = std::min(60.0, client.Duration() / 60.0);
    // One is taken off the multiplier because the ordinary income for those minutes is already in
    // the sum.
    double extra = (average * BigAmount(client.Multiplier() - 1)).ToDouble() * ran;
    EXPECT_EQ(economy.CalculateOfflineIncome(60), (average * BigAmount(60) + BigAmount(extra)) * BigAmount(Rating()));
}

TEST_F(Economy, TheGoldBarPriceOnlyRises) {
    economy.Activate();
    BigAmount first = wallet.HighestGoldCalculatePrice.Value();
    ASSERT_FALSE(first.IsZero());
    EXPECT_EQ(wallet.GoldBarPrice, first / BigAmount(balances.BaseGoldBarCost));
    // Puts the stored price far above anything computed here, so neither the direct call nor the
    // recalculation after a purchase may lower it.
    wallet.HighestGoldCalculatePrice.Set(first * BigAmount(100));
    economy.CalculateGoldBarPrice(Level1);
    EXPECT_EQ(wallet.HighestGoldCalculatePrice.Value(), first * BigAmount(100));
    conveyors.Purchase(Level1, ConveyorId::Conveyor1);  // recomputed, still below the stored price
    EXPECT_EQ(wallet.HighestGoldCalculatePrice.Value(), first * BigAmount(100));
    EXPECT_EQ(wallet.GoldBarPrice, first * BigAmount(100) / BigAmount(balances.BaseGoldBarCost));
}

TEST_F(Economy, TheGoldBarPriceFollowsTheDearestNextStep) {
    economy.Activate();
    BigAmount before = wallet.HighestGoldCalculatePrice.Value();
    for (auto id : EnumValues<LoaderId>()) loaders.Purchase(Level1, id);
    loaders.GetObjectDataProxy(Level1, LoaderId::Loader1).UpgradeLevel(200);
    EXPECT_GT(wallet.HighestGoldCalculatePrice.Value(), before);
    // Level 1 plus 200 upgrades is 201, so 202 is the next step. Another object's step may cost
    // more, hence at least and not equal.
    EXPECT_GE(wallet.HighestGoldCalculatePrice.Value(),
              loaders.GetObjectDataProxy(Level1, LoaderId::Loader1).GetUpgradePrice(202).price);
}

}  // namespace
