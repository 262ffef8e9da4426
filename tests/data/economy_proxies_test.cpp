/*
 * Runs the economy proxies against a plain GameStateModel and compares both their answers and the
 * fields they write back. SetGameState does real work: it pays out pending coins, converts an old
 * rating and limits the stars, so those fields must be filled before the call. The proxies keep
 * working on the same state object, which is why tests can read it, and sometimes change it,
 * between calls. Engine steps drive countdowns and the income window, while moving the wall clock
 * drives the popup delay.
 */
#include <gtest/gtest.h>

#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data_fixture.h"

TEST(Wallet, CreditsPendingAmountsAndTheIncomeRate) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    state.dollars = 1'000'000;
    state.uncollectedCurrencies[CurrencyType::Dollars] = 5000;
    WalletDataProxy wallet(balances);
    wallet.SetGameState(state);
    // Coins in flight when the game closed land at the next start and form the first shown rate.
    EXPECT_EQ(wallet.DollarsBalance().Value(), BigAmount(1'005'000));
    EXPECT_TRUE(state.uncollectedCurrencies[CurrencyType::Dollars].IsZero());
    EXPECT_EQ(wallet.LastSecondsIncome().Value(), BigAmount(5000));

    int received = 0;
    Subscription s = wallet.IncomeReceived().Subscribe([&](CurrencyType, const BigAmount&, EarnSource) { ++received; });
    wallet.Add(CurrencyType::Dollars, 500, EarnSource::income, WalletIncomeProcessType::Instant);
    EXPECT_DOUBLE_EQ(state.dollars.ToDouble(), 1005500);
    // AsyncRemember parks the 100 as uncollected while the coins fly, and each AsyncAdd moves 10
    // of it into the balance, so nothing is left uncollected after ten.
    wallet.Add(CurrencyType::Gold, 100, EarnSource::tasks, WalletIncomeProcessType::AsyncRemember);
    for (int i = 0; i < 10; ++i)
        wallet.Add(CurrencyType::Gold, 10, EarnSource::tasks, WalletIncomeProcessType::AsyncAdd);
    // Twelve calls have raised two events: coins that land are not reported one by one, or
    // listeners would count the same income twice.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(wallet.GoldBalance().Value(), BigAmount(100));
    EXPECT_TRUE(wallet.UncollectedBalance(CurrencyType::Gold).Value().IsZero());
    // Replace sets the balance instead of adding, so 100 becomes 7 and no event is raised.
    wallet.Add(CurrencyType::Gold, 7, EarnSource::Ignore, WalletIncomeProcessType::Replace);
    EXPECT_EQ(state.gold, BigAmount(7));
    EXPECT_EQ(received, 2);

    for (int i = 0; i < 61 * 60; ++i) log.engine.Step();  // one window
    // The 5000 from the start has dropped out of the window, leaving the 500 added since. Gold
    // does not count toward this rate.
    EXPECT_EQ(wallet.LastSecondsIncome().Value(), BigAmount(500));

    // A refused payment takes nothing, as the 7 spent next are still there.
    EXPECT_FALSE(wallet.TryConsume(CurrencyType::Gold, 8));
    bool consumed = false;
    EXPECT_TRUE(wallet.TryConsume(CurrencyType::Gold, 7, [&] { consumed = true; }));
    EXPECT_TRUE(consumed && state.gold.IsZero());
}

TEST(Wallet, GoldPricesRoundUpWithinTheirCap) {
    // Quotients are rounded up, never below 1, and capped at 20, or at 100 with the second
    // argument set: 19.2 gives 20, and 250 gives 20 or 100. The last case is far too large for a
    // double but must still come out as the cap.
    const std::vector<std::tuple<BigAmount, bool, double>> cases = {{0.3, false, 1},
                                                                    {19.2, false, 20},
                                                                    {250, false, 20},
                                                                    {250, true, 100},
                                                                    {BigAmount(5, 4), false, 20},
                                                                    {BigAmount(5, 4), true, 100},
                                                                    {0, false, 1},
                                                                    {BigAmount(5, 400), true, 100}};
    for (const auto& [quotient, x5, expected] : cases)
        EXPECT_EQ(WalletDataProxy::RoundGoldPrice(quotient, x5).ToDouble(), expected) << quotient.ToText();
    auto balances = SmallBalances();
    balances.autoUpgradeList.milestones.resize(8);
    WalletDataProxy wallet(balances);
    EXPECT_EQ(wallet.CalculatePriceInGoldBars(1000, false).ToDouble(), 1);  // no gold-bar price yet
    // The second number counts the milestones still missing: 8 in the list minus 3 reached gives
    // 5. With 10 reached it stops at 0 instead of going negative.
    EXPECT_EQ(wallet.CalculateGoldPriceForLevel(GameLevelId::Level3, 3, GameLevelId::Level1),
              (std::pair<BigAmount, int>{225, 5}));
    EXPECT_EQ(wallet.CalculateGoldPriceForLevel(GameLevelId::Level3, 10, GameLevelId::Level1).second, 0);
    // A location costs nothing when it is also the one compared with.
    EXPECT_EQ(wallet.CalculateGoldPriceForLevel(GameLevelId::Level2, 0, GameLevelId::Level2).first, BigAmount(0));
}

