/*
 * Drives the conveyor popup through real taps and holds and checks what each click does to the
 * level, the wallet, the energy and the recorded actions. ConveyorPopup builds the popup over the
 * proxies of PopupsData, unlocks the first conveyor and shows it; a test then sets levels and
 * balances straight on the proxies, shows the popup again where the cards must pick that up, and
 * clicks. The expectations read the same proxies and the labels of the cards. A price has to be
 * read before the click that pays it, because the click moves the object on to its next price.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"
#include "popups_fixture.h"
#include "screen_fixture.h"
#include "shots.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/toasts/no_energy_toast_view.h"
#include "ui/screens/pipeline/pipeline_popup_template.h"
#include "ui/screens/pipeline/pipeline_popup_view.h"

namespace {

// Returns the node already set up as a screen root on the toast layer, so that a reference member
// can be bound to it and the toast factory can use it in the very next initialiser.
Node& Overlay(Node& screens, const Theme& theme) {
    Node& overlay = screens.AddChild("Toasts");
    theme.ScreenRoot(overlay, UIOrderLayer::Toasts);
    return overlay;
}

constexpr auto L1 = GameLevelId::Level1;

/// The conveyor popup, shown on the first location.
struct ConveyorPopup : ScreenFixture {
    // Members are built in the order written: the overlay needs the base fixture's screens and
    // theme, and the toasts need the overlay. The constructor body then hands data and toasts to
    // the popup, so both must exist before it runs.
    PopupsData data;
    Node& overlay = Overlay(screens, theme);
    NoEnergyToastsFactory toasts{overlay, theme};
    Node& root = screens.AddChild("ConveyorPopup");
    PipelinePopupPresenter* presenter = nullptr;

    ConveyorPopup() {
        BuildPipelinePopup(root, theme, "ConveyorsTitle", ConveyorKind(data.conveyors),
                           {data.levels, data.wallet, data.energy, data.effects, data.cameras, data.tutorials,
                            data.balances, data.playerLevel, data.actions, data.prices, data.ads, toasts});
        // Unlocked before the first show, so that the card of this conveyor is configured as one
        // that can be bought; the others stay locked unless a test unlocks them.
        data.conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor1).Unlock();
        // The presenter is found on the root only once the builder has run, so helpers that go
        // through it cannot be used earlier.
        presenter = root.Get<PipelinePopupPresenter>();
        engine.Step();
        presenter->InvokeShowWith({});
        Wait(0.6);
    }
    // The cards' tutorial markers know the tutorial proxy, which goes before the engine: they go first.
    ~ConveyorPopup() {
        // Members are destroyed before the base class, so nodes left under the root would outlive
        // the proxies they point to. Destroying the root here, with one more frame, happens while
        // data is still alive.
        root.Destroy();
        engine.Step();
    }
    // The live proxy behind a card. Levels added through it are not recorded in data.performed, so
    // a test can start at level 490 and still count only what its clicks did.
    ConveyorDataProxy& Conveyor(ConveyorId id = ConveyorId::Conveyor1) {
        return data.conveyors.GetObjectDataProxy(L1, id);
    }
    // The result of CardOf is dereferenced without a check, so the id must be one the popup has a
    // card for.
    PipelineItemCardView& Card(ConveyorId id = ConveyorId::Conveyor1) { return *presenter->CardOf(ObjectId(id)); }
    /// A real tap, past the 200 ms throttle of the one before.
    void TapOn(Widget& button) {
        Wait(0.25);
        Tap(button.ScreenRect().Center());
        engine.Step();
    }
    void ClickSoft(ConveyorId id = ConveyorId::Conveyor1) { TapOn(Card(id).SoftButton().GetButton()); }
    void ClickHard(ConveyorId id = ConveyorId::Conveyor1) { TapOn(Card(id).HardButton().GetButton()); }
    std::string SoftText(ConveyorId id = ConveyorId::Conveyor1) { return Card(id).SoftButton().MainText().Text(); }
    // Asks for the price at the object's present level on each call. A copy kept in a test goes on
    // holding the old step after an upgrade.
    PipelineObjectUpgradeData Step(ConveyorId id = ConveyorId::Conveyor1) {
        return data.prices.GetUpgradeData(ObjectId(id));
    }
    /// Clicks come through a 200 ms throttle.
    void Later() { Wait(0.25); }
    void Hold(HoldToUpgradeButton& button, double seconds) { ScreenFixture::Hold(button.GetButton(), seconds); }
};

}  // namespace

// The second conveyor is unlocked but still has no active button, since the first is not bought;
// the purchase must switch it on without another show. Twice the price is given, so the balance
// left over shows that the price was taken once.
TEST(PipelinePopup, BuyingWithDollarsChargesPriceAndEnergyAndCountsAPurchase) {
    ConveyorPopup popup;
    popup.data.PlentyOfEnergy();
    const auto step = popup.Step();
    ASSERT_FALSE(step.IsPurchased);
    popup.data.conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor2).Unlock();
    popup.presenter->InvokeShowWith({});
    popup.data.Give(CurrencyType::Dollars, step.Dollars * 2);
    const auto dollarsBefore = popup.data.Dollars();
    const auto usedBefore = popup.data.energy.GetUsedEnergy(L1);

    popup.ClickSoft();

    EXPECT_EQ(popup.Conveyor().Level().Value(), 1);
    EXPECT_EQ(popup.data.Dollars(), dollarsBefore - step.Dollars);
    EXPECT_EQ(popup.data.energy.GetUsedEnergy(L1), usedBefore + step.Energy);
    ASSERT_EQ(popup.data.performed.size(), 1u);
    EXPECT_EQ(popup.data.performed[0].GameActionType, TaskAction::BuyObject);
    EXPECT_EQ(popup.data.performed[0].LargeAmount, BigAmount(1));
    EXPECT_FALSE(popup.data.performed[0].Track);
    // The purchase wakes the next card at once.
    EXPECT_TRUE(popup.Card(ConveyorId::Conveyor2).SoftButton().GetButton().GetNode().IsActiveSelf());
}

// The levels run 1, 2, 3, 8: one for dollars, one for an ad and five for gold. Each balance is
// emptied and then filled with exactly one price, so a balance of zero afterwards proves that the
// full price was charged.
TEST(PipelinePopup, UpgradesWithDollarsGoldAndAnAd) {
    ConveyorPopup popup;
    popup.data.PlentyOfEnergy();
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor1);
    popup.presenter->InvokeShowWith({});
    popup.data.wallet.TryConsume(CurrencyType::Dollars, popup.data.Dollars());
    // Exactly one upgrade's worth, which leaves the wallet empty after the click and so brings up
    // the ad offer.
    popup.data.Give(CurrencyType::Dollars, popup.Step().Dollars);

    popup.ClickSoft();
    EXPECT_EQ(popup.Conveyor().Level().Value(), 2);
    EXPECT_EQ(popup.data.Dollars(), BigAmount());

    // Out of dollars the soft button offers one free level for an ad.
    EXPECT_EQ(popup.Card().SoftButton().State(), ButtonState::Ads);
    popup.Later();
    popup.ClickSoft();
    EXPECT_EQ(popup.Conveyor().Level().Value(), 3);
    EXPECT_EQ(popup.data.ads.shown, std::vector<AdsPlacement>{AdsPlacement::upgrade});

    popup.data.wallet.TryConsume(CurrencyType::Gold, popup.data.Gold());
    popup.data.Give(CurrencyType::Gold, popup.Step().Gold);
    popup.Later();
    popup.ClickHard();
    EXPECT_EQ(popup.Conveyor().Level().Value(), 8);
    EXPECT_EQ(popup.data.Gold(), BigAmount());
    std::vector<BigAmount> upgrades;
    for (const auto& action : popup.data.performed)
        if (action.GameActionType == TaskAction::Upgrade) upgrades.push_back(action.LargeAmount);
    // Only the upgrades are compared, by the number of levels each added: 1 for dollars, 1 for the
    // ad, 5 for gold.
    EXPECT_EQ(upgrades, (std::vector<BigAmount>{BigAmount(1), BigAmount(1), BigAmount(5)}));
}

TEST(PipelinePopup, GoldStopsAtTheLastLevelAndAMaxedObjectIsChargedNothing) {
    ConveyorPopup popup;
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor1);
    // Purchase gives level 1, so this makes 497. A gold step is normally five levels, but only
    // three remain before 500, and the recorded amount must be 3 rather than 5.
    popup.Conveyor().UpgradeLevel(496);
    popup.presenter->InvokeShowWith({});
    popup.data.Give(CurrencyType::Gold, BigAmount(1, 20));

    popup.ClickHard();
    EXPECT_EQ(popup.Conveyor().Level().Value(), 500);
    EXPECT_EQ(popup.data.performed.back().LargeAmount, BigAmount(3));

    // A held gold button may click once more after the last level.
    const auto gold = popup.data.Gold();
    popup.Later();
    popup.ClickHard();
    EXPECT_EQ(popup.data.Gold(), gold);
    EXPECT_EQ(popup.Conveyor().Level().Value(), 500);
    EXPECT_EQ(popup.SoftText(), "Max");
    EXPECT_FALSE(popup.Card().HardButton().GetButton().GetNode().IsActiveSelf());
}

TEST(PipelinePopup, OutOfEnergyTheCardOffersThePowerRoomUntilConfiguredAgain) {
    ConveyorPopup popup;
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor1);
    popup.Conveyor().UpgradeLevel(200);
    popup.presenter->InvokeShowWith({});
    popup.data.Give(CurrencyType::Dollars, BigAmount(1, 6));
    popup.data.Give(CurrencyType::Gold, BigAmount(1, 3));
    // Uses up exactly what is left, so that any step which costs energy is refused however much
    // money there is.
    popup.data.energy.UseEnergy(L1, popup.data.energy.GetAvailableEnergy(L1) - popup.data.energy.GetUsedEnergy(L1));
    ASSERT_FALSE(popup.data.energy.HasRequiredEnergy(L1, popup.Step().Energy));
    const auto dollars = popup.data.Dollars();

    // The refused click has three effects besides charging nothing: the limit status is set, a
    // toast appears and the button's label turns to \"Proceed\". The next click then asks the
    // camera for the power room instead of upgrading.
    popup.ClickSoft();
    EXPECT_EQ(popup.data.Dollars(), dollars);
    EXPECT_TRUE(popup.data.energy.GetEnergyLimitStatus(L1).Value());
    EXPECT_NE(popup.presenter->Toast(), nullptr);
    EXPECT_EQ(popup.SoftText(), "Proceed");

    popup.Later();
    popup.ClickSoft();
    ASSERT_EQ(popup.data.focusRequests.size(), 1u);
    EXPECT_EQ(popup.data.focusRequests[0], FocusRequest(RoomId::PowerRoom));

    // A gold upgrade configures the card again: its soft click upgrades again rather than leaving.
    popup.Later();
    popup.ClickHard();
    EXPECT_NE(popup.SoftText(), "Proceed");
    popup.data.PlentyOfEnergy();
    // Read after the gold upgrade, which has already moved the level, so the soft click has to add
    // just one to it. The count of focus requests staying at 1 shows that this click did not leave
    // for the power room again.
    const int level = popup.Conveyor().Level().Value();
    popup.Later();
    popup.ClickSoft();
    EXPECT_EQ(popup.Conveyor().Level().Value(), level + 1);
    EXPECT_EQ(popup.data.focusRequests.size(), 1u);
}

TEST(PipelinePopup, LockedAndUnboughtCardsOfferOnlyWhatTheyMay) {
    ConveyorPopup popup;
    popup.data.wallet.TryConsume(CurrencyType::Dollars, popup.data.Dollars());
    auto& second = popup.Card(ConveyorId::Conveyor2);
    EXPECT_FALSE(second.SoftButton().GetButton().GetNode().IsActiveSelf());
    // Not bought and short of dollars: an inactive price, never the ad.
    EXPECT_EQ(popup.Card().SoftButton().State(), ButtonState::Inactive);
    popup.ClickSoft();
    EXPECT_EQ(popup.Conveyor().Level().Value(), 0);
    EXPECT_TRUE(popup.data.ads.shown.empty());
}

// One card for each state: the first at 1 + 499 = 500, the second at 1 + 11 = 12 and short of
// dollars, the third unlocked but not bought, and the fourth locked.
TEST(PipelinePopup, DrawsMaxedBoughtUnboughtAndLockedCards) {
    ConveyorPopup popup;
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor1);
    popup.Conveyor().UpgradeLevel(499);
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor2);
    popup.Conveyor(ConveyorId::Conveyor2).UpgradeLevel(11);
    popup.Conveyor(ConveyorId::Conveyor3).Unlock();
    popup.data.Give(CurrencyType::Gold, BigAmount(50));
    popup.presenter->InvokeShowWith({});
    popup.Wait(0.6);
    Shots::Save(popup.engine, "conveyor_popup");

    EXPECT_EQ(popup.SoftText(), "Max");
    EXPECT_EQ(popup.Card(ConveyorId::Conveyor2).SoftButton().State(), ButtonState::Ads);
    EXPECT_TRUE(popup.Card(ConveyorId::Conveyor3).HardButton().GetButton().GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.Card(ConveyorId::Conveyor4).SoftButton().GetButton().GetNode().IsActiveSelf());
    EXPECT_TRUE(ScreenFixture::Assets().texts.missing.empty());
}

TEST(PipelinePopup, AHeldButtonRepeatsFasterAndFasterChargesEachLevelOnceAndStopsAtTheEnd) {
    ConveyorPopup popup;
    popup.data.PlentyOfEnergy();
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor1);
    popup.Conveyor().UpgradeLevel(489);  // level 490
    popup.presenter->InvokeShowWith({});
    popup.data.wallet.TryConsume(CurrencyType::Dollars, popup.data.Dollars());
    popup.data.Give(CurrencyType::Dollars, popup.Step().Dollars * 40);  // the ten levels, and more
    // The list starts with the price of the present step and gains the price of the next one at
    // each level change. Ten upgrades therefore leave eleven prices, the last of which belongs to
    // level 500 and is dropped before comparing.
    std::vector<BigAmount> prices{popup.Step().Dollars}, charges;
    Subscription levels =
        popup.Conveyor().Level().SubscribeChanges([&](int) { prices.push_back(popup.Step().Dollars); });
    BigAmount before = popup.data.Dollars();
    // Each change of the balance is recorded as the difference from the one before. Prices and
    // charges are gathered separately, so the comparison holds whichever of level and wallet
    // changes first.
    Subscription wallet = popup.data.wallet.DollarsBalance().SubscribeChanges([&](const BigAmount& now) {
        charges.push_back(before - now);
        before = now;
    });

    // The first click at 0.4 s, then repeats 0.225 s and 0.21 s apart: three levels in a second.
    popup.Hold(popup.Card().SoftButton(), 1.0);
    EXPECT_EQ(popup.Conveyor().Level().Value(), 493);

    // Held long enough, it runs to the last level and stops there.
    popup.Later();
    popup.Hold(popup.Card().SoftButton(), 4.0);
    EXPECT_EQ(popup.Conveyor().Level().Value(), 500);
    prices.pop_back();  // the price shown at the last level, never asked
    EXPECT_EQ(charges, prices);
    EXPECT_EQ(popup.data.performed.size(), 10u);
    EXPECT_EQ(popup.SoftText(), "Max");
}

TEST(PipelinePopup, ARefusedPressNeverClicksHoweverLongItIsHeld) {
    ConveyorPopup popup;
    popup.data.wallet.TryConsume(CurrencyType::Dollars, popup.data.Dollars());
    ASSERT_EQ(popup.Card().SoftButton().State(), ButtonState::Inactive);
    popup.Hold(popup.Card().SoftButton(), 2.0);
    // Dollars arriving while the finger is still down do not turn the refused press into a purchase.
    popup.data.Give(CurrencyType::Dollars, popup.Step().Dollars * 2);
    // One level and one recorded action is the total over both holds, so the two seconds on the
    // inactive button added nothing. This hold is shorter than the 0.4 s after which a held button
    // starts to click by itself.
    popup.Hold(popup.Card().SoftButton(), 0.1);
    EXPECT_EQ(popup.Conveyor().Level().Value(), 1);
    EXPECT_EQ(popup.data.performed.size(), 1u);
}
