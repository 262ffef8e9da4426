/*
 * Exercises the popup that pays out offline income and sells locations, from a tap on a card to
 * the change in the game's data. The fixture wires the real presenter to test data, and a receiver
 * that adds up the dollars sent by the flying coins stands in for the wallet on that path. Each
 * test prepares the data first, shows the popup, taps buttons and compares totals, unlocked levels
 * and the number of close requests. A last test runs the automatic upgrades without the popup.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "popups_fixture.h"
#include "screen_fixture.h"
#include "shots.h"
#include "ui/framework/flying/flying_item_view.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/flying/screen_coordinator.h"
#include "ui/screens/welcome_back/welcome_back_popup_template.h"
#include "ui/screens/welcome_back/welcome_back_popup_view.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;
constexpr auto L2 = GameLevelId::Level2;
constexpr auto L3 = GameLevelId::Level3;

/// What the coins carry, before they land.
struct Coins final : RewardsReceiver {
    BigAmount dollars;
    void AddUncollected(CurrencyType currency, const BigAmount& amount, EarnSource) override {
        // The sum counts dollars as they are sent, and shares that land later are ignored by the
        // empty method below, so nothing is counted twice.
        if (currency == CurrencyType::Dollars) dollars += amount;
    }
    void CollectShare(CurrencyType, const BigAmount&, EarnSource) override {}
    void AddExperience(std::int64_t) override {}
    void ChangeReputation(int) override {}
    int ReputationLevel() const override { return 1; }
};

struct WelcomeBack : ScreenFixture {
    PopupsData data;
    // The order of these members matters: the spawner takes the factory, and the controller takes
    // the coins, coordinator and spawner by name, so each must be constructed before the one that
    // uses it.
    Coins coins;
    Canvas& hud = screens.AddChild("MainScreen").Add<Canvas>();
    Node& overlay = screens.AddChild("Overlay");
    ScreenCoordinator coordinator;
    FlyingItemsFactory factory{overlay};
    FlyingItemsSpawner spawner{factory, theme.Sprites()};
    FlyingItemsController flying{coins, coordinator, spawner};
    Node& root = screens.AddChild("WelcomeBackPopup");
    WelcomeBackPopupPresenter* presenter = nullptr;
    int closed = 0;

    WelcomeBack() {
        hud.Fill();
        auto& dollars = hud.GetNode().AddChild("dollars").Add<ImageWidget>();
        dollars.Anchor({0, 1}, {0.5f, 0.5f}, {400, -80});
        // Registers a place on the main screen under the Dollars point before the popup is built,
        // so the coordinator knows it by the time a claim is made.
        coordinator.AddPoint(CoordinatorPoint::Dollars, dollars);
        BuildWelcomeBackPopup(root, theme,
                              {data.levels,
                               data.wallet,
                               data.income,
                               flying,
                               data.ads,
                               {data.conveyors, data.loaders, data.trucks, data.rooms, data.energy, data.playerLevel,
                                data.actions, data.balances}});
        presenter = root.Get<WelcomeBackPopupPresenter>();
        presenter->SetCloseAction([this] { ++closed; });
        engine.Step();
    }
    // The argument decides the mode: true opens the popup as a welcome back, while an empty value
    // opens it as the plain list of locations. The wait lets the opening finish before a test
    // taps.
    void Show(std::any extra) {
        presenter->InvokeShowWith(extra);
        Wait(0.6);
    }
    LevelCardView& Card(GameLevelId level) { return root.Get<WelcomeBackPopupView>()->Card(level); }
    void TapOn(Widget& button) {
        // The wait comes before the rectangle is read, so a button shifted by the previous tap is
        // pressed where it stands now.
        Wait(0.25);
        Tap(button.ScreenRect().Center());
        engine.Step();
    }
};

}  // namespace

TEST(WelcomeBackPopup, ClaimsOnceOrThreeTimesAndClosesWhenNothingIsLeft) {
    WelcomeBack popup;
    popup.data.levels.UnlockLevel(L2);
    // The two amounts differ so that the totals tell the claims apart: 1000 for the first
    // location, 500 for the second.
    popup.data.income.UpdateOfflineData(L1, 3600, BigAmount(1000));
    popup.data.income.UpdateOfflineData(L2, 3600, BigAmount(500));
    popup.Show(true);
    EXPECT_TRUE(popup.presenter->IsWelcomeBack());
    Shots::Save(popup.engine, "welcome_back_popup");

    popup.TapOn(popup.Card(L1).SoftButton().GetButton());
    EXPECT_EQ(popup.coins.dollars, BigAmount(1000));
    EXPECT_EQ(popup.data.income.ListenLevelIncome(L1).Value(), BigAmount());
    // The second location still holds its 500, so the popup has to stay open.
    EXPECT_EQ(popup.closed, 0);
    // With nothing to claim the card offers neither claim.
    EXPECT_FALSE(popup.Card(L1).SoftButton().GetButton().GetNode().IsActiveSelf());
    EXPECT_EQ(popup.Card(L1).HardButton().CurrentButtonState(), ButtonState::Inactive);

    popup.TapOn(popup.Card(L2).HardButton().GetButton());
    EXPECT_EQ(popup.data.ads.shown, std::vector<AdsPlacement>{AdsPlacement::claim_income_x3});
    // The tripled claim adds 3 * 500 = 1500 to the 1000 already taken, which makes 2500. Nothing
    // is left after it, so the popup asks to close exactly once.
    EXPECT_EQ(popup.coins.dollars, BigAmount(2500));
    EXPECT_EQ(popup.closed, 1);
}

TEST(WelcomeBackPopup, OpenedWithNoIncomeItClosesAtOnce) {
    WelcomeBack popup;
    // No offline income was recorded beforehand, so there is nothing to welcome the player back
    // with.
    popup.Show(true);
    EXPECT_EQ(popup.closed, 1);
}

TEST(WelcomeBackPopup, BuysTheSecondLocationWithDollarsAndTheThirdWithGold) {
    WelcomeBack popup;
    for (const auto& row : popup.data.balances.PriceForLevel)
        if (row.key == L2) popup.data.Give(CurrencyType::Dollars, row.value * 2.0);
    popup.data.Give(CurrencyType::Gold, BigAmount(1, 6));
    popup.Show(std::any());
    EXPECT_FALSE(popup.presenter->IsWelcomeBack());
    // The third location waits for the second: no prices yet.
    EXPECT_FALSE(popup.Card(L3).SoftButton().GetButton().GetNode().IsActiveSelf());
    Shots::Save(popup.engine, "locations_popup_locked");

    // Dollars need the player level; below it the dollar button does nothing.
    ASSERT_LT(popup.data.playerLevel.PlayerLevel(), popup.data.balances.GetRequiredPlayerLevelForLevel(L2));
    popup.TapOn(popup.Card(L2).SoftButton().GetButton());
    EXPECT_FALSE(popup.data.levels.IsUnlocked(L2));
    while (popup.data.playerLevel.PlayerLevel() < popup.data.balances.GetRequiredPlayerLevelForLevel(L2))
        popup.data.playerLevel.AddExperience(1000);
    // Read after the levels are gained and just before the tap, so the comparison covers the
    // purchase alone.
    const auto dollars = popup.data.Dollars();
    popup.TapOn(popup.Card(L2).SoftButton().GetButton());
    EXPECT_TRUE(popup.data.levels.IsUnlocked(L2));
    EXPECT_LT(popup.data.Dollars(), dollars);

    // Gold buys the third at any player level and raises the second location's objects on the way.
    const auto gold = popup.data.Gold();
    const auto energy = popup.data.energy.GetAvailableEnergy(L2);
    popup.TapOn(popup.Card(L3).HardButton().GetButton());
    EXPECT_TRUE(popup.data.levels.IsUnlocked(L3));
    EXPECT_LT(popup.data.Gold(), gold);
    EXPECT_GT(popup.data.conveyors.CountUpgradedLevels(L2), 0);
    // Energy grows only through the power room, so the check applies only if the purchase raised
    // that room.
    if (popup.data.rooms.GetRoomLevel(L2, RoomId::PowerRoom) > 0) {
        EXPECT_GT(popup.data.energy.GetAvailableEnergy(L2), energy);
    }
    Shots::Save(popup.engine, "locations_popup_unlocked");

    // And the player moves there with the Go button.
    popup.TapOn(popup.Card(L3).GoButton());
    EXPECT_EQ(popup.data.levels.CurrentGameLevel(), L3);
}

TEST(AutoUpgrades, PowerRoomLevelsGrantTheirEnergy) {
    ScreenFixture engine;
    PopupsData data;
    AutoUpgrades upgrades({data.conveyors, data.loaders, data.trucks, data.rooms, data.energy, data.playerLevel,
                           data.actions, data.balances});
    const auto before = data.energy.GetAvailableEnergy(L2);
    EXPECT_TRUE(upgrades.TryToUnlockProductionObject(L2, RoomId::PowerRoom, DataMilestone::Milestone2));
    const int level = data.rooms.GetRoomLevel(L2, RoomId::PowerRoom);
    // Needs more than one level gained, or granting the last level's energy alone would pass as
    // well.
    ASSERT_GT(level, 1);
    BigAmount expected = before;
    // Each level from 1 up has its own grant: at level 3 the expected gain is the sum of those for
    // 1, 2 and 3. Starting at 1 presumes a room that was at level 0 before.
    for (int room = 1; room <= level; ++room) expected += data.energy.GetEnergyForRoomLevel(L2, room);
    EXPECT_EQ(data.energy.GetAvailableEnergy(L2), expected);
}
