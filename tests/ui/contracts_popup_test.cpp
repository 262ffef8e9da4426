/*
 * Trucks, contracts, wallet and ads are set up behind the contracts popup, whose cards are then
 * read and tapped as a player would. The fixture joins the shared popup data with its own
 * contracts and reputation proxies, and always owns the first truck. A test usually signs a
 * contract directly through the proxy, moves the wall clock if it needs an old contract, opens the
 * popup, and then looks at one truck's card by part name. Taps lead back into the proxies, so
 * results are checked there as well as on the card. Speed-ups also send coins flying, and their
 * money is in the wallet only after a wait.
 */
#include <gtest/gtest.h>

#include "data/proxies/contracts_data_proxy.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "flying_rewards.h"
#include "panel_fixture.h"
#include "popups_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/contracts/contract_card_view.h"
#include "ui/screens/contracts/contracts_popup_presenter.h"
#include "ui/screens/contracts/contracts_popup_template.h"
#include "ui/screens/new_contracts/new_contracts_popup_presenter.h"
#include "ui/screens/new_contracts/new_contracts_popup_template.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;

/// The shipped logo of a contract's client, by its icon key.
const Sprite& Logo(const std::string& icon) {
    // Kept for the whole test run, so an icon's picture is loaded once. The unique_ptr keeps the
    // picture at a fixed address, and references returned earlier stay valid as the map grows.
    static std::map<std::string, std::unique_ptr<SvgPicture>> logos;
    auto& logo = logos[icon];
    if (!logo) {
        std::string file;  // "contract_AeroXcel" -> "aero_xcel"
        // Skips the nine characters of the prefix. In "AeroXcel" the A gets no underscore because
        // the name is still empty, while the X adds one: "aero", then "_x", then "cel". A key
        // shorter than the prefix would make substr throw.
        for (char c : icon.substr(std::string("contract_").size())) {
            if (std::isupper(static_cast<unsigned char>(c)) && !file.empty()) file += '_';
            file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        logo = std::make_unique<SvgPicture>(AssetPath("sprites/clients/" + file + ".svg"), 128);
        // A logo that did not load is reported with its file name, but the test goes on.
        EXPECT_GT(logo->image.width, 0) << file;
    }
    return logo->sprite;
}

/// The contracts popup over the shipped data, with coins that fly to a dollar counter and land in the wallet.
struct ContractsUi : PanelFixture {
    // Comes before the other members because the proxies, the rewards and both sets of services
    // are built from it.
    PopupsData data;
    // A copy of the theme's sprites: the constructor adds grade colours to it and leaves the
    // theme's own set as it was.
    SpritesAssets sprites = theme.Sprites();
    ContractsDataProxy contracts{data.balances};
    NewReputationDataProxy reputation{data.balances};
    MarketingDataProxy marketing{data.balances};
    FlyingRewards rewards{screens, theme, data.wallet, data.playerLevel, reputation};
    std::vector<std::string> logosAsked;
    ContractsPopupServices services{
        .levels = data.levels,
        .contracts = contracts,
        .sprites = sprites,
        .effects = data.effects,
        .marketing = marketing,
        .cameras = data.cameras,
        .wallet = data.wallet,
        .ads = data.ads,
        .flyingItems = rewards.flying,
        .truckParkings = data.trucks,
        .rooms = data.rooms,
        .balances = data.balances,
        .reputation = reputation,
        .gameActions = data.actions,
        .tutorial = data.tutorials,
        .playerLevel = data.playerLevel,
        .navigation = Navigation(),
        .clientLogo = [this](const std::string& icon) -> const Sprite* {
            // Notes the key before handing out the picture, so a test can tell that the popup
            // asked for logos at all.
            logosAsked.push_back(icon);
            return &Logo(icon);
        },
    };

    // In these services an ad rewards at once and its third argument is ignored, unlike the
    // contracts popup's ads, which a test can switch off through data.ads.ready.
    NewContractsServices offers{
        .truckParkings = data.trucks,
        .levels = data.levels,
        .contracts = contracts,
        .sprites = sprites,
        .cameras = data.cameras,
        .gameActions = data.actions,
        .tutorial = data.tutorials,
        .showRewardedAd = [](AdsPlacement, auto rewarded, auto) { rewarded(); },
    };

    explicit ContractsUi(glm::ivec2 screen = {540, 1170}) : PanelFixture(screen) {
        std::vector<ValueByKey<GradeType, GradeAssets>> grades;
        // Gives every grade the same colour, so that a lookup finds an entry whichever grade a
        // contract has.
        for (GradeType grade : EnumValues<GradeType>()) grades.push_back({grade, {{0xFF, 0xC9, 0x31, 255}}});
        sprites.gradeAssets = grades;
        // Only the proxies made in this fixture need the state here; it is the same state object
        // that data holds.
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&contracts, &reputation})
            proxy->SetGameState(data.state);
        data.wallet.GoldBarPrice = BigAmount(100);
        // Tests count on this purchase: they sign a contract on the first truck without buying it.
        data.trucks.Purchase(L1, TruckId::Truck1);
        // Registered here but run only when the screen is shown, so a test can still change
        // prices, trucks and the clock before it opens the popup.
        templates[ScreenName::ContractsPopup] = [this](Node& root) { BuildContractsPopup(root, theme, services); };
        templates[ScreenName::NewContractsPopup] = [this](Node& root) { BuildNewContractsPopup(root, theme, offers); };
    }
    // The popups' markers know the tutorial proxy, which goes before the engine: they go first.
    ~ContractsUi() {
        for (const char* name : {"ContractsPopup", "NewContractsPopup"}) {
            // A test opens one popup, both or neither, so a screen may be missing.
            if (Node* screen = screens.Find(name)) screen->Destroy();
        }
        // The members are destroyed only after this body ends, so the step still runs with the
        // proxies alive.
        engine.Step();
    }
    // Signs without going through the offers popup. The pick counts from 0 among the first level's
    // contracts in data order, with Default left out; a pick past the end throws from at(). The
    // truck must be one the player owns.
    ContractId Sign(TruckId truck, int pick = 0) {
        std::vector<ContractId> pool;
        for (const auto& c : data.balances.levelDependBalances[0].contractsBalances.contractBalances) {
            if (c.Id != ContractId::Default) pool.push_back(c.Id);
        }
        const ContractId id = pool.at(static_cast<std::size_t>(pick));
        contracts.StartContract(L1, truck, contracts.CreateContractViewInfo(L1, id, false));
        return id;
    }
    // Needs the popup to be open, since the screen and the card are looked up on each call and the
    // result is dereferenced.
    Node& Card(TruckId truck) { return *Named(Screen(ScreenName::ContractsPopup), ToString(truck)); }
    // IsActive rather than IsActiveSelf, so a part inside a hidden block is not shown either. A
    // part that the card lacks also counts as not shown.
    bool Shown(TruckId truck, std::string_view part) {
        Node* node = Named(Card(truck), part);
        return node && node->IsActive();
    }
    std::string Text(TruckId truck, std::string_view part) {
        return Named(Card(truck), part)->Get<TextWidget>()->Text();
    }
    float Bar(TruckId truck) { return Named(Card(truck), "progressSlider")->Get<Slider>()->Value(); }
    const ContractViewInfo& Contract(TruckId truck) { return contracts.GetActiveTruckContract(L1, truck).Value(); }
    BigAmount Capacity(TruckId truck) { return data.trucks.GetObjectDataProxy(L1, truck).Capacity().Value(); }
    /// The first shown node of that name, depth first.
    static Node* ShownNamed(Node& parent, std::string_view name) {
        // A hidden child is skipped along with everything below it. Where several blocks of a card
        // hold a node of the same name, this finds the one the player can see.
        for (const auto& child : parent.Children()) {
            if (!child->IsActive()) continue;
            if (child->Name() == name) return child.get();
            if (Node* found = ShownNamed(*child, name)) return found;
        }
        return nullptr;
    }
    void TapOnCard(TruckId truck, std::string_view button) {
        Node* found = ShownNamed(Card(truck), button);
        // An ASSERT leaves only this helper and not the test that called it, so the test's later
        // checks still run and may fail as well.
        ASSERT_TRUE(found) << "no " << button << " shown on " << ToString(truck);
        Wait(0.05);  // laid out since the last change
        Tap(found->Get<Widget>()->ScreenRect().Center());
        // Gives the tap time to take effect, and keeps two taps on the same button at least a
        // quarter of a second apart.
        Wait(0.25);
    }
};

}  // namespace

