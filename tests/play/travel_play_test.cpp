#include <gtest/gtest.h>

#include "data/balances/game_balances.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "engine/ui/text_widget.h"
#include "locations/common/location_data.h"
#include "support/game.h"

namespace {

using Screens = std::vector<ScreenName>;

const Node* Named(const Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (const Node* found = Named(*child, name)) return found;
    return nullptr;
}

/// A game after its tutorials, rich enough for what it buys, played by touch from the main screen.
struct TravelPlay : testing::Test {
    TravelPlay() {
        game.PassTutorials();
        game.WaitUntil([&] { return game.Project().Scenes().ActiveScene() == SceneNames::Level1Scene; });
        game.Wait(1);
    }
    LocationData& Data() { return game.Project().Location(); }
    BigAmount Gold() { return Data().wallet.GoldBalance().Value(); }
    void Give(CurrencyType currency, const BigAmount& amount) {
        Data().wallet.Add(currency, amount, EarnSource::Ignore, WalletIncomeProcessType::Instant);
    }
    /// The text the main screen shows in its widget of this name, or in the text of its counter of this name.
    std::string MainText(std::string_view name) {
        const Node* screen = game.GetEngine().Root().Find("Interface/MainScreen");
        const Node* node = screen ? Named(*screen, name) : nullptr;
        if (node && !node->Get<TextWidget>()) node = node->Find("pill/text");
        const TextWidget* text = node ? node->Get<TextWidget>() : nullptr;
        return text ? text->Text() : "";
    }
    /// The text on the first target whose path has this ending.
    std::string Shown(std::string_view ending) {
        for (const auto& target : game.Targets())
            if (target.path.ends_with(ending)) return target.text;
        return "";
    }
    /// Watches the house ad to its end and closes it.
    void WatchAd() {
        game.Wait(5.5);
        game.Tap("HouseAd/closeButton");
        game.Wait(2);  // the rewards fly to their counters
    }
    /// Claims, one by one, the player levels on show.
    void ClaimLevels() {
        game.Wait(2);
        for (int shown = 0; game.Screens().back() == ScreenName::NewLevelScreen && shown < 20; ++shown) {
            game.Tap("NewLevelScreen/simpleClaimButton");
            game.Wait(2);
        }
    }
    /// A location's first conveyor, loader and truck, as the Engine Shop's first lesson buys them.
    void BuyFirstLine(GameLevelId level = GameLevelId::Level1) {
        for (GameFlowObjectDataProxy* object : std::initializer_list<GameFlowObjectDataProxy*>{
                 &Data().conveyors.GetObjectDataProxy(level, ConveyorId::Conveyor1),
                 &Data().loaders.GetObjectDataProxy(level, LoaderId::Loader1),
                 &Data().trucks.GetObjectDataProxy(level, TruckId::Truck1)})
            if (!object->IsPurchased()) object->Purchase();
        game.Wait(1);
    }
    void ReachPlayerLevel(int level) {
        auto& player = game.Project().PlayerLevel();
        while (player.PlayerLevel() < level) player.FulfillLevelExperience();
        ClaimLevels();
    }

    Game game;
};

TEST_F(TravelPlay, BuysTheNextLocationsAndMovesBetweenAllThree) {
    auto& levels = game.Project().Levels();
    Give(CurrencyType::Dollars, BigAmount(1, 3));
    Give(CurrencyType::Gold, BigAmount(5000));
    BuyFirstLine();
    ReachPlayerLevel(game.Project().Balances().GetRequiredPlayerLevelForLevel(GameLevelId::Level2));
    game.Tap("locationsButton");
    game.Wait(1);
    ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::WelcomeBackPopup}));

    // The Airframe Plant for dollars, at the price on its button.
    BigAmount price;
    for (const auto& row : game.Project().Balances().PriceForLevel)
        if (row.key == GameLevelId::Level2) price = row.value;
    EXPECT_EQ(Shown("Level2/buttons/softButton"), price.ToText() + " <sprite=0>");
    const BigAmount dollars = game.Dollars();
    game.Tap("Level2/buttons/softButton");
    game.Wait(1);
    EXPECT_EQ(levels.LastPurchasedLevel(), GameLevelId::Level2);
    EXPECT_EQ(dollars - game.Dollars(), price);
    // The Final Assembly for gold, before the player level it needs: the levels it skips come with it.
    EXPECT_EQ(Shown("Level3/buttons/hardButton"), "400 <sprite=1>");
    const BigAmount gold = Gold();
    game.Tap("Level3/buttons/hardButton");
    EXPECT_EQ(levels.LastPurchasedLevel(), GameLevelId::Level3);
    EXPECT_LT(Gold(), gold);
    EXPECT_GE(Gold() + BigAmount(400), gold) << "no more than the price, less the skipped levels' rewards";
    ClaimLevels();
    ASSERT_EQ(game.Screens().back(), ScreenName::WelcomeBackPopup);

    const auto travel = [&](GameLevelId level, SceneNames scene, const std::string& title, bool deliver) {
        SCOPED_TRACE(title);
        if (game.Screens().back() != ScreenName::WelcomeBackPopup) {
            game.Tap("locationsButton");
            game.Wait(1);
        }
        game.Tap(fmt::format("{}/buttons/goButton", level));
        game.WaitUntil([&] { return game.Project().Scenes().ActiveScene() == scene; });
        game.Wait(1);
        EXPECT_EQ(levels.CurrentGameLevel(), level);
        EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});
        EXPECT_EQ(MainText("titleText"), title);
        if (!deliver) return;
        // A delivery of the first line, bought as its signs offer it, by touch.
        BuyFirstLine(level);
        const BigAmount start = game.Dollars();
        game.TouchWorld("Conveyor1/TapArea");
        game.Wait(10);
        game.TouchWorld("Loader1/Vehicle");
        game.Wait(20);
        game.TouchWorld("Truck1/Vehicle/Milestone0");
        game.WaitUntil([&] { return game.Dollars() > start; }, 90);
        game.Wait(3);  // the counter rolls up to the wallet
        EXPECT_EQ(MainText("dollars"), game.Dollars().ToText(AmountRounding::Down));
    };
    travel(GameLevelId::Level2, SceneNames::Level2Scene, "Airframe Plant", true);
    // Bought for gold long before the player level that opens it, and still its first line is for sale.
    travel(GameLevelId::Level3, SceneNames::Level3Scene, "Final Assembly", true);
    travel(GameLevelId::Level1, SceneNames::Level1Scene, "Engine Shop", true);
}

}  // namespace