TEST(Income, GathersOfflineTimeAndIncomePerLocation) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    IncomeDataProxy income(balances);
    income.SetGameState(state);
    // SetGameState creates an entry for each of the three locations, even in an empty state.
    EXPECT_EQ(state.passiveIncome.size(), 3u);
    EXPECT_FALSE(income.HasAnyFitOfflineIncome(600));
    income.UpdateOfflineData(GameLevelId::Level1, 90.7, 500);
    income.UpdateOfflineData(GameLevelId::Level1, 90.7, 500);
    income.UpdateOfflineData(GameLevelId::Level2, 900, 0);
    // Each visit is cut to whole minutes before it is added: 90 + 90 = 180, where adding first
    // would give 181.
    EXPECT_EQ(income.GetUnvisitedTime(GameLevelId::Level1), 180);
    // Time away without income is not counted, so the 900 minutes leave Level2 at 0.
    EXPECT_EQ(income.GetUnvisitedTime(GameLevelId::Level2), 0);
    EXPECT_EQ(state.passiveIncome[GameLevelId::Level1].minutesFromLastVisit, 180);
    EXPECT_EQ(income.CollectIncome(GameLevelId::Level1), BigAmount(1000));
    EXPECT_TRUE(state.passiveIncome[GameLevelId::Level1].uncollectedIncome.IsZero());

    income.UpdateOfflineData(GameLevelId::Level1, 3000, 1);
    income.UpdateOfflineData(GameLevelId::Level2, 14000, 1);
    income.UpdateOfflineData(GameLevelId::Level3, 20000, 1);
    auto remaining = income.GetRemainOfflineMinutesPerLevel();
    // 14400 - 3000 = 11400. The earlier 180 minutes are gone, so collecting the income also
    // started the time afresh.
    EXPECT_EQ(remaining[GameLevelId::Level1], 11400);
    // Only 400 minutes are left here and none for Level3, but the result never goes below the
    // minimum of 600.
    EXPECT_EQ(remaining[GameLevelId::Level2], 600);
    EXPECT_EQ(remaining[GameLevelId::Level3], 600);

    income.UpdatePopupShowDelay();
    log.engine.MoveWallClock(299);
    EXPECT_FALSE(income.CheckPopupShowDelayPassed());
    log.engine.MoveWallClock(1);
    // The delay of 300 seconds counts as passed at exactly 300.
    EXPECT_TRUE(income.CheckPopupShowDelayPassed());
}

TEST(Energy, PowerRoomLevelsGrantWhatUpgradesUse) {
    LoggingEngine log;
    auto balances = SmallBalances();
    GameStateModel state;
    EnergyDataProxy energy(balances);
    energy.SetGameState(state);
    EXPECT_TRUE(energy.HasRequiredEnergy(GameLevelId::Level1, 0));
    EXPECT_FALSE(energy.HasRequiredEnergy(GameLevelId::Level1, 1));
    // The flag is set by hand so that the check below can show an upgrade clearing it.
    energy.SetIsLimitReached(GameLevelId::Level1, true);
    for (int level : {3, 4, 5}) energy.UpgradeEnergyLimits(GameLevelId::Level1, level);
    // Every level adds its own grant on top of the earlier ones. With the fixture's curve that is
    // 13 + 14 + 16 = 43.
    auto expected = energy.GetEnergyForRoomLevel(GameLevelId::Level1, 3) +
                    energy.GetEnergyForRoomLevel(GameLevelId::Level1, 4) +
                    energy.GetEnergyForRoomLevel(GameLevelId::Level1, 5);
    EXPECT_TRUE(state.energy[GameLevelId::Level1].available.IsExactly(expected));
    EXPECT_FALSE(state.energy[GameLevelId::Level1].limitReached);

    // 100 available with 60 used leaves 40, so a need of 40 fits exactly and 41 does not.
    state.energy[GameLevelId::Level2] = {100, 60, false};
    EnergyDataProxy reloaded(balances);
    reloaded.SetGameState(state);
    EXPECT_TRUE(reloaded.HasRequiredEnergy(GameLevelId::Level2, 40));
    EXPECT_FALSE(reloaded.HasRequiredEnergy(GameLevelId::Level2, 41));
}