TEST(ContractsPopup, EachTruckShowsItsContractState) {
    ContractsUi ui;
    // The three trucks cover three cases: the first is signed, the second is owned without a
    // contract, and the third is not bought.
    ui.data.trucks.Purchase(L1, TruckId::Truck2);
    ui.Sign(TruckId::Truck1);
    ui.Show(ScreenName::ContractsPopup);
    Shots::Save(ui.engine, "contracts_popup");
    ExpectTextsFit(ui.Screen(ScreenName::ContractsPopup));
    EXPECT_EQ(ui.analytics.Names().back(), "contracts_opened");

    // Running: countdown, bar, speed-up, and the boosted capacity.
    EXPECT_TRUE(ui.Shown(TruckId::Truck1, "activeContractActions"));
    EXPECT_FALSE(ui.Shown(TruckId::Truck1, "finishedContractActions"));
    // A running contract multiplies the capacity shown. The second truck, without one, shows its
    // plain capacity below.
    EXPECT_EQ(ui.Text(TruckId::Truck1, "truckBalance"),
              (ui.Capacity(TruckId::Truck1) * ui.Contract(TruckId::Truck1).ValueMultiplier()).ToText() + " <sprite=0>");
    EXPECT_FALSE(ui.logosAsked.empty());
    // Regular: no badge, only a way to a new contract, and the plain capacity.
    EXPECT_TRUE(ui.Shown(TruckId::Truck2, "defaultContractActions"));
    EXPECT_FALSE(ui.Shown(TruckId::Truck2, "gradeBadge"));
    EXPECT_EQ(ui.Text(TruckId::Truck2, "label"), "No contract");
    EXPECT_EQ(ui.Text(TruckId::Truck2, "truckBalance"), ui.Capacity(TruckId::Truck2).ToText() + " <sprite=0>");
    // Not bought: only the way to the trucks.
    EXPECT_TRUE(ui.Shown(TruckId::Truck3, "closedTruckContent"));
    EXPECT_FALSE(ui.Shown(TruckId::Truck3, "openedTruckContent"));
    EXPECT_FALSE(ui.Shown(TruckId::Truck3, "truckBalance"));

    ui.TapOnCard(TruckId::Truck3, "openTruckButton");
    ASSERT_FALSE(ui.data.focusRequests.empty());
    EXPECT_EQ(ui.data.focusRequests.back(), FocusRequest{RoomId::TruckParking});
}

