/*
 * Exercises the popups of the power room and the marketing room: buying, upgrading for dollars,
 * gold or an ad, running out of energy, holding a button, and the texts shown. RoomPopup builds
 * one popup over the proxies of PopupsData with analytics recorded, unlocks the room and shows it.
 * Tests prepare levels and balances on the proxies, call Show again so that the popup is
 * configured for them, and then tap or hold. Results are read from the proxies, the performed
 * actions, the sent events and the labels.
 */
#include <gtest/gtest.h>

#include "data/proxies/reputation_data_proxy.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "panel_fixture.h"
#include "popups_fixture.h"
#include "screen_pictures.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/toasts/no_energy_toast_view.h"
#include "ui/screens/rooms/room_popup_template.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;

/// One room popup of the first location, shown, with analytics recorded.
struct RoomPopup : ScreenFixture {
    RecordedAnalytics analytics;
    PopupsData data;
    MarketingDataProxy marketing{data.balances};
    // A reference member has to be bound when it is initialised, so the lambda creates the node,
    // makes it a screen root on the toast layer and returns it at once. The toast factory below
    // needs it in that state.
    Node& overlay = [this]() -> Node& {
        Node& node = screens.AddChild("Toasts");
        theme.ScreenRoot(node, UIOrderLayer::Toasts);
        return node;
    }();
    NoEnergyToastsFactory toasts{overlay, theme};
    Node& root;
    RoomId room;

    // The base fixture comes first, since the root is a child of its screens. The root is named
    // after the room.
    explicit RoomPopup(RoomId id, glm::ivec2 screen = {540, 1170})
        : ScreenFixture(screen), root(screens.AddChild(std::string(ToString(id)))), room(id) {
        engine.SetAnalytics(&analytics);
        RoomPopupServices services{{data.levels, data.wallet, data.energy, data.effects, data.cameras, data.tutorials,
                                    data.balances, data.playerLevel, data.actions, data.prices, data.ads, toasts},
                                   data.rooms};
        // Each id other than the power room gets the marketing popup, while Room() and Step() go
        // by the id itself, so the fixture fits just these two rooms.
        if (id == RoomId::PowerRoom)
            BuildPowerRoomPopup(root, theme, services);
        else
            BuildMarketingRoomPopup(root, theme, services, marketing);
        // The room is unlocked before the first show, so the popup opens offering the purchase
        // instead of a locked room.
        Room().Unlock();
        engine.Step();
        Show();
    }
    ~RoomPopup() {
        screens.SetActive(false);  // the tutorial targets leave the tutorial while it lives
        // The recorder is a member and is destroyed before the base fixture's engine, which must
        // not keep a pointer to it.
        engine.SetAnalytics(nullptr);
    }

