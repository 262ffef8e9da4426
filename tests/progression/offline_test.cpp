/*
 * Checks what an absence earns and when the welcome-back popup greets the player. Away moves the
 * wall clock alone, and a focus gain or Activate then makes the offline controller settle the gap:
 * it credits income, shortens timed effects and stamps the present time, so the next absence
 * counts from there. Wait lets time pass in play, which drives the minute ticks of locations off
 * screen and the popup's delay. A fake economy supplies fixed earnings, so the sums can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "progression/offline/offline_game_controller.h"
#include "progression/offline/offline_scene_controller.h"
#include "progression_fixture.h"

namespace {

struct OfflineFixture : ProgressionWorld {
    FakeEconomy economy;
    OfflineGameController offline{{income, trucks, levels, effects, events, tutorials, economy, balances}};
    int cap = balances.MaxOfflineTime();

    OfflineFixture() {
        tutorials.FinishUnfinishedFirstTutorials();
        // Gives the first location something to earn with; without a truck there would be no
        // income to check.
        trucks.Purchase(GameLevelId::Level1, TruckId::Truck1);
        offline.Initialize();
    }
    ~OfflineFixture() { offline.Dispose(); }

    // Needs an IncomeBoostByAds effect to have been added, because it takes the first one without
    // looking whether it exists.
    int EffectSeconds() const { return effects.Effects().at(EffectType::IncomeBoostByAds).front().remainSeconds; }
};

}  // namespace

TEST(OfflineIncome, AFocusGainAfterAnAbsenceCreditsOfflineIncomeAndIdleTicksUpToTheCap) {
    OfflineFixture world;
    world.Away(100 * 60);
    world.offline.OnApplicationFocus(true);
    // 6,000 s of offline income, then 180 s a tick while below the cap: 47 ticks, ending past it.
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level1), 6000 + 47 * 180);
    // The 100 minutes away bring 1000, which is 10 a minute, and each of the 47 ticks adds 5: 1235
    // in all.
    EXPECT_EQ(world.income.ListenLevelIncome(GameLevelId::Level1).Value(), BigAmount(1000 + 47 * 5));
    EXPECT_EQ(world.income.GetOfflineTime(), 0);
}

TEST(OfflineIncome, AnAbsenceBelowTheLeastCreditsNothingButStillStampsTheTime) {
    OfflineFixture world;
    world.Away(world.balances.MinOfflineTime() - 1);
    world.offline.Activate();
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level1), 0);
    // The stamp moves even when nothing is credited, so short absences do not add up to a long
    // one.
    EXPECT_EQ(world.income.GetOfflineTime(), 0);
}

TEST(OfflineIncome, TimedEffectsLoseAnAbsenceOnce) {
    OfflineFixture world;
    // Lasts 120 minutes, well beyond the 30 away, so the effect is still there to be read
    // afterwards.
    world.effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 2, 120}});
    const int before = world.EffectSeconds();
    world.Away(30 * 60);
    world.offline.OnApplicationFocus(true);
    // An exact difference of 1,800 s; taking the absence off twice would give 3,600.
    EXPECT_EQ(before - world.EffectSeconds(), 30 * 60);
}

TEST(OfflineIncome, TenYearsAwayEndOnceNoLocationCanEarnMore) {
    OfflineFixture world;
    world.levels.UnlockLevel(GameLevelId::Level2);
    world.trucks.Purchase(GameLevelId::Level2, TruckId::Truck1);
    int rounds = 0;
    // Each change of the second location's income counts as a round. Ten years hold 5,256,000
    // minutes, so a loop that ran on after the cap would go far beyond the bound below.
    Subscription counting =
        world.income.ListenLevelIncome(GameLevelId::Level2).SubscribeChanges([&](const BigAmount&) { ++rounds; });
    world.Away(10.0 * 365 * 24 * 3600);
    world.offline.OnApplicationFocus(true);
    // Both locations stop just past the cap, as after a day.
    EXPECT_LT(world.income.GetUnvisitedTime(GameLevelId::Level1), world.cap + 180);
    // A tick starts only below the cap and adds 180 s, so a location ends at the cap or less than
    // one tick past it.
    EXPECT_GE(world.income.GetUnvisitedTime(GameLevelId::Level2), world.cap);
    EXPECT_LE(rounds, world.cap / 180 + 2);
}

TEST(OfflineIncome, TenYearsAwayWithNothingToEarnCostOneRound) {
    // As at a scene's start, before the economy has measured its trucks.
    OfflineFixture world;
    world.economy.idle = 0;
    world.economy.offlinePerMinute = 0;
    world.Away(10.0 * 365 * 24 * 3600);
    world.offline.OnApplicationFocus(true);
    // The economy is asked once; a round in which no location earns ends the pass, as later ones
    // would bring nothing either.
    EXPECT_EQ(world.economy.idleAsked, 1);
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level1), 0);
}

TEST(OfflineIncome, AClockSetBackCountsAsNoAbsence) {
    OfflineFixture world;
    world.effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 2, 120}});
    const int before = world.EffectSeconds();
    // A negative absence is taken as zero. Otherwise the effect would gain 5,000 s.
    world.Away(-5000);
    world.offline.OnApplicationFocus(true);
    EXPECT_EQ(world.EffectSeconds(), before);
    EXPECT_EQ(world.offline.OfflineTime(), 0);
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level1), 0);
}

TEST(OfflineIncome, TimePlayedBeforeAChangeOfLocationIsNoAbsence) {
    OfflineFixture world;
    world.levels.UnlockLevel(GameLevelId::Level2);
    world.offline.Activate();
    world.Away(30 * 60);  // played, not away: the wall clock moves as it would over half an hour of play
    // The change of location has to stamp the time anew, or the 1,800 s played would be left
    // standing as an absence.
    world.levels.ChangedLevel(GameLevelId::Level2);
    EXPECT_EQ(world.income.GetOfflineTime(), 0);
}

TEST(OfflineIncome, LocationsOffScreenTickEveryMinuteUntilCollected) {
    OfflineFixture world;
    world.levels.UnlockLevel(GameLevelId::Level2);
    world.trucks.Purchase(GameLevelId::Level2, TruckId::Truck1);
    world.offline.Activate();
    world.Wait(180);
    // Each minute of play is worth a tick of 180 s off screen, so three minutes give 540 s.
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level2), 3 * 180);
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level1), 0);  // on screen
    world.income.CollectIncome(GameLevelId::Level2);
    world.Wait(60);
    // Collecting sets the time back to zero, so one more minute leaves a single tick.
    EXPECT_EQ(world.income.GetUnvisitedTime(GameLevelId::Level2), 180);
}

TEST(WelcomeBack, OpensHalfASecondAfterActivationWhenIncomeWaitsAndNoTutorialRuns) {
    OfflineFixture world;
    Property<bool> tutorialRuns{false};
    OfflineSceneController scene(world.offline, world.cameras, world.screens, tutorialRuns);
    // Exactly the least time, which is already enough for the popup.
    world.income.UpdateOfflineData(GameLevelId::Level1, world.balances.MinOfflineTime(), 50);
    scene.Activate();
    world.Wait(0.4);
    EXPECT_TRUE(world.screens.Shown().empty());
    world.Wait(0.2);
    ASSERT_EQ(world.screens.Shown(), std::vector{ScreenName::WelcomeBackPopup});
    EXPECT_TRUE(std::any_cast<bool>(world.screens.requests.back().ExtraData()));
    EXPECT_TRUE(world.screens.requests.back().IsCloseNonRootScreens());

    // A tutorial that starts during the wait keeps it shut.
    OfflineSceneController again(world.offline, world.cameras, world.screens, tutorialRuns);
    again.Activate();
    // Set after Activate, so the controller has to look at the tutorial again when the half second
    // is over. The one popup counted below is the earlier one.
    tutorialRuns.Set(true);
    world.Wait(1);
    EXPECT_EQ(world.screens.Shown().size(), 1u);
}

TEST(WelcomeBack, IsJudgedOnTheTimesBeforeThePassOwnAccrual) {
    OfflineFixture world;
    Property<bool> tutorialRuns{false};
    OfflineSceneController scene(world.offline, world.cameras, world.screens, tutorialRuns);
    world.Away(world.balances.MinOfflineTime() + 60);
    // The scene comes before the offline pass on purpose: whether income waits is decided here,
    // before the pass credits this absence. The pass then makes the popup due, but too late for
    // this activation.
    scene.Activate();
    world.offline.Activate();
    world.Wait(1);
    EXPECT_TRUE(world.screens.Shown().empty());
    EXPECT_TRUE(world.offline.ReadyToShowWelcomeBack());
}