TEST(ContractsPopup, TheCountdownRunsOutIntoExpired) {
    ContractsUi ui;
    ui.Sign(TruckId::Truck1);
    const int duration = ui.Contract(TruckId::Truck1).GetDuration();
    // Moves the clock before the popup opens, leaving 90 seconds, which the label shows as
    // 00:01:30.
    ui.engine.MoveWallClock(duration - 90);
    ui.Show(ScreenName::ContractsPopup);
    EXPECT_EQ(ui.Text(TruckId::Truck1, "label"), "<sprite=3> 00:01:30");
    // The bar shows the share of time used up, not what is left. With a duration of 3600 s it
    // would stand at 3510 / 3600 = 0.975.
    EXPECT_NEAR(ui.Bar(TruckId::Truck1), (duration - 90.0) / duration, 0.01);
    // One second more than the 90 that were left, so the contract is over. The wait that follows
    // gives the open card time to notice.
    ui.engine.MoveWallClock(91);
    ui.Wait(1.1);
    EXPECT_EQ(ui.Text(TruckId::Truck1, "label"), "Expired");
    EXPECT_TRUE(ui.Shown(TruckId::Truck1, "finishedContractActions"));
    EXPECT_FALSE(ui.Shown(TruckId::Truck1, "activeContractActions"));
    // An expired contract no longer multiplies the truck's capacity.
    EXPECT_EQ(ui.Text(TruckId::Truck1, "truckBalance"), ui.Capacity(TruckId::Truck1).ToText() + " <sprite=0>");
    Shots::Save(ui.engine, "contracts_popup_expired");
    EXPECT_EQ(ContractCardView::ToHoursText(5400), "<sprite=3> 01:30:00");
    EXPECT_EQ(ContractCardView::ToHoursText(0), "<sprite=3> 00:00:00");
}

