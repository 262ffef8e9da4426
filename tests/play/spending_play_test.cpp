#include <gtest/gtest.h>

#include "data/proxies/shop_data_proxy.h"
#include "locations/common/location_data.h"
#include "support/game.h"

namespace {

using Screens = std::vector<ScreenName>;
constexpr auto L1 = GameLevelId::Level1;

/// A game at the Engine Shop after its tutorials, played by touch from the main screen.
struct SpendingPlay : testing::Test {
    SpendingPlay() {
        game.PassTutorials();
        game.WaitUntil([&] { return game.Project().Scenes().ActiveScene() == SceneNames::Level1Scene; });
        game.Wait(1);
    }
    LocationData& Data() { return game.Project().Location(); }
    BigAmount Dollars() { return game.Dollars(); }
    BigAmount Gold() { return Data().wallet.GoldBalance().Value(); }
    int RoomLevel(RoomId room) { return Data().rooms.GetRoomLevel(L1, room); }
    void Give(CurrencyType currency, const BigAmount& amount) {
        Data().wallet.Add(currency, amount, EarnSource::Ignore, WalletIncomeProcessType::Instant);
    }
    void TouchAt(std::string_view path) {
        game.TouchWorld(path);
        game.Wait(1);
    }
    /// Watches the house ad to its end and closes it.
    void WatchAd() {
        game.Wait(5.5);
        game.Tap("HouseAd/closeButton");
        game.Wait(2);  // the rewards fly to their counters
    }

    Game game;
};

TEST_F(SpendingPlay, RunsOutOfEnergyGoesToThePowerRoomAndComesBack) {
    Give(CurrencyType::Dollars, BigAmount(1, 4));
    Give(CurrencyType::Gold, BigAmount(500));
    // The energy button leads to the power room, which is bought with gold bars.
    game.Tap("energyButton");
    game.Wait(1);
    ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::PowerRoomPopup}));
    game.Tap("PowerRoomPopup/hardButton");
    game.Wait(1);
    EXPECT_EQ(RoomLevel(RoomId::PowerRoom), 1);
    game.Tap("PowerRoomPopup/closeButton");
    game.Wait(1);

    // The marketing room needs more energy than is left: its dollar button leads to the power room.
    TouchAt("Marketing");
    ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::MarketingRoomPopup}));
    Data().energy.UseEnergy(L1, Data().energy.GetAvailableEnergy(L1));
    game.Tap("MarketingRoomPopup/hardButton");  // bought with gold, which needs no energy
    game.Wait(1);
    ASSERT_EQ(RoomLevel(RoomId::Marketing), 1);
    // The two purchases' experience reaches the next player level, whose reward is claimed first.
    const auto onTop = [&](ScreenName screen) { return game.Screens().back() == screen; };
    game.WaitUntil([&] { return onTop(ScreenName::NewLevelScreen); }, 5);
    game.Wait(1);  // it grows into place
    const BigAmount goldBefore = Gold();
    game.Tap("NewLevelScreen/simpleClaimButton");
    game.WaitUntil([&] { return onTop(ScreenName::MarketingRoomPopup); }, 5);
    game.Wait(0.5);
    EXPECT_GT(Gold(), goldBefore);
    const BigAmount dollars = Dollars();
    game.Tap("MarketingRoomPopup/softButton");
    game.Wait(0.5);
    EXPECT_EQ(Dollars(), dollars);
    EXPECT_EQ(RoomLevel(RoomId::Marketing), 1);
    game.Tap("MarketingRoomPopup/softButton");  // "Proceed"
    game.Wait(1.5);
    ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::PowerRoomPopup}));

    // Held, the gold button clicks at 0.4 s, then 0.725, 0.935 and 1.13 s: four upgrades of five levels.
    game.Hold("PowerRoomPopup/hardButton", 1.2);
    game.Wait(1);
    EXPECT_EQ(RoomLevel(RoomId::PowerRoom), 21);
    EXPECT_GT(Data().energy.GetAvailableEnergy(L1), Data().energy.GetUsedEnergy(L1));
    game.Tap("PowerRoomPopup/closeButton");
    game.Wait(1.5);
    // Back at the marketing room, which upgrades with dollars now.
    ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::MarketingRoomPopup}));
    game.Tap("MarketingRoomPopup/softButton");
    game.Wait(0.5);
    EXPECT_EQ(RoomLevel(RoomId::Marketing), 2);
    EXPECT_LT(Dollars(), dollars);

    // Out of dollars, the same button offers a level for an ad.
    Data().wallet.TryConsume(CurrencyType::Dollars, Dollars());
    game.Wait(0.3);
    game.Tap("MarketingRoomPopup/softButton");
    WatchAd();
    EXPECT_EQ(RoomLevel(RoomId::Marketing), 3);
    EXPECT_EQ(Dollars(), BigAmount());
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

TEST_F(SpendingPlay, TheBankPaysForAdsAndTheShopGrantsItsOffers) {
    game.Tap("instantCashButton");
    game.Wait(1);
    ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::InstantCashPopup}));
    const double watched = game.Project().GameActions().GetWatchedAds(L1).ToDouble();
    game.Tap("InstantCashPopup/watchButton");
    WatchAd();
    EXPECT_EQ(game.Project().GameActions().GetWatchedAds(L1).ToDouble(), watched + 1);
    game.Tap("InstantCashPopup/closeButton");
    game.Wait(1);

    game.Tap("incomeBoostButton");
    game.Wait(1);
    game.Tap("TemporaryBoostPopup/watchButton");
    WatchAd();
    const auto boost = Data().effects.GetEffectInfo(EffectType::IncomeBoostByAds, 1.5);
    ASSERT_TRUE(boost);
    EXPECT_EQ(boost->TotalSeconds, 600);
    game.Tap("TemporaryBoostPopup/closeButton");
    game.Wait(1);

    const BigAmount gold = Gold();
    game.Tap("shopButton");
    game.Wait(1);
    game.Tap("ShopPopup/specialOffers1/actionButton");
    game.Wait(2);
    EXPECT_EQ(Gold(), gold + ShopDataProxy().SpecialOffersData[0].GoldBars);  // the catalogue is fixed
    game.Tap("ShopPopup/closeButton");
    game.Wait(1);
    EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

}  // namespace