    void Show() {
        // Showing again is how a test makes the popup take in levels that were set directly on the
        // proxy.
        root.Get<UpgradableRoomPopupPresenter>()->InvokeShowWith({});
        Wait(0.6);
    }
    RoomDataProxy& Room() { return data.rooms.GetData(L1, room); }
    int Level() { return Room().Level().Value(); }
    UpgradableRoomPopupView& View() { return *root.Get<UpgradableRoomPopupView>(); }
    HoldToUpgradeButton& Soft() { return View().SoftButton(); }
    HoldToUpgradeButton& Hard() { return View().HardButton(); }
    std::string SoftText() { return Soft().MainText().Text(); }
    /// The text of a node found by name, or of a path under it: "power/value".
    std::string Text(const std::string& path) {
        // The part before the first slash is searched for at any depth, and the rest is looked up
        // from the node found: \"power/value\" gives \"power\", then \"value\" under it. Without a
        // slash the whole string is the name. A missing node or one without text throws with the
        // path, so the test fails with a readable reason.
        const auto slash = path.find('/');
        Node* node = PanelFixture::Named(root, path.substr(0, slash));
        if (node && slash != std::string::npos) node = node->Find(path.substr(slash + 1));
        if (!node || !node->Get<TextWidget>()) throw std::runtime_error("no text " + path);
        return node->Get<TextWidget>()->Text();
    }
    // Computed for the room's level at the time of the call, so a test that needs the price just
    // paid must keep a copy from before the tap.
    PipelineObjectUpgradeData Step() { return data.prices.GetUpgradeData(ObjectId(room)); }
    /// A real tap, past the 200 ms throttle of the one before.
    void TapOn(HoldToUpgradeButton& button) {
        Wait(0.25);
        Tap(button.GetButton().ScreenRect().Center());
        engine.Step();
    }
    void Hold(HoldToUpgradeButton& button, double seconds) { ScreenFixture::Hold(button.GetButton(), seconds); }
    // Takes the room to level 1 through the proxy, not the button, so no action is recorded and
    // data.performed holds only what later taps do.
    void Buy() {
        data.rooms.Purchase(L1, room);
        Show();
    }
    void EmptyWallet() {
        data.wallet.TryConsume(CurrencyType::Dollars, data.Dollars());
        data.wallet.TryConsume(CurrencyType::Gold, data.Gold());
    }
    std::vector<TaskAction> Actions() const {
        std::vector<TaskAction> kinds;
        for (const auto& action : data.performed) kinds.push_back(action.GameActionType);
        return kinds;
    }
    // Searches from the newest event back and gives null when there is none. The pointer goes into
    // the recorder's vector, so use it before another event is sent.
    const SentEvent* LastEvent(const std::string& name) const {
        for (auto e = analytics.events.rbegin(); e != analytics.events.rend(); ++e)
            if (e->name == name) return &*e;
        return nullptr;
    }
};

}  // namespace

// The levels run 0, 1, 2, 3, 8: bought for dollars, then raised by an ad, by dollars and by five
// for gold. The wallet starts empty and gets one exact price at a time, so each zero balance shows
// a full charge.
TEST(RoomPopups, BuyWithDollarsThenUpgradeWithDollarsAnAdAndGold) {
    RoomPopup popup(RoomId::Marketing);
    popup.data.PlentyOfEnergy();
    popup.EmptyWallet();
    const auto purchase = popup.Step();
    ASSERT_FALSE(purchase.IsPurchased);
    popup.data.Give(CurrencyType::Dollars, purchase.Dollars);
    std::vector<std::int64_t> stars;
    // Experience is announced as an animation to play, so the test listens for that; a single
    // entry after the purchase means it was paid once.
    Subscription flights = popup.data.playerLevel.PlayExperienceAnimation().Subscribe(
        [&](std::int64_t experience, glm::vec3) { stars.push_back(experience); });

    popup.TapOn(popup.Soft());
    EXPECT_EQ(popup.Level(), 1);
    EXPECT_EQ(popup.data.Dollars(), BigAmount());
    EXPECT_EQ(popup.Actions(), std::vector<TaskAction>{TaskAction::BuyObject});
    EXPECT_FALSE(popup.data.performed[0].Track);
    ASSERT_NE(popup.LastEvent("buy_object"), nullptr);
    EXPECT_EQ(popup.LastEvent("buy_object")->parameters.at("price_type"), "Dollars");
    // The purchase pays its experience as a milestone.
    EXPECT_EQ(stars,
              std::vector<std::int64_t>{popup.data.balances.GetPurchaseExperience(L1, ObjectId(RoomId::Marketing))});

    // Bought and short of dollars: one free level for an ad.
    EXPECT_EQ(popup.Soft().State(), ButtonState::Ads);
    EXPECT_EQ(popup.SoftText(), "Upgrade");
    popup.TapOn(popup.Soft());
    EXPECT_EQ(popup.Level(), 2);
    EXPECT_EQ(popup.data.ads.shown, std::vector<AdsPlacement>{AdsPlacement::upgrade});
    EXPECT_EQ(popup.LastEvent("object_upgraded")->parameters.at("price_type"), "Ads");

    // The popup is not shown again here: the button has to turn from the ad back to the price as
    // the dollars arrive.
    popup.data.Give(CurrencyType::Dollars, popup.Step().Dollars);
    EXPECT_EQ(popup.Soft().State(), ButtonState::Active);
    popup.TapOn(popup.Soft());
    EXPECT_EQ(popup.Level(), 3);
    EXPECT_EQ(popup.data.Dollars(), BigAmount());

    popup.data.Give(CurrencyType::Gold, popup.Step().Gold);
    popup.TapOn(popup.Hard());
    EXPECT_EQ(popup.Level(), 8);
    EXPECT_EQ(popup.data.Gold(), BigAmount());
    // The event carries the number of levels added, not the level reached, which is 8.
    EXPECT_EQ(popup.LastEvent("object_upgraded")->parameters.at("lvl"), "5");
    EXPECT_EQ(popup.Actions(), (std::vector<TaskAction>{TaskAction::BuyObject, TaskAction::Upgrade, TaskAction::Upgrade,
                                                        TaskAction::Upgrade}));
    EXPECT_EQ(popup.data.performed.back().LargeAmount, BigAmount(5));
}