TEST(ContractsPopup, ASpeedUpPaysBarsForTheRestOfTheIncomeAtOnce) {
    struct Case {
        double barPrice;  // dollars a bar is worth
        int expectedBars;
        bool creditsAllIncome;  // else 20 bars' worth
    };
    // The two cases are the two ends of the price. At 1e12 dollars a bar, the income is worth less
    // than one bar, yet one is charged and the whole income credited. At 1 dollar a bar, the
    // income would need more than 20 bars, so the price stops at 20 and only 20 x 1 = 20 dollars
    // are credited.
    for (const Case& c : {Case{1e12, 1, true}, Case{1, 20, false}}) {
        ContractsUi ui;
        ui.data.wallet.GoldBarPrice = BigAmount(c.barPrice);
        const ContractId id = ui.Sign(TruckId::Truck1);
        // Replace sets the balance to exactly 25 bars, enough for the highest price of 20 with 5
        // left over.
        ui.data.wallet.Add(CurrencyType::Gold, BigAmount(25), EarnSource::Ignore, WalletIncomeProcessType::Replace);
        ui.Show(ScreenName::ContractsPopup);
        // Asks the presenter for its figures first, so that the button's text and the wallet can
        // be compared with them after the tap.
        auto* presenter = ui.Screen(ScreenName::ContractsPopup).Get<ContractsPopupPresenter>();
        const auto speedUp = presenter->CalculateSpeedUp(ui.Contract(TruckId::Truck1), ui.Capacity(TruckId::Truck1));
        EXPECT_EQ(speedUp.gold, BigAmount(c.expectedBars));
        // Worked out independently of the presenter: capacity times the contract's multiplier,
        // times the minutes left, times a modifier for the player's level.
        const BigAmount income = ui.Capacity(TruckId::Truck1) * ui.Contract(TruckId::Truck1).ValueMultiplier() *
                                 ui.Contract(TruckId::Truck1).GetRemainMinutes() *
                                 ui.data.balances.GetSpeedUpRatingModifier(ui.data.playerLevel.PlayerLevel());
        if (!c.creditsAllIncome) {
            // Makes sure the income really exceeds 20 bars' worth; otherwise this case would not
            // reach the limit it is meant to test.
            ASSERT_GT(income, BigAmount(20 * c.barPrice));
        }
        EXPECT_EQ(speedUp.dollars, c.creditsAllIncome ? income : BigAmount(20 * c.barPrice));
        EXPECT_NE(PanelFixture::Named(ui.Card(TruckId::Truck1), "speedUpContractButton")
                      ->Find("label")
                      ->Get<TextWidget>()
                      ->Text()
                      .find(speedUp.gold.ToText()),
                  std::string::npos);

        const BigAmount dollarsBefore = ui.data.Dollars();
        ui.TapOnCard(TruckId::Truck1, "speedUpContractButton");
        ui.Wait(3);  // the coins land
        EXPECT_EQ(ui.data.Gold(), BigAmount(25) - speedUp.gold);
        // The tolerance is a thousandth of the amount, because the sums of the two cases differ
        // widely in size.
        EXPECT_NEAR((ui.data.Dollars() - dollarsBefore).ToDouble(), speedUp.dollars.ToDouble(),
                    speedUp.dollars.ToDouble() * 1e-3);
        EXPECT_TRUE(ui.Contract(TruckId::Truck1).IsFinished());
        EXPECT_TRUE(ui.contracts.CheckIsContractSigned(L1, id));  // still on the truck, as finished
        EXPECT_EQ(ui.Text(TruckId::Truck1, "label"), "Expired");
        ASSERT_FALSE(ui.data.performed.empty());
        EXPECT_EQ(ui.data.performed.back().GameActionType, TaskAction::SpeedUpContract);
    }
}

TEST(ContractsPopup, TooLittleGoldBuysNothing) {
    ContractsUi ui;
    ui.Sign(TruckId::Truck1);
    // Sets the gold to exactly 0, whatever the shared data started with.
    ui.data.wallet.Add(CurrencyType::Gold, BigAmount(0), EarnSource::Ignore, WalletIncomeProcessType::Replace);
    ui.Show(ScreenName::ContractsPopup);
    ui.TapOnCard(TruckId::Truck1, "speedUpContractButton");
    EXPECT_FALSE(ui.Contract(TruckId::Truck1).IsFinished());
    // Other actions may have been reported along the way, so the check only rules out a speed-up
    // as the last one.
    EXPECT_TRUE(ui.data.performed.empty() || ui.data.performed.back().GameActionType != TaskAction::SpeedUpContract);
}

