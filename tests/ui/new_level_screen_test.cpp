/*
 * Checks that the reward for a new level is paid exactly once, whichever way the screen is left:
 * by the claim button, by a threefold ad, by a further level or by being closed from outside. The
 * NewLevel fixture builds the screen over real balance and wallet data, with ads that wait until
 * the test ends them. Cash and Gold work out the plain reward, which tests compare with the change
 * in the wallet.
 */
#include <gtest/gtest.h>

#include "data/proxies/reputation_data_proxy.h"
#include "economy/managers/balance_managers.h"
#include "engine/ui/button.h"
#include "popups_fixture.h"
#include "screen_fixture.h"
#include "shots.h"
#include "ui/screens/new_level/new_level_screen_template.h"
#include "ui/screens/new_level/new_level_screen_view.h"

namespace {

/// Ads whose reward comes when the test says so.
struct LaterAds final : IRewardedAds {
    // Empty until an ad is requested. Calling it plays the part of the ad's end.
    std::function<void()> pending;
    void ShowRewardedAds(std::function<void()> onRewarded, AdsPlacement) override { pending = std::move(onRewarded); }
};

struct NewLevel : ScreenFixture {
    PopupsData data;
    NewReputationDataProxy reputation{data.balances};
    // Takes the wallet and effects from data as well as the reputation, so both must be declared
    // above it.
    InstantCashManager instantCash{data.balances, data.wallet, data.effects, reputation};
    LaterAds ads;
    Node& root = screens.AddChild("NewLevelScreen");
    NewLevelScreenPresenter* presenter = nullptr;
    int closed = 0;

    NewLevel() {
        reputation.SetGameState(data.state);
        BuildNewLevelScreen(root, theme, {ads, data.balances, data.wallet, instantCash});
        presenter = root.Get<NewLevelScreenPresenter>();
        presenter->SetCloseAction([this] { ++closed; });
        engine.Step();
    }
    void Show(int level) {
        presenter->InvokeShowWith(level);
        Wait(0.6);
    }
    NewLevelScreenView& View() { return *root.Get<NewLevelScreenView>(); }
    void TapOn(Widget& button) {
        Wait(0.25);
        Tap(button.ScreenRect().Center());
        engine.Step();
    }
    BigAmount Cash(int level) {
        // Uses the same manager and balances as the screen, so the expected amount follows when
        // the balances are tuned.
        return instantCash.CalculateReward() * data.balances.GetLevelInfo(level)->InstantCashMultiplier;
    }
    BigAmount Gold(int level) { return BigAmount(static_cast<double>(data.balances.GetLevelInfo(level)->GoldBard)); }
};

}  // namespace

TEST(NewLevelScreen, ClaimsOnceOrThreeTimesAfterTheAd) {
    for (bool threefold : {false, true}) {
        SCOPED_TRACE(threefold);
        NewLevel screen;
        const auto dollars = screen.data.Dollars();
        const auto gold = screen.data.Gold();
        screen.Show(3);
        if (!threefold) Shots::Save(screen.engine, "new_level_screen");
        const double factor = threefold ? 3 : 1;
        // Worked out before the tap, from the state the claim starts with.
        const auto cash = screen.Cash(3) * factor;
        const auto bars = screen.Gold(3) * factor;
        screen.TapOn(threefold ? screen.View().AdsButton() : screen.View().ClaimButton());
        if (threefold) {
            // Starting the ad pays nothing yet. The money comes when pending is called.
            EXPECT_EQ(screen.data.Dollars(), dollars);
            // Calling an empty std::function throws, so the test stops here if the tap started no
            // ad.
            ASSERT_TRUE(screen.ads.pending);
            screen.ads.pending();
        }
        EXPECT_EQ(screen.data.Dollars(), dollars + cash);
        EXPECT_EQ(screen.data.Gold(), gold + bars);
        EXPECT_EQ(screen.closed, 1);
    }
}

TEST(NewLevelScreen, AReplacedOrClosedLevelStillPaysItsRewardOnce) {
    NewLevel screen;
    const auto gold = screen.data.Gold();
    screen.Show(3);
    screen.Show(4);  // a further level takes the screen before the claim
    // Level 3 was not claimed, so its plain reward is paid at the moment level 4 replaces it.
    EXPECT_EQ(screen.data.Gold(), gold + screen.Gold(3));

    // The x3 ad starts, then the screen is closed from outside before it ends.
    screen.TapOn(screen.View().AdsButton());
    screen.presenter->OnHideCallback.Publish();
    // Closing pays level 4 its plain reward and not the threefold one, because the ad has not
    // ended.
    EXPECT_EQ(screen.data.Gold(), gold + screen.Gold(3) + screen.Gold(4));
    // The late ad reward finds level 4 already paid, and so does the second hide, so the gold
    // stays as it was.
    screen.ads.pending();
    screen.presenter->OnHideCallback.Publish();
    EXPECT_EQ(screen.data.Gold(), gold + screen.Gold(3) + screen.Gold(4));
}