// Both a tap and a long hold are tried, since a held button clicks by another path than a tap. An
// ad is offered only for a room that is already bought.
TEST(RoomPopups, NotBoughtAndShortOfDollarsTheButtonRefusesAndOffersNoAd) {
    RoomPopup popup(RoomId::Marketing);
    popup.EmptyWallet();
    EXPECT_EQ(popup.Soft().State(), ButtonState::Inactive);
    popup.TapOn(popup.Soft());
    popup.Hold(popup.Soft(), 1.5);
    EXPECT_EQ(popup.Level(), 0);
    EXPECT_TRUE(popup.data.ads.shown.empty());
    EXPECT_EQ(popup.Text("progress/label"), "<sprite=5> Locked");
    EXPECT_EQ(popup.Text("rewardText"), "Unlocking reward");
}

TEST(RoomPopups, AHeldGoldButtonStopsAtTheLastLevelAndChargesEachStepOnce) {
    RoomPopup popup(RoomId::Marketing);
    popup.Buy();
    // From 482 the steps lead to 487, 492, 497 and 500, so the last one adds only three levels.
    popup.Room().UpgradeLevel(481);  // level 482: four steps of five, then one of three
    popup.Show();
    popup.EmptyWallet();
    popup.data.Give(CurrencyType::Gold, BigAmount(100));
    // The price of each step as the popup shows it, and what the wallet is charged.
    std::vector<BigAmount> prices{popup.Step().Gold}, charges;
    // Starting with the first price, the list gains one at each of the four level changes and ends
    // with five. The fifth belongs to level 500 and is removed before the comparison with the four
    // charges.
    Subscription levels = popup.Room().Level().SubscribeChanges([&](int) { prices.push_back(popup.Step().Gold); });
    BigAmount before = popup.data.Gold();
    Subscription wallet = popup.data.wallet.GoldBalance().SubscribeChanges([&](const BigAmount& now) {
        charges.push_back(before - now);
        before = now;
    });

    popup.Hold(popup.Hard(), 3);

    EXPECT_EQ(popup.Level(), 500);
    std::vector<BigAmount> added;
    for (const auto& action : popup.data.performed) added.push_back(action.LargeAmount);
    EXPECT_EQ(added, (std::vector<BigAmount>{BigAmount(5), BigAmount(5), BigAmount(5), BigAmount(3)}));
    EXPECT_EQ(popup.LastEvent("object_upgraded")->parameters.at("lvl"), "3");
    prices.pop_back();  // the price shown at the last level, never asked
    EXPECT_EQ(charges, prices);
    EXPECT_FALSE(popup.Hard().GetButton().GetNode().IsActiveSelf());

    // At the last level nothing more is charged, however the button is asked.
    const auto left = popup.data.Gold();
    // The gold button is hidden by now, so the soft button is the one held; neither the gold nor
    // the count of four actions may move.
    popup.Hold(popup.Soft(), 1.5);
    EXPECT_EQ(popup.data.Gold(), left);
    EXPECT_EQ(popup.data.performed.size(), 4u);
}