TEST(Effects, MergeByValueAddUpAndRunOnWhileAway) {
    LoggingEngine log;
    GameStateModel state;
    EffectsDataProxy effects;
    effects.SetGameState(state);
    // Equal value and event merge into one entry whose times add up: 2 * 120 minutes = 14400
    // seconds.
    effects.AddEffect(EventId::None,
                      {{EffectType::IncomeBoostByAds, 1.5, 120}, {EffectType::IncomeBoostByAds, 1.5, 120}});
    ASSERT_EQ(state.activeEffects[EffectType::IncomeBoostByAds].size(), 1u);
    EXPECT_EQ(state.activeEffects[EffectType::IncomeBoostByAds][0].remainSeconds, 14400);
    effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 2, 1}});
    // A different value stays a separate entry, and the bonuses add up by their part above 1: 1 +
    // 0.5 + 1 = 2.5. With no active effect, the default passed in comes back.
    EXPECT_EQ(effects.GetEffectBonus(EffectType::IncomeBoostByAds, 1), 2.5);
    EXPECT_EQ(effects.GetEffectBonus(EffectType::TruckSpeedMultiplier, 1), 1);

    EffectPerformData half{EffectType::TruckCapacityMultiplier, 1.2, 0};
    half.Minutes = 0.5f;
    effects.AddEffect(EventId::Event2, {half});
    // Half a minute survives as 30 seconds; cutting to whole minutes first would make it 0.
    EXPECT_EQ(state.activeEffects[EffectType::TruckCapacityMultiplier][0].totalSeconds, 30);

    // Written straight into the state, past AddEffect, so that both entries start with known
    // remaining times.
    state.activeEffects[EffectType::ConveyorSpeedMultiplier] = {{0.8, 30, 30, EventId::Event1},
                                                                {0.9, 500, 500, EventId::Event1}};
    int finished = 0;
    Subscription s = effects.EffectFinished().Subscribe([&](EffectType) { ++finished; });
    effects.SkipOfflineTime(100);
    const auto& away = effects.OfflineActiveEffects();
    auto conveyor = std::find_if(away.begin(), away.end(),
                                 [](const auto& e) { return e.key == EffectType::ConveyorSpeedMultiplier; });
    ASSERT_NE(conveyor, away.end());
    // The first number is how long the effect really ran during the 100 seconds away: 30 for the
    // one that ended, and the full 100 for the other, which has 500 - 100 = 400 left.
    EXPECT_EQ(conveyor->value.first, 30);
    // Relies on the list keeping both entries of this type next to each other.
    EXPECT_EQ((conveyor + 1)->value.first, 100);
    EXPECT_EQ(state.activeEffects[EffectType::ConveyorSpeedMultiplier].size(), 1u);
    EXPECT_EQ(state.activeEffects[EffectType::ConveyorSpeedMultiplier][0].remainSeconds, 400);
    EXPECT_EQ(finished, 3);  // the 30 s boost here, the half-minute one and the one-minute one

    // A clock set back is no absence: nothing runs longer or shorter for it.
    effects.SkipOfflineTime(-5000);
    EXPECT_EQ(state.activeEffects[EffectType::ConveyorSpeedMultiplier][0].remainSeconds, 400);

    state.activeEffects[EffectType::LoaderCapacityMultiplier] = {{1.3, 100, 600, EventId::Event7}};
    // Extending adds the original length of 600 to both numbers: 100 + 600 left, 600 + 600 in
    // total.
    effects.ExtendEventEffects(EventId::Event7);
    EXPECT_EQ(state.activeEffects[EffectType::LoaderCapacityMultiplier][0].remainSeconds, 700);
    EXPECT_EQ(state.activeEffects[EffectType::LoaderCapacityMultiplier][0].totalSeconds, 1200);
    effects.RemoveEventEffects(EventId::Event7);
    EXPECT_TRUE(state.activeEffects[EffectType::LoaderCapacityMultiplier].empty());

    // Counted down each second; an effect that runs out leaves the save.
    for (int i = 0; i < 60 * 2; ++i) log.engine.Step();
    // Only the 1.5 boost remains; the one-minute boost ran out during the absence.
    EXPECT_TRUE(state.activeEffects[EffectType::IncomeBoostByAds].size() == 1u);
    EXPECT_LT(state.activeEffects[EffectType::IncomeBoostByAds][0].remainSeconds, 14400);
    EXPECT_EQ(effects.GetEffectInfo(EffectType::IncomeBoostByAds, 1.5)->TotalSeconds, 14400);
}

