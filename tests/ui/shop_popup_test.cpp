#include <gtest/gtest.h>

#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/shop_data_proxy.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_widget.h"
#include "panel_fixture.h"
#include "popups_fixture.h"
#include "rewards_fixture.h"
#include "screen_pictures.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/screens/shop/shop_popup_template.h"

namespace {

// Cards are addressed by node name, such as "comboPacks1" or "exchange2", and their parts by a
// path below the card.
struct Shop : PanelFixture {
    PopupsData data;
    ShopDataProxy shop;
    FlyingRewards rewards{screens, theme.Sprites()};

    explicit Shop(glm::ivec2 screen = {540, 1170}, BigAmount goldBarPrice = BigAmount(2000)) : PanelFixture(screen) {
        shop.SetGameState(data.state);
        // Has to be set before Show, since the cards keep the price they were opened with.
        data.wallet.GoldBarPrice = goldBarPrice;
        // Spends whatever gold the state starts with, so a test that gives 150 bars has exactly
        // 150.
        data.wallet.TryConsume(CurrencyType::Gold, data.Gold());
        templates[ScreenName::ShopPopup] = [this](Node& root) {
            BuildShopPopup(
                root, theme,
                {shop, data.playerLevel, data.wallet, data.balances, data.effects, rewards.flying, data.ads});
        };
        Show(ScreenName::ShopPopup);
    }
    Node& Card(const std::string& name) { return *Named(Screen(ScreenName::ShopPopup), name); }
    std::string Text(const std::string& card, const std::string& path) {
        return Card(card).Find(path)->Get<TextWidget>()->Text();
    }
    // Asks for the node's own flag, which the card sets per value, and not whether its parents are
    // active too.
    bool Shown(const std::string& card, const std::string& path) { return Card(card).Find(path)->IsActiveSelf(); }
    EnchantedButton& Button(const std::string& card) {
        return *Card(card).Find("actionButton")->Get<EnchantedButton>();
    }
    /// A finger on the card's button, scrolled to first as a player would.
    void Press(const std::string& card) {
        auto& button = Button(card).GetButton();
        // The wait after scrolling lets the layout follow the new offset; without it the tap could
        // aim at the button's old place. The longer wait after the tap gives the press time to
        // take effect.
        Find<ScrollView>(ScreenName::ShopPopup, "list").ScrollIntoView(button);
        Wait(0.05);
        Tap(button.ScreenRect().Center());
        Wait(0.25);
    }
};

}  // namespace

TEST(ShopPopup, AnOfferIsGrantedAtEveryPressAndShowsNoPrice) {
    Shop shop;
    const auto& row = shop.shop.ComboPacks[0];
    // An offer pays its own dollars plus gold bars' worth of them: the 2000 repeats the fixture's
    // default price and must change with it.
    const BigAmount dollars = BigAmount(2000) * row.GoldBarsToDollars + row.Dollars;
    EXPECT_EQ(shop.Button("comboPacks1").MainText().Text(), "Get");
    EXPECT_EQ(shop.Text("comboPacks1", "values/primaryValue"), "<sprite=0><br>" + dollars.ToText());
    EXPECT_EQ(shop.Text("comboPacks1", "values/secondaryValue"), "<sprite=1><br>" + row.GoldBars.ToText());
    // A search with rfind from position 0 can match only at the start, so this tests the prefix
    // and leaves the amount open.
    EXPECT_EQ(shop.Text("specialOffers1", "values/primaryValue").rfind("<size=70><sprite=0></size>  ", 0), 0u);

    shop.Press("comboPacks1");
    // A second press pays again in full, which is why the totals below are doubled.
    shop.Press("comboPacks1");
    EXPECT_EQ(shop.rewards.received.Dollars(), dollars * 2);
    EXPECT_EQ(shop.rewards.received.Gold(), row.GoldBars * 2);
    EXPECT_EQ(shop.analytics.Names().front(), "shop_opened");

    // Gold packs carry no dollars, cash packs no gold: the empty value is hidden.
    EXPECT_FALSE(shop.Shown("goldBars1", "values/primaryValue"));
    EXPECT_TRUE(shop.Shown("goldBars1", "values/secondaryValue"));
    EXPECT_TRUE(shop.Shown("cashPacks1", "values/primaryValue"));
    EXPECT_FALSE(shop.Shown("cashPacks1", "values/secondaryValue"));
}