TEST(RoomPopups, OutOfEnergyTheSoftButtonLeadsToThePowerRoomUntilConfiguredAgain) {
    RoomPopup popup(RoomId::Marketing);
    popup.Buy();
    popup.Room().UpgradeLevel(30);
    popup.Show();
    popup.data.Give(CurrencyType::Dollars, BigAmount(1, 9));
    popup.data.Give(CurrencyType::Gold, BigAmount(1, 4));
    auto& energy = popup.data.energy;
    energy.UseEnergy(L1, energy.GetAvailableEnergy(L1) - energy.GetUsedEnergy(L1));
    // A step that needs no energy would go through even with none left, and the refusal below
    // would not be tested.
    ASSERT_GT(popup.Step().Energy, BigAmount());
    const auto dollars = popup.data.Dollars();
    const int level = popup.Level();

    // The first tap is refused and only changes the button; the second one follows it and asks the
    // camera for the power room. The level stays at 31 through both, and gold then takes it to 36.
    popup.TapOn(popup.Soft());
    EXPECT_EQ(popup.data.Dollars(), dollars);
    EXPECT_EQ(popup.Level(), level);
    EXPECT_TRUE(energy.GetEnergyLimitStatus(L1).Value());
    EXPECT_NE(popup.root.Get<UpgradableRoomPopupPresenter>()->Toast(), nullptr);
    EXPECT_EQ(popup.SoftText(), "Proceed");

    popup.TapOn(popup.Soft());
    ASSERT_EQ(popup.data.focusRequests.size(), 1u);
    EXPECT_EQ(popup.data.focusRequests[0], FocusRequest(RoomId::PowerRoom));
    EXPECT_EQ(popup.Level(), level);

    // Gold needs no energy, and the refresh brings the upgrade back.
    popup.TapOn(popup.Hard());
    EXPECT_EQ(popup.Level(), level + 5);
    EXPECT_NE(popup.SoftText(), "Proceed");
}

TEST(RoomPopups, PowerRoomLevelsRaiseTheEnergyAndItsGoldIsFreeDuringTheNoEnergyTutorial) {
    RoomPopup popup(RoomId::PowerRoom);
    popup.Buy();
    popup.Room().UpgradeLevel(9);  // level 10
    popup.Show();
    popup.EmptyWallet();
    auto& energy = popup.data.energy;
    BigAmount gained;
    // A gold step from level 10 adds levels 11 to 15, so their energy is summed beforehand to
    // compare with the rise in the limit.
    for (int level = 11; level <= 15; ++level) gained += energy.GetEnergyForRoomLevel(L1, level);
    const auto available = energy.GetAvailableEnergy(L1);

    // No gold bars and no tutorial: nothing.
    popup.TapOn(popup.Hard());
    EXPECT_EQ(popup.Level(), 10);

    // The tutorial's upgrade step points at the gold button, which makes it free.
    energy.SetIsLimitReached(L1, true);
    popup.Show();
    ASSERT_EQ(popup.data.tutorials.ActiveTutorialId(), TutorialScenarioId::NoEnergyTutorial);
    popup.data.tutorials.FinishStep();
    popup.Wait(0.1);
    EXPECT_EQ(popup.Hard().MainText().Text(), "Free");
    popup.TapOn(popup.Hard());
    EXPECT_EQ(popup.Level(), 15);
    EXPECT_EQ(popup.data.Gold(), BigAmount());
    EXPECT_EQ(energy.GetAvailableEnergy(L1), available + gained);
    // The upgrade raises the limit, and that also has to clear the limit status set above.
    EXPECT_FALSE(energy.GetEnergyLimitStatus(L1).Value());
    EXPECT_EQ(popup.Text("power/value"), fmt::format("{}/{} <sprite=5>", energy.GetUsedEnergy(L1).ToText(),
                                                     energy.GetAvailableEnergy(L1).ToText()));
    // At level 15 the gain shown is that of the next level, 16.
    EXPECT_EQ(popup.Text("power/gain"), "+" + energy.GetEnergyForRoomLevel(L1, 16).ToText());
    // The gold report names the price the step had.
    EXPECT_EQ(popup.LastEvent("object_upgraded")->parameters.at("price_type"), "Gold");
}