TEST(ContractsPopup, AnAdRenewsAFinishedContractForItsFullLength) {
    ContractsUi ui;
    const ContractId id = ui.Sign(TruckId::Truck1);
    // Five seconds past the end, so that the popup opens with the renewal button on the card.
    ui.engine.MoveWallClock(ui.Contract(TruckId::Truck1).GetDuration() + 5);
    ui.Show(ScreenName::ContractsPopup);
    ui.data.ads.ready = false;
    ui.TapOnCard(TruckId::Truck1, "resignContractButton");
    EXPECT_TRUE(ui.Contract(TruckId::Truck1).IsFinished());  // no ad, no renewal

    ui.data.ads.ready = true;
    ui.TapOnCard(TruckId::Truck1, "resignContractButton");
    const ContractViewInfo& renewed = ui.Contract(TruckId::Truck1);
    EXPECT_EQ(renewed.GetContractId(), id);
    // The time left starts again from the full duration, and the five seconds of overrun are not
    // taken off. One second of slack covers the clock running on during the tap.
    EXPECT_NEAR(renewed.GetRemainSeconds(), renewed.GetDuration(), 1);
    EXPECT_TRUE(ui.Shown(TruckId::Truck1, "activeContractActions"));
    EXPECT_EQ(ui.data.ads.shown.back(), AdsPlacement::renew_contract);
    EXPECT_EQ(ui.data.performed.back().GameActionType, TaskAction::Use);
}

TEST(ContractsPopup, ANewContractLeadsToTheOffersAndBack) {
    ContractsUi ui;
    ui.Show(ScreenName::ContractsPopup);
    // The first truck is owned but unsigned here, so its card offers a new contract.
    ui.TapOnCard(TruckId::Truck1, "addContractButton");
    ui.Wait(0.6);
    EXPECT_FALSE(ui.IsOpen(ScreenName::ContractsPopup));
    const auto stack = ui.Navigation().NavigationStack();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), ScreenName::NewContractsPopup);
    EXPECT_TRUE(ui.data.cameras.CallPreviousFocus());  // the contracts room, whose popup opens again
    EXPECT_EQ(ui.data.focusRequests.back(), FocusRequest{RoomId::Contracts});
}

TEST(ContractsPopup, FitsEveryScreenWithTheLargestAmounts) {
    // A tall phone, a shorter one and a 3:4 tablet; the popup is built anew for each size.
    for (glm::ivec2 size : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        ContractsUi ui(size);
        ui.data.trucks.Purchase(L1, TruckId::Truck2);
        ui.data.trucks.Purchase(L1, TruckId::Truck3);
        // Raises the first truck's capacity 499 levels, which makes the amounts on its card long.
        for (int i = 0; i < 499; ++i) ui.data.trucks.GetObjectDataProxy(L1, TruckId::Truck1).UpgradeLevel(1);
        ui.Sign(TruckId::Truck1, 19);
        ui.Sign(TruckId::Truck2, 1);
        // Puts the second truck's contract past its end, so that its card is laid out in the
        // expired state.
        ui.engine.MoveWallClock(ui.Contract(TruckId::Truck2).GetDuration() + 1);
        // A very cheap bar pushes up the number of bars a speed-up asks for.
        ui.data.wallet.GoldBarPrice = BigAmount(1e-3);
        ui.Show(ScreenName::ContractsPopup);
        Shots::Save(ui.engine, "contracts_popup_largest");
        ExpectTextsFit(ui.Screen(ScreenName::ContractsPopup));
        auto& panel = *PanelFixture::Named(ui.Screen(ScreenName::ContractsPopup), "panel")->Get<Widget>();
        const auto rect = panel.ScreenRect();
        // Only the top and bottom are compared with the screen, since the height is what the
        // shorter sizes put to the test.
        EXPECT_GE(rect.min.y, 0) << size.x << "x" << size.y;
        EXPECT_LE(rect.max.y, size.y) << size.x << "x" << size.y;
    }
}
