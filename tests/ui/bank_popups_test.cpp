/*
 * Opens the instant cash and temporary boost popups through the real screen navigation and checks
 * what watching ads in them pays, adds and displays. The fixture registers a template for each
 * popup; showing a screen builds it, and taps on its buttons reach the fake ads, the effects and
 * the recorded rewards. Tests set prices or running effects before opening a popup, since the
 * instant cash amount is fixed at that moment. The last test goes through several screen sizes,
 * saves pictures and checks that texts fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/proxies/reputation_data_proxy.h"
#include "economy/managers/balance_managers.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "panel_fixture.h"
#include "popups_fixture.h"
#include "rewards_fixture.h"
#include "screen_pictures.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/screens/bank/bank_popups_template.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;

/// The two bank popups behind the real navigation, as a room tap opens them.
struct Bank : PanelFixture {
    // Declared first because the reputation proxy and the cash manager below are built from its
    // balances, wallet and effects.
    PopupsData data;
    NewReputationDataProxy reputation{data.balances};
    InstantCashManager instantCash{data.balances, data.wallet, data.effects, reputation};
    FlyingRewards rewards{screens, theme.Sprites()};

    explicit Bank(glm::ivec2 screen = {540, 1170}) : PanelFixture(screen) {
        reputation.SetGameState(data.state);
        // A local bundle that the templates capture by copy, since they run after this constructor
        // has returned. They also hold this, so a Bank must stay where it was built.
        BankPopupServices services{data.levels, data.effects, data.actions, data.ads, data.tutorials, data.cameras};
        templates[ScreenName::InstantCashPopup] = [this, services](Node& root) {
            BuildInstantCashPopup(root, theme, services, instantCash, rewards.flying);
        };
        templates[ScreenName::TemporaryBoostPopup] = [this, services](Node& root) {
            BuildTemporaryBoostPopup(root, theme, services);
        };
    }
    std::string Text(ScreenName screen, const std::string& name) { return Find<TextWidget>(screen, name).Text(); }
    // The remaining time has no name of its own to search for: it is the "label" node below the
    // progress slider, so it is reached through that slider.
    std::string RemainTime() {
        return Find<Slider>(ScreenName::TemporaryBoostPopup, "progress")
            .GetNode()
            .Find("label")
            ->Get<TextWidget>()
            ->Text();
    }
    float Progress() { return Find<Slider>(ScreenName::TemporaryBoostPopup, "progress").Value(); }
    // An effect is looked up by type and value together; a boost of the same type with another
    // value is not what this asks for.
    std::optional<EffectViewInfo> Boost() {
        return data.effects.GetEffectInfo(EffectType::IncomeBoostByAds, TemporaryBoostPopupPresenter::BoostValue);
    }
};

}  // namespace

TEST(InstantCashPopup, EachAdPaysTheAmountOfTheOpeningAndAnUnfinishedAdNothing) {
    Bank bank;
    // Set before the popup opens, because the reward depends on the gold price and is taken at the
    // opening.
    bank.data.wallet.GoldBarPrice = BigAmount(2000);
    bank.Show(ScreenName::InstantCashPopup);
    const BigAmount reward = bank.instantCash.CalculateReward();
    ASSERT_GT(reward, BigAmount());
    EXPECT_EQ(bank.Text(ScreenName::InstantCashPopup, "rewardAmountText"), "<sprite=0> +" + reward.ToText());

    bank.TapOn(ScreenName::InstantCashPopup, "watchButton");
    // The price of gold changes, but not this opening's amount.
    bank.data.wallet.GoldBarPrice = BigAmount(8000);
    bank.TapOn(ScreenName::InstantCashPopup, "watchButton");
    // Both ads pay the amount of the opening, so the sum is exactly twice the reward although the
    // price went from 2000 to 8000 in between.
    EXPECT_EQ(bank.rewards.received.Dollars(), reward * 2);
    EXPECT_EQ(bank.rewards.received.sources,
              (std::vector<EarnSource>{EarnSource::instant_cash, EarnSource::instant_cash}));
    EXPECT_EQ(bank.data.ads.shown, (std::vector<AdsPlacement>{AdsPlacement::instant_cash, AdsPlacement::instant_cash}));
    EXPECT_EQ(bank.data.performed.size(), 2u);
    EXPECT_EQ(bank.data.performed[0].GameActionType, TaskAction::Use);
    EXPECT_TRUE(bank.IsOpen(ScreenName::InstantCashPopup));

    // An ad closed before its end rewards nothing.
    bank.data.ads.ready = false;
    bank.TapOn(ScreenName::InstantCashPopup, "watchButton");
    // Neither the money nor the list of performed actions grows, so an unfinished ad does not
    // count as a use for the tasks either.
    EXPECT_EQ(bank.rewards.received.Dollars(), reward * 2);
    EXPECT_EQ(bank.data.performed.size(), 2u);

    bank.TapOn(ScreenName::InstantCashPopup, "closeButton");
    EXPECT_FALSE(bank.IsOpen(ScreenName::InstantCashPopup));
    // A new opening takes the amount anew.
    bank.Show(ScreenName::InstantCashPopup);
    EXPECT_EQ(bank.Text(ScreenName::InstantCashPopup, "rewardAmountText"),
              "<sprite=0> +" + bank.instantCash.CalculateReward().ToText());
    // Guards the check above: if the new price gave the same reward, the text could not show that
    // the amount was taken again.
    EXPECT_NE(bank.instantCash.CalculateReward(), reward);
}

TEST(TemporaryBoostPopup, EachAdAddsTenMinutesAndTheCountdownEndsInTheEmptyState) {
    Bank bank;
    bank.Show(ScreenName::TemporaryBoostPopup);
    // With no boost running, the total shows the ten minutes one ad would give, while the
    // countdown and the bar stand at zero.
    EXPECT_EQ(bank.Text(ScreenName::TemporaryBoostPopup, "totalTime"), "<sprite=3> 10:00M");
    EXPECT_EQ(bank.RemainTime(), "00:00M");
    EXPECT_EQ(bank.Progress(), 0);

    bank.TapOn(ScreenName::TemporaryBoostPopup, "watchButton");
    ASSERT_TRUE(bank.Boost());
    // One ad gives 10 minutes, 600 s. The same tap must also report a use of the income boost to
    // the tasks and a "booster_spawned" event to analytics.
    EXPECT_EQ(bank.Boost()->TotalSeconds, 600);
    EXPECT_EQ(bank.data.performed.back().GameActionType, TaskAction::Use);
    EXPECT_EQ(bank.data.performed.back().Extra, ActionExtra(GoodType::IncomeBoost));
    EXPECT_EQ(bank.analytics.events.back().name, "booster_spawned");
    EXPECT_EQ(bank.analytics.events.back().parameters.at("type"), "income_boost");

    // Watching again while 300 s are left: 900 s of 1200.
    bank.data.effects.SkipOfflineTime(bank.Boost()->RemainSeconds - 300);
    bank.TapOn(ScreenName::TemporaryBoostPopup, "watchButton");
    // The effects count down every second, the tap takes a quarter of one.
    EXPECT_NEAR(bank.Boost()->RemainSeconds, 900, 1);
    // The second ad adds 600 s to both figures: the remaining 300 become 900 and the total of 600
    // becomes 1200, so the bar stands at 900 / 1200 = 0.75.
    EXPECT_EQ(bank.Boost()->TotalSeconds, 1200);
    EXPECT_EQ(bank.Text(ScreenName::TemporaryBoostPopup, "totalTime"), "<sprite=3> 20:00M");
    EXPECT_THAT(bank.RemainTime(), testing::AnyOf("15:00M", "14:59M"));
    // The tolerance is the share of a single second, for the case that the countdown ticked during
    // the tap.
    EXPECT_NEAR(bank.Progress(), 0.75f, 1.0f / 1200);

    // An ad closed early adds nothing.
    bank.data.ads.ready = false;
    bank.TapOn(ScreenName::TemporaryBoostPopup, "watchButton");
    EXPECT_EQ(bank.Boost()->TotalSeconds, 1200);
}

TEST(TemporaryBoostPopup, TheLastSecondShowsThenTheEmptyState) {
    Bank bank;
    bank.data.effects.AddEffect(EventId::None, {EffectPerformData(EffectType::IncomeBoostByAds, 1.5, 10)});
    // The effect lasts 10 minutes, so skipping 599 of its 600 s leaves one second to show.
    bank.data.effects.SkipOfflineTime(599);
    bank.Show(ScreenName::TemporaryBoostPopup);
    // The opening took 0.6 s; the countdown shows the second it started from until its first tick.
    EXPECT_EQ(bank.RemainTime(), "00:01M");
    bank.Wait(1);
    EXPECT_EQ(bank.RemainTime(), "00:00M");
    // The label reaches zero first; the total and the bar are checked for the empty state after
    // one more second.
    bank.Wait(1);
    EXPECT_EQ(bank.Text(ScreenName::TemporaryBoostPopup, "totalTime"), "<sprite=3> 10:00M");
    EXPECT_EQ(bank.Progress(), 0);
}

TEST(BankPopups, DrawAtEveryScreenSize) {
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        Bank bank(screen);
        // Chosen before the opening, as the reward text that is measured for fit follows from the
        // price.
        bank.data.wallet.GoldBarPrice = BigAmount(999, 33);
        bank.Show(ScreenName::InstantCashPopup);
        Shots::Save(bank.engine, "instant_cash_popup");
        ExpectTextsFit(bank.Screen(ScreenName::InstantCashPopup));
        // Closed so that the boost popup is opened and pictured without this one.
        bank.TapOn(ScreenName::InstantCashPopup, "closeButton");

        // A running boost makes the popup draw its countdown and a filled bar instead of the empty
        // state.
        bank.data.effects.AddEffect(EventId::None, {EffectPerformData(EffectType::IncomeBoostByAds, 1.5, 10)});
        bank.Show(ScreenName::TemporaryBoostPopup);
        Shots::Save(bank.engine, "temporary_boost_popup");
        ExpectTextsFit(bank.Screen(ScreenName::TemporaryBoostPopup));
    }
    // Checked once after the loop, because the assets are shared by the fixtures and gather the
    // missing texts of all three sizes.
    EXPECT_TRUE(ScreenFixture::Assets().texts.missing.empty());
}
