/*
 * Opens the contracts popup for a truck and checks which offers it shows, how signing one starts
 * its time, and what an ad does. ContractsUi gives the proxies one game state, buys a single
 * truck, fills the pool with five contracts and opens the popup, so each test starts with the
 * cards on screen. Tests read the cards by node name, in the order they stand in the container.
 * Contract ids serve as the names of open cards, and that lets the expected order be worked out
 * from the pool.
 */
#include <gtest/gtest.h>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/ui/text_widget.h"
#include "panel_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/new_contracts/new_contracts_popup_presenter.h"
#include "ui/screens/new_contracts/new_contracts_popup_template.h"
#include "ui/screens/new_contracts/new_contracts_popup_view.h"

namespace {

/// The theme's sprites with a colour for every grade, as the app loads them.
SpritesAssets WithGrades(SpritesAssets sprites) {
    // Each grade gets the same colour, so pictures from these tests do not tell the grades apart.
    std::vector<ValueByKey<GradeType, GradeAssets>> grades;
    for (GradeType grade : EnumValues<GradeType>()) grades.push_back({grade, {{0x4A, 0xA3, 0xF0, 255}}});
    sprites.gradeAssets = grades;
    return sprites;
}

struct ContractsUi : PanelFixture {
    const GameBalances& balances = LoadedBalances();
    // Uses the theme of the PanelFixture base, which is complete before this member is built.
    SpritesAssets sprites = WithGrades(theme.Sprites());
    GameStateModel state;
    TruckParkingsDataProxy trucks{balances};
    LevelsDataProxy levels;
    ContractsDataProxy contracts{balances};
    CamerasDataProxy cameras;
    GameActionsListenerDataProxy gameActions;
    TutorialDataProxy tutorial{balances, theme.Sprites()};
    int refreshes = 0;
    std::vector<ContractId> pool;
    // Built from the proxies and sprites above, so it has to stay below them: members are
    // initialised in the order they are declared.
    NewContractsServices services{
        .truckParkings = trucks,
        .levels = levels,
        .contracts = contracts,
        .sprites = sprites,
        .cameras = cameras,
        .gameActions = gameActions,
        .tutorial = tutorial,
        .showRewardedAd =
            [](AdsPlacement, auto rewarded, auto ended) {
                // The reward comes on the spot, so a tap on an ad button has had its effect by the
                // time the test goes on. The second callback may be empty, hence the check.
                rewarded();
                if (ended) ended();
            },
    };
    Subscriptions subscriptions;

    ContractsUi() {
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&trucks, &levels, &contracts, &gameActions})
            proxy->SetGameState(state);
        // Comes after the loop above, so the purchase and the pool go into a state that is already
        // attached. One truck is bought, and the first test counts its open offers on that basis.
        trucks.Purchase(GameLevelId::Level1, TruckId::Truck1);
        for (const auto& contract : balances.levelDependBalances[0].contractsBalances.contractBalances) {
            // Takes the first five ids in the order of the balances, leaving out Default.
            if (contract.Id != ContractId::Default && pool.size() < 5) pool.push_back(contract.Id);
        }
        contracts.SetContractsPool(GameLevelId::Level1, pool);
        // Just counts the requests for a new pool. The fixture draws none itself.
        subscriptions += contracts.RefreshContractsPool().Subscribe([this](bool) { ++refreshes; });
        // The template has to be registered before Show, which opens the popup.
        templates[ScreenName::NewContractsPopup] = [this](Node& root) {
            BuildNewContractsPopup(root, theme, services);
        };
        Show(ScreenName::NewContractsPopup, TruckId::Truck1);
    }
    Node& Cards() { return *PanelFixture::Named(Screen(ScreenName::NewContractsPopup), "CardsContainer"); }
    std::vector<std::string> CardNames() {
        std::vector<std::string> names;
        for (const auto& card : Cards().Children()) {
            // Cards of an earlier build can still be among the children while they are being
            // destroyed, and would show up beside the new ones.
            if (!card->IsDestroying()) names.push_back(card->Name());
        }
        return names;
    }
    double Multiplier(ContractId id) {
        return contracts.CreateContractViewInfo(GameLevelId::Level1, id, false).ValueMultiplier();
    }
};

}  // namespace

TEST(NewContractsPopup, OneTruckOpensThreeOffersBestFirst) {
    ContractsUi ui;
    Shots::Save(ui.engine, "new_contracts_popup");
    ExpectTextsFit(ui.Screen(ScreenName::NewContractsPopup));
    const auto names = ui.CardNames();
    // Ends the test when cards are missing, before names[3] and names[4] are read.
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[3], "Locked4");
    EXPECT_EQ(names[4], "Locked5");
    std::vector<ContractId> open(ui.pool.begin(), ui.pool.begin() + 3);
    // The stable sort leaves offers with equal multipliers in pool order, so ties too have one
    // expected order.
    std::stable_sort(open.begin(), open.end(),
                     [&](ContractId a, ContractId b) { return ui.Multiplier(a) > ui.Multiplier(b); });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(names[i], ToString(open[i]));
    // 5400 s is 1 h 30 min. 7200 s has no minutes over and drops them, giving 2H, while 300 s
    // keeps its zero hour and pads the minutes to 05.
    EXPECT_EQ(NewContractsPopupView::ToHoursText(5400), "<size=48><sprite=3 color=#3061ABFF></size>1:30H");
    EXPECT_EQ(NewContractsPopupView::ToHoursText(7200), "<size=48><sprite=3 color=#3061ABFF></size>2H");
    EXPECT_EQ(NewContractsPopupView::ToHoursText(300), "<size=48><sprite=3 color=#3061ABFF></size>0:05H");
}

TEST(NewContractsPopup, AContractRunsFromItsSigningNotFromTheOffer) {
    ContractsUi ui;
    const std::string first = ui.CardNames()[0];
    ui.engine.MoveWallClock(60);  // a minute spent choosing
    ui.TapOn(ScreenName::NewContractsPopup, "signContractButton");
    ui.Wait(0.5);
    // The underscore is needed because signed is a C++ keyword.
    const ContractViewInfo& signed_ = ui.contracts.GetActiveTruckContract(GameLevelId::Level1, TruckId::Truck1).Value();
    EXPECT_EQ(ToString(signed_.GetContractId()), first);
    // Had the time run since the offer, about 60 s would be missing here. The tolerance of 1
    // leaves room for the half-second wait above.
    EXPECT_NEAR(signed_.GetRemainSeconds(), signed_.GetDuration(), 1);
    EXPECT_FALSE(ui.IsOpen(ScreenName::NewContractsPopup));
    EXPECT_EQ(ui.analytics.Names().back(), "contract_activated");

    ui.Show(ScreenName::NewContractsPopup, TruckId::Truck2);  // the signed offer shows as signed
    EXPECT_TRUE(PanelFixture::Named(*PanelFixture::Named(ui.Cards(), first), "signedContractButton"));
}

TEST(NewContractsPopup, AnAdRefreshesThePoolAndNoTruckShowsNothing) {
    ContractsUi ui;
    ui.TapOn(ScreenName::NewContractsPopup, "refreshButton");
    EXPECT_EQ(ui.refreshes, 1);
    // Read after the refresh, so the comparison covers the second Show alone.
    const auto before = ui.CardNames();
    // The std::any holds a string where a TruckId is expected, so there is no truck to build cards
    // for.
    ui.Show(ScreenName::NewContractsPopup, std::string("no truck"));
    EXPECT_EQ(ui.CardNames(), before);  // nothing built
}