TEST(Reputation, LoadsConvertsAndClampsStars) {
    LoggingEngine log;
    auto balances = SmallBalances();
    for (int level = 1; level <= 5; ++level)
        balances.reputationBonusesBalances.reputationBonuses.push_back({level, {1.0 + level / 10.0}});
    GameStateModel old;
    old.gameRating = 1500;
    old.reputationLevel = 1;
    NewReputationDataProxy converted(balances);
    converted.SetGameState(old);
    // An old rating is turned into stars on loading and then cleared, so the same rating is not
    // there to be converted at the next load.
    EXPECT_EQ(converted.ReputationLevel().Value(), 3);
    EXPECT_TRUE(old.gameRating.IsZero());

    GameStateModel state;
    state.reputationLevel = 4;
    state.uncollectedReputation = 3;
    NewReputationDataProxy reputation(balances);
    reputation.SetGameState(state);
    // Pending stars are paid out on loading: 4 + 3 = 7 is limited to 5, and the excess is lost
    // rather than kept as pending.
    EXPECT_EQ(state.reputationLevel, 5);
    EXPECT_EQ(state.uncollectedReputation, 0);
    EXPECT_DOUBLE_EQ(reputation.ReputationIncomeMultiplier(), 1.5);
    reputation.ChangeReputation(-4);
    // One star is the lower limit: 5 - 4 = 1, and the further -1 changes nothing.
    reputation.ChangeReputation(-1);
    EXPECT_EQ(state.reputationLevel, 1);
    reputation.ChangeReputation(2);
    // The stars are only noted as pending here; the level stays at 3 until ChangeReputation is
    // called as they arrive.
    reputation.AddReputationWithAnimation(2, {});
    EXPECT_EQ(state.uncollectedReputation, 2);
    // Each arriving star raises the level and uses up one pending star, so two calls take 3 to 5
    // and the pending 2 to 0.
    reputation.ChangeReputation(1);
    reputation.ChangeReputation(1);
    EXPECT_EQ(state.reputationLevel, 5);
    EXPECT_EQ(state.uncollectedReputation, 0);
}

TEST(PlayerLevel, ExperienceCarriesOverIntoSeveralLevels) {
    LoggingEngine log;
    auto balances = SmallBalances();
    for (int level = 1; level <= 4; ++level) balances.levelRewards.levelsBalances.push_back({level, {}});
    GameStateModel state;
    state.playerLevelData = {1, 150, 0};
    PlayerLevelDataProxy player(balances);
    player.SetGameState(state);
    std::vector<int> reached;
    Subscription s = player.NewLevelReached().Subscribe([&](int level) { reached.push_back(level); });
    player.AddExperience(600);
    // 150 + 600 = 750 pays for two levels, which together take 500 and leave 250 on level 3. Each
    // level passed raises its own event, in order.
    EXPECT_EQ(reached, (std::vector<int>{2, 3}));
    EXPECT_EQ(state.playerLevelData, (PlayerLevelData{3, 250, 0}));
    EXPECT_EQ(player.RequiredExperience(), 400);
    player.AddExperience(10'000);
    // The reward table has four rows, so level 4 is the top and surplus experience cannot go past
    // it.
    EXPECT_TRUE(player.IsMaxLevel());
    EXPECT_EQ(state.playerLevelData.Level, 4);

    // An amount of 0 leaves nothing pending; the next 50 is held as uncollected instead of going
    // into the level.
    player.AddExperienceWithAnimation(0, {});
    player.AddExperienceWithAnimation(50, {});
    EXPECT_EQ(state.playerLevelData.UncollectedExperience, 50);

    MarketingDataProxy marketing(balances);
    EXPECT_EQ(marketing.GetMarketingIncomeMultiplier(GameLevelId::Level1, 0), 1);
    EXPECT_GT(marketing.GetMarketingIncomeMultiplier(GameLevelId::Level1, 10), 1);
}
