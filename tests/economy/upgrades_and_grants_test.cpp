/*
 * Tests what upgrades cost and what player levels grant. The first half reads prices from the
 * content provider, with the gold bar price set by hand since the economy is not activated. The
 * second half feeds experience to the player's level and watches the managers that react to it:
 * screens and rewards, unlocks, and experience for older saves. Those managers must be initialised
 * before the experience arrives that they are meant to notice.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/managers/balance_managers.h"
#include "economy/upgrades/pipelines_content_provider.h"

namespace {

constexpr GameLevelId Level1 = GameLevelId::Level1;

struct Upgrades : ::testing::Test, EconomyFixture {
    PipelinesContentProvider provider{{trucks, wallet, loaders, conveyors, rooms, levels, effects}};
    Upgrades() {
        // Set before the provider starts, because gold prices are derived from it and nothing else
        // here supplies one.
        wallet.GoldBarPrice = BigAmount(1000);
        provider.Initialize();
    }
    ConveyorDataProxy& Conveyor1() { return conveyors.GetObjectDataProxy(Level1, ConveyorId::Conveyor1); }
    // The price of the step that leads to this level, not the total spent to get there.
    BigAmount PriceOfLevel(int level) { return Conveyor1().GetUpgradePrice(level).price; }
};

TEST_F(Upgrades, AnObjectNotYetBoughtCostsItsPurchase) {
    auto data = provider.GetUpgradeData(ObjectId(ConveyorId::Conveyor1));
    auto purchase = conveyors.GetPurchaseRequirements(Level1, ConveyorId::Conveyor1);
    EXPECT_EQ(data.Dollars, purchase.price);
    EXPECT_EQ(data.Energy, purchase.energy);
    // Gold is converted from the dollar price, so both describe the same purchase; energy has no
    // part in the conversion.
    EXPECT_EQ(data.Gold, wallet.CalculatePriceInGoldBars(purchase.price, true));
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.NextLevel, 1);
    EXPECT_FALSE(data.IsPurchased);
}

TEST_F(Upgrades, TheGoldStepPricesTheNextFiveLevelsCutAtTheTop) {
    conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    // Level 1 after the purchase plus 9 makes 10, so the next level is 11.
    Conveyor1().UpgradeLevel(9);
    wallet.GoldBarPrice = PriceOfLevel(11);  // so that the gold price stays inside its bounds
    auto data = provider.GetUpgradeData(ObjectId(ConveyorId::Conveyor1));
    // Dollars buy one level, but gold buys a step of five: levels 11 to 15.
    BigAmount five = PriceOfLevel(11) + PriceOfLevel(12) + PriceOfLevel(13) + PriceOfLevel(14) + PriceOfLevel(15);
    EXPECT_EQ(data.Dollars, PriceOfLevel(11));
    EXPECT_EQ(data.Energy, Conveyor1().GetUpgradePrice(11).energy);
    EXPECT_EQ(data.Gold, wallet.CalculatePriceInGoldBars(five, true));
    EXPECT_TRUE(data.IsPurchased);

    // 10 + 488 = 498, and 500 is the last level. Only 499 and 500 are left, so the gold price
    // covers two levels instead of five.
    Conveyor1().UpgradeLevel(488);
    wallet.GoldBarPrice = PriceOfLevel(499);
    EXPECT_EQ(provider.GetUpgradeData(ObjectId(ConveyorId::Conveyor1)).Gold,
              wallet.CalculatePriceInGoldBars(PriceOfLevel(499) + PriceOfLevel(500), true));
}

TEST_F(Upgrades, ThePriceEffectCutsDollarsAndGoldButNotEnergy) {
    conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    auto plain = provider.GetUpgradeData(ObjectId(ConveyorId::Conveyor1));
    // The plain prices are read before the effect is added, so they serve as the base that is cut
    // to 0.8.
    effects.AddEffect(EventId::None, {{EffectType::PurchaseUpgradePriceMultiplier, 0.8, 10}});
    auto cut = provider.GetUpgradeData(ObjectId(ConveyorId::Conveyor1));
    EXPECT_EQ(cut.Dollars, plain.Dollars * BigAmount(0.8));
    EXPECT_EQ(cut.Energy, plain.Energy);
    // Asking without an object is an error, not an empty result.
    EXPECT_THROW(provider.GetUpgradeData(std::nullopt), std::out_of_range);
}

TEST_F(Upgrades, InstantCashFollowsTheGoldBarPriceAndTheRating) {
    InstantCashManager cash(balances, wallet, effects, reputation);
    // The 1000 is the gold bar price set in the constructor; it is scaled by the designer's factor
    // and then by the rating.
    EXPECT_EQ(cash.CalculateReward(),
              BigAmount(1000 * balances.InstantCashToGoldDependency * reputation.ReputationIncomeMultiplier()));
}

// A tutorial gate under the test's control that also records which level screens were shown. To
// end a tutorial, lower the flag first and then publish finished, so that whoever reacts already
// sees no tutorial running.
struct Screens : ITutorialGate {
    std::vector<int> newLevels;
    bool tutorial = false;
    Subject<bool> finished;
    bool IsAnyActiveTutorial() const override { return tutorial; }
    bool IsAccessibleByStep(const ObjectId&) const override { return true; }
    void TrackInteraction(TutorialAction, const ObjectId&) override {}
    const Subject<bool>& TutorialFinished() const override { return finished; }
};

struct Grants : ::testing::Test, EconomyFixture {
    PlayerLevelDataProxy player{balances};
    // The player's level is not among the proxies the base attaches, so it joins the same state
    // here.
    Grants() { player.SetGameState(state); }
    ProductionGroups Groups() { return {conveyors, trucks, loaders, rooms}; }
};

TEST_F(Grants, OnlyTheLastLevelReachedDuringATutorialShowsItsScreenWhenItEnds) {
    Screens screens;
    InstantCashManager cash(balances, wallet, effects, reputation);
    PlayerLevelsManager manager(player, [&](int level) { screens.newLevels.push_back(level); }, screens,
                                {balances, cash, wallet});
    manager.Initialize();
    screens.tutorial = true;
    player.AddExperience(player.RequiredExperience());
    // The required experience is asked for again, because the first call has moved the player on
    // to the next level.
    player.AddExperience(player.RequiredExperience());
    EXPECT_TRUE(screens.newLevels.empty());
    screens.tutorial = false;
    screens.finished.Publish(true);
    // Levels 2 and 3 were reached during the tutorial, but only one screen can wait, so 3 has
    // replaced 2.
    EXPECT_EQ(screens.newLevels, std::vector<int>{3});
    player.AddExperience(player.RequiredExperience());
    // With no tutorial running the screen for level 4 appears at once, without waiting for the
    // finished event.
    EXPECT_EQ(screens.newLevels, (std::vector<int>{3, 4}));
    manager.Dispose();
}

// A level's reward is normally paid by its screen. A level that loses its screen, because a later
// one replaces it or the manager is disposed, must be paid by the manager instead, exactly once.
TEST_F(Grants, ALevelReplacedInTheWaitForATutorialIsPaidItsSingleRewardOnce) {
    Screens screens;
    wallet.GoldBarPrice = BigAmount(1000);
    InstantCashManager cash(balances, wallet, effects, reputation);
    LevelRewards rewards(balances, cash, wallet);
    PlayerLevelsManager manager(
        player, [&](int level) { screens.newLevels.push_back(level); }, screens, rewards);
    manager.Initialize();
    const BigAmount dollars = wallet.DollarsBalance().Value(), gold = wallet.GoldBalance().Value();
    // Taken up front while the gold bar price is fixed, so the expected amounts are known before
    // any level is reached.
    const auto second = rewards.Of(2), third = rewards.Of(3), fourth = rewards.Of(4);
    ASSERT_TRUE(second && third && fourth);
    // An empty reward for level 2 would make the payment checks below meaningless.
    ASSERT_GT(second->gold + second->cash, BigAmount());

    screens.tutorial = true;
    player.AddExperience(player.RequiredExperience());  // level 2 waits
    EXPECT_EQ(wallet.DollarsBalance().Value(), dollars);
    player.AddExperience(player.RequiredExperience());  // level 3 takes its place: level 2 is paid
    EXPECT_EQ(wallet.DollarsBalance().Value(), dollars + second->cash);
    EXPECT_EQ(wallet.GoldBalance().Value(), gold + second->gold);

    // The tutorial's end shows level 3's screen, which pays its own reward; nothing is paid twice.
    screens.tutorial = false;
    screens.finished.Publish(true);
    // Publishing the end again must neither show level 3 a second time nor pay anything.
    screens.finished.Publish(true);
    EXPECT_EQ(screens.newLevels, std::vector<int>{3});
    // The screen callback here only records the level, so level 3's reward is absent from the
    // wallet.
    EXPECT_EQ(wallet.DollarsBalance().Value(), dollars + second->cash);

    // A level still waiting when the location ends is paid then.
    screens.tutorial = true;
    player.AddExperience(player.RequiredExperience());
    manager.Dispose();
    // The second call finds nothing waiting, so level 4 is not paid again.
    manager.Dispose();
    // Levels 2 and 4 were paid by the manager; level 3 is missing because it got its screen.
    EXPECT_EQ(wallet.GoldBalance().Value(), gold + second->gold + fourth->gold);
    EXPECT_EQ(screens.newLevels, std::vector<int>{3});
}

TEST_F(Grants, EachPlayerLevelUnlocksItsObjects) {
    UnlocksManager unlocks(player, balances, Groups());
    unlocks.Initialize();
    for (int level = 2; level <= 6; ++level) {
        const auto* row = balances.GetLevelInfo(level);
        // Added before the check for a missing row, so the player keeps pace with the loop even at
        // levels that unlock nothing.
        player.AddExperience(player.RequiredExperience());
        if (!row) continue;
        for (auto entry : row->ObjectsToUnlock) {
            auto id = ObjectsIdsConverter::ConvertSpecificId(entry);
            // Entries that do not name a specific object have no lock to look at and are skipped.
            if (!id) continue;
            // Each kind of id has its own proxy, chosen at compile time from the type inside the
            // variant; rooms take the last branch.
            bool unlocked = std::visit(
                [&](auto specific) {
                    using Id = decltype(specific);
                    if constexpr (std::is_same_v<Id, ConveyorId>)
                        return conveyors.GetObjectDataProxy(row->ObjectsLevel, specific).IsUnlocked();
                    else if constexpr (std::is_same_v<Id, LoaderId>)
                        return loaders.GetObjectDataProxy(row->ObjectsLevel, specific).IsUnlocked();
                    else if constexpr (std::is_same_v<Id, TruckId>)
                        return trucks.GetObjectDataProxy(row->ObjectsLevel, specific).IsUnlocked();
                    else
                        return rooms.GetObjectDataProxy(row->ObjectsLevel, specific).IsUnlocked();
                },
                *id);
            EXPECT_TRUE(unlocked) << "level " << level << ": " << ToString(*id);
        }
    }
    unlocks.Dispose();
}

// A save from before experience existed starts at level 1 yet owns things. Initialize then grants
// what those would have earned, and must not do so again once the player is past level 1.
TEST_F(Grants, AnOlderSaveAtLevelOneGetsTheExperienceOfWhatItOwns) {
    conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    auto& conveyor = conveyors.GetObjectDataProxy(Level1, ConveyorId::Conveyor1);
    conveyor.PurchaseManager();
    std::int64_t expected = 0;
    // Every milestone reached counts, not just the latest: at the third it would add the third,
    // second and first. Below the first, the loop adds nothing.
    for (int m = static_cast<int>(conveyor.GetDataMilestone()); m >= static_cast<int>(DataMilestone::Milestone1); --m)
        expected += balances.GetExperienceForMilestone(Level1, static_cast<DataMilestone>(m));
    expected += balances.GetPurchaseExperience(Level1, ObjectId(ConveyorId::Conveyor1));
    expected += balances.GetManagerPurchaseExperience(Level1, ObjectId(ConveyorId::Conveyor1));
    ExperienceManager experience(player, balances, Groups());
    experience.Initialize();
    ASSERT_GT(expected, 0);
    GameStateModel fresh;
    // A second player on an untouched state gets the expected sum directly. Comparing the two
    // avoids repeating here how experience turns into levels.
    PlayerLevelDataProxy reference(balances);
    reference.SetGameState(fresh);
    reference.AddExperience(expected);
    EXPECT_EQ(player.LevelData().Value().Level, reference.LevelData().Value().Level);
    EXPECT_EQ(player.LevelData().Value().Experience, reference.LevelData().Value().Experience);

    // Lifts the player above level 1, the condition under which a new manager must grant nothing.
    player.FulfillLevelExperience();
    ASSERT_GT(player.PlayerLevel(), 1);
    auto before = player.LevelData().Value();
    ExperienceManager(player, balances, Groups()).Initialize();  // above level 1 nothing more is granted
    EXPECT_EQ(player.LevelData().Value().Experience, before.Experience);
}

}  // namespace