namespace {

constexpr auto L1 = GameLevelId::Level1;

/// The Engine Shop with its first line bought and its managers hired by touch.
struct ManagedPlay : TravelPlay {
    ManagedPlay() {
        Give(CurrencyType::Dollars, BigAmount(1, 3));
        BuyFirstLine();
    }
    /// Touches the seat of an object and hires its manager with dollars.
    void Hire(std::string_view object) {
        game.TouchWorld(fmt::format("{}/Manager", object));
        game.Wait(1);
        ASSERT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, ScreenName::ManagerPopup}));
        const BigAmount dollars = game.Dollars();
        game.Tap("ManagerPopup/softButton");
        game.Wait(1);
        EXPECT_LT(game.Dollars(), dollars);
        EXPECT_EQ(game.Screens().back(), ScreenName::MainScreen);
    }
    void HireAll() {
        for (auto object : {"Conveyor1", "Loader1", "Truck1"}) Hire(object);
        ClaimLevels();  // the managers' experience
    }
    /// The income gathered away that the Engine Shop's card shows, checked against what it holds.
    BigAmount ShownIncome() {
        const BigAmount income = Data().income.ListenLevelIncome(L1).Value();
        EXPECT_GT(income, BigAmount());
        const Node* popup = game.GetEngine().Root().Find("Interface/WelcomeBackPopup");
        const Node* card = popup ? Named(*popup, "Level1") : nullptr;
        const Node* shown = card ? Named(*card, "income") : nullptr;
        EXPECT_TRUE(shown && shown->Get<TextWidget>()->Text().starts_with(income.ToText()));
        return income;
    }
};

TEST_F(ManagedPlay, AHiredManagerWorksHisObjectWithNoTouch) {
    auto& conveyor = Data().conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor1);
    Hire("Conveyor1");
    EXPECT_TRUE(conveyor.HasManager());
    ClaimLevels();
    Hire("Loader1");
    ClaimLevels();
    Hire("Truck1");
    ClaimLevels();
    const BigAmount start = game.Dollars();
    game.WaitUntil([&] { return game.Dollars() > start; }, 120);  // a delivery, with no touch
}

TEST_F(ManagedPlay, IncomeGatheredAwayIsClaimedOnceFromTheLocations) {
    HireAll();
    game.Away(3600);  // back from the background, the income waits on the locations' cards
    game.Wait(1);
    game.Tap("locationsButton");
    game.Wait(1);
    const BigAmount income = ShownIncome();
    const BigAmount before = game.Dollars();
    game.Tap("WelcomeBackPopup/Level1/buttons/softButton");
    game.Wait(3);  // the coins land
    EXPECT_EQ(game.Dollars() - before, income);
    EXPECT_EQ(Data().income.ListenLevelIncome(L1).Value(), BigAmount());
    EXPECT_EQ(Shown("Level1/buttons/hardButton"), "Claimed");
    game.Tap("WelcomeBackPopup/Level1/buttons/hardButton");  // spent: no ad and nothing more
    game.Wait(3);
    EXPECT_EQ(game.Dollars() - before, income);
}

TEST_F(ManagedPlay, TheWelcomeBackIncomeIsClaimedThreefoldForAnAd) {
    HireAll();
    game.Restart(3600);  // an hour closed: the income is counted as the factory opens
    game.Wait(2);
    game.Restart(60);  // and greets the player at the next start
    game.WaitUntil([&] { return game.Screens().back() == ScreenName::WelcomeBackPopup; }, 5);
    game.Wait(1);
    const BigAmount income = ShownIncome();
    const BigAmount before = game.Dollars();
    game.Tap("WelcomeBackPopup/Level1/buttons/hardButton");
    WatchAd();
    game.Wait(1);
    EXPECT_EQ(game.Dollars() - before, income * 3.0);
    Screens open = game.Screens();
    std::erase(open, ScreenName::EventResultsPopup);  // a visitor who arrived meanwhile has his card up
    EXPECT_EQ(open, Screens{ScreenName::MainScreen});
}

TEST_F(TravelPlay, APlayerLevelIsClaimedOnTheNewLevelScreen) {
    game.Project().PlayerLevel().FulfillLevelExperience();
    game.WaitUntil([&] { return game.Screens().back() == ScreenName::NewLevelScreen; }, 5);
    game.Wait(1);  // it grows into place
    EXPECT_EQ(game.Project().PlayerLevel().PlayerLevel(), 2);
    const BigAmount gold = Gold();
    game.Tap("NewLevelScreen/simpleClaimButton");
    game.Wait(3);
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});
}

}  // namespace