TEST(RoomPopups, MarketingShowsItsBonusAndLegendaryShareWithTheNextLevelsGain) {
    RoomPopup popup(RoomId::Marketing);
    popup.Buy();
    popup.Room().UpgradeLevel(19);
    popup.Show();
    // The balances hold the legendary share as a fraction, hence the factor of 100, while the
    // income bonus already comes in percent. The levels are 1 + 19 = 20 and the next one.
    const double a = popup.data.balances.GetMarketingBalances(L1, 20).second * 100;
    const double b = popup.data.balances.GetMarketingBalances(L1, 21).second * 100;
    const double bonus = popup.marketing.GetPercentsIncomeBonus(L1, 20);
    EXPECT_EQ(popup.Text("income/value"), fmt::format("+{:.2f}%", bonus));
    // The difference is taken before rounding. Bonuses of 1.004 and 1.016 would show a gain of
    // +0.01%, although the rounded values 1.00 and 1.02 lie 0.02 apart.
    EXPECT_EQ(popup.Text("income/gain"),
              fmt::format("+{:.2f}%", popup.marketing.GetPercentsIncomeBonus(L1, 21) - bonus));
    EXPECT_EQ(popup.Text("legendary/value"), fmt::format("{:.3f}%", a));
    EXPECT_EQ(popup.Text("legendary/gain"), fmt::format("+{:.3f}%", b - a));
}

TEST(RoomPopups, APriceEffectRepricesTheOpenPopup) {
    RoomPopup popup(RoomId::Marketing);
    popup.Buy();
    popup.data.Give(CurrencyType::Dollars, BigAmount(1, 9));
    const std::string before = popup.SoftText();
    // Nothing shows the popup again after this, so the new label proves that it follows the
    // effects by itself while open.
    popup.data.effects.AddEffect(EventId::None,
                                 {EffectPerformData(EffectType::PurchaseUpgradePriceMultiplier, 0.5, 5)});
    EXPECT_NE(popup.SoftText(), before);
    EXPECT_EQ(popup.SoftText(), popup.Step().Dollars.ToText() + " <sprite=0>");
}

TEST(RoomPopups, DrawLockedNormalAndMaxedAtEveryScreenSize) {
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        for (RoomId room : {RoomId::PowerRoom, RoomId::Marketing}) {
            // A fresh popup for each pair of room and screen size, because the size is fixed when
            // the fixture is built.
            RoomPopup popup(room, screen);
            popup.data.Give(CurrencyType::Gold, BigAmount(999, 33));
            const std::string name = fmt::format("{}_", ToString(room));
            Shots::Save(popup.engine, name + "locked");
            ExpectTextsFit(popup.root);

            popup.Buy();
            popup.Room().UpgradeLevel(131);
            // Energy is raised before the show, so the picture has the ordinary upgrade buttons
            // and not the way to the power room.
            popup.data.PlentyOfEnergy();
            popup.Show();
            Shots::Save(popup.engine, name + "normal");
            ExpectTextsFit(popup.root);
            EXPECT_EQ(popup.Hard().MainText().Text(), popup.Step().Gold.ToText() + " <sprite=1>");

            // The room stands at 1 + 131 = 132 here, so this adds 368 and lands exactly on the
            // last level.
            popup.Room().UpgradeLevel(500 - popup.Level());
            popup.Show();
            Shots::Save(popup.engine, name + "maxed");
            ExpectTextsFit(popup.root);
            EXPECT_EQ(popup.SoftText(), "Max");
            EXPECT_EQ(popup.Soft().State(), ButtonState::Inactive);
            EXPECT_FALSE(popup.Hard().GetButton().GetNode().IsActiveSelf());
            EXPECT_FALSE(PanelFixture::Named(popup.root, "rewardValue")->IsActiveSelf());
            EXPECT_EQ(PanelFixture::Named(popup.root, "progress")->Get<Slider>()->Value(), 1.0f);
            EXPECT_EQ(popup.Text("rewardText"), "Maxed out");
        }
    }
    // Checked after the loops, so it covers the texts asked for in all three states of both rooms.
    EXPECT_TRUE(ScreenFixture::Assets().texts.missing.empty());
}