TEST(ShopPopup, ExchangesGoldBarsAtThePriceOfTheOpeningOnlyWhenThereAreEnough) {
    Shop shop;
    // The second card: 100 bars at a rate of 1.
    ASSERT_EQ(shop.shop.BarsToCashData[1].BarsAmount, 100);
    EXPECT_EQ(shop.Button("exchange2").MainText().Text(), "<sprite=1>  100");
    // 100 bars * 2000 dollars a bar * a rate of 1 = 200000.
    EXPECT_EQ(shop.Text("exchange2", "values/primaryValue"), "<sprite=0>  " + BigAmount(200000).ToText());

    shop.data.Give(CurrencyType::Gold, BigAmount(150));
    shop.data.wallet.GoldBarPrice = BigAmount(9000);  // not this opening's
    // At the new price the exchange would pay 900000; the 200000 below shows that the card kept to
    // 2000. The bars go from 150 to 50.
    shop.Press("exchange2");
    EXPECT_EQ(shop.data.Gold(), BigAmount(50));
    EXPECT_EQ(shop.rewards.received.Dollars(), BigAmount(200000));
    EXPECT_EQ(shop.analytics.events.back().name, "hard_exchanged");
    EXPECT_EQ(shop.analytics.events.back().parameters.at("price"), "100");

    // Only 50 bars are left for a price of 100, so neither the gold nor the dollars may change.
    shop.Press("exchange2");
    EXPECT_EQ(shop.data.Gold(), BigAmount(50));
    EXPECT_EQ(shop.rewards.received.Dollars(), BigAmount(200000));
}

TEST(ShopPopup, AFreeCardPaysFiveAdsThenCountsDownTwelveHours) {
    Shop shop;
    EXPECT_EQ(shop.Button("freeGold").MainText().Text(), "<sprite=2> 0/5");
    EXPECT_EQ(shop.Text("freeGold", "title"), "Gold bars");

    // An ad closed early pays nothing and counts nothing.
    shop.data.ads.ready = false;
    shop.Press("freeGold");
    EXPECT_EQ(shop.Button("freeGold").MainText().Text(), "<sprite=2> 0/5");
    EXPECT_EQ(shop.rewards.received.Gold(), BigAmount());
    shop.data.ads.ready = true;

    for (int i = 0; i < 5; ++i) shop.Press("freeGold");
    // The size of one reward depends on the player's level, so it is asked from the balances and
    // not written here as a number.
    const BigAmount bars(shop.data.balances.GetShopFreeGoldByReputationModifier(shop.data.playerLevel.PlayerLevel()));
    EXPECT_EQ(shop.rewards.received.Gold(), bars * 5);
    EXPECT_EQ(shop.Button("freeGold").CurrentButtonState(), ButtonState::Inactive);
    EXPECT_EQ(shop.Button("freeGold").MainText().Text(), "12h");
    // The card is inactive now, so this press must neither show an ad nor pay.
    shop.Press("freeGold");
    EXPECT_EQ(shop.data.ads.shown.size(), 6u);  // five watched, one closed early, none for the locked card
    EXPECT_EQ(shop.rewards.received.Gold(), bars * 5);

    // The dollars card is on its own count.
    shop.Press("freeDollars");
    EXPECT_EQ(shop.Button("freeDollars").MainText().Text(), "<sprite=2> 1/5");
    EXPECT_EQ(shop.rewards.received.sources.back(), EarnSource::free_soft);
}

TEST(ShopPopup, DrawsAtEveryScreenSize) {
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        Shop shop(screen, BigAmount(999, 33));
        Shots::Save(shop.engine, "shop_popup");
        ExpectTextsFit(shop.Screen(ScreenName::ShopPopup));
        auto& list = shop.Find<ScrollView>(ScreenName::ShopPopup, "list");
        // The first picture shows the top of the list; this brings the last cards into view, and
        // the wait lets them be laid out.
        list.SetOffset(list.MaxOffset());
        shop.Wait(0.1);
        Shots::Save(shop.engine, "shop_popup_end");
    }
    // The texts live in the static assets that all fixtures of the process share, so a key missed
    // by an earlier test in the same run fails here too.
    EXPECT_TRUE(ScreenFixture::Assets().texts.missing.empty());
}
