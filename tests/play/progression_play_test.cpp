#include <gtest/gtest.h>

#include "data/proxies/tasks_data_proxy.h"
#include "engine/ui/canvas.h"
#include "factory/city/event_character_view.h"
#include "factory/parking/truck.h"
#include "locations/common/location_data.h"
#include "support/game.h"
#include "ui/framework/navigation/ui_order_layer.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/active_event_popup/active_event_popup_presenter.h"
#include "ui/screens/event_popup/event_popup_presenter.h"
#include "ui/screens/hand_pointer/hand_pointer_view.h"

namespace {

using Screens = std::vector<ScreenName>;
constexpr auto L1 = GameLevelId::Level1;

/// A game at the Engine Shop after its tutorials, with its first line, loader and truck bought, played by touch.
struct ProgressionPlay : testing::Test {
    explicit ProgressionPlay(ProgramOptions options = {.now = Game::Start}) : game(std::move(options)) {
        game.PassTutorials();
        for (auto* object : std::initializer_list<GameFlowObjectDataProxy*>{
                 &Data().conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor1),
                 &Data().loaders.GetObjectDataProxy(L1, LoaderId::Loader1),
                 &Data().trucks.GetObjectDataProxy(L1, TruckId::Truck1)}) {
            object->Purchase();
        }
        game.WaitUntil([&] { return game.Project().Scenes().ActiveScene() == SceneNames::Level1Scene; });
        game.Wait(1);
    }
    LocationData& Data() { return game.Project().Location(); }
    void Give(CurrencyType currency, const BigAmount& amount) {
        Data().wallet.Add(currency, amount, EarnSource::Ignore, WalletIncomeProcessType::Instant);
    }
    bool CardCanBeClosed() {
        return std::ranges::any_of(game.Targets(), [](const auto& target) {
            return target.path.find("EventResultsPopup") != std::string::npos && target.path.ends_with("closeButton");
        });
    }
    bool IsOpen(ScreenName screen) {
        const Screens open = game.Screens();
        return std::ranges::find(open, screen) != open.end();
    }
    /// A visitor's card that has come up over the popups is closed first, as a player would.
    void TapAndWait(std::string_view path, double seconds = 1) {
        if (!path.starts_with("EventResultsPopup") && IsOpen(ScreenName::EventResultsPopup)) {
            game.Wait(0.6);  // it comes up
        }
        if (!path.starts_with("EventResultsPopup") && CardCanBeClosed()) {
            game.Tap("EventResultsPopup/closeButton");
            game.Wait(1);
        }
        game.Tap(path);
        game.Wait(seconds);
    }
    /// Watches the house ad to its end and closes it.
    void WatchAd() {
        game.Wait(5.5);
        TapAndWait("HouseAd/closeButton", 2);
    }
    /// The hands out of their pool that a hint put over the factory, under the popups.
    int HintHands() {
        int shown = 0;
        std::vector<HandPointerView*> hands;
        game.GetEngine().Root().GetAllInChildren(hands);
        for (HandPointerView* hand : hands) {
            if (!hand->IsInPool() && hand->GetNode().Get<Canvas>()->sortOrder < HintHandOrderBelow) ++shown;
        }
        return shown;
    }
    /// The hands out of their pool over the controls of the popups.
    int ButtonHands() {
        int shown = 0;
        std::vector<HandPointerView*> hands;
        game.GetEngine().Root().GetAllInChildren(hands);
        for (HandPointerView* hand : hands) {
            if (!hand->IsInPool() && hand->GetNode().Get<Canvas>()->sortOrder >= HintHandOrderBelow) ++shown;
        }
        return shown;
    }
    static constexpr int HintHandOrderBelow = static_cast<int>(UIOrderLayer::Others) * UILayerConfigurator::LayerShift;
    FactoryTrucksPresenter& Truck(TruckId id) {
        return *game.Scene().Find(fmt::format("{}/Vehicle", ToString(id)))->Get<FactoryTrucksPresenter>();
    }

    Game game;
};

TEST_F(ProgressionPlay, AGroupOfTasksIsFinishedByFollowingItsHintsAndClaimed) {
    Give(CurrencyType::Dollars, BigAmount(1, 6));
    TasksDataProxy& tasks = game.Project().Tasks();
    ASSERT_EQ(tasks.GetGroupIdForLevel(L1), 0);

    // Five levels of the first conveyor: its hint opens the conveyors' popup, a hand over the conveyor under it.
    TapAndWait("tasksButton");
    ASSERT_TRUE(IsOpen(ScreenName::TasksPopup));
    TapAndWait("TasksPopup/Task1/goButton", 1.5);
    EXPECT_FALSE(IsOpen(ScreenName::TasksPopup));
    ASSERT_TRUE(IsOpen(ScreenName::ConveyorPopup));
    EXPECT_EQ(HintHands(), 1);
    for (int i = 0; i < 5; ++i) TapAndWait("ConveyorPopup/Conveyor1/softButton", 0.3);
    game.Wait(3.5);
    EXPECT_EQ(HintHands(), 0) << "the hand goes after five seconds";
    EXPECT_TRUE(tasks.GetActiveTaskByIndex(0).IsFinished());
    TapAndWait("ConveyorPopup/closeButton");

    // Three levels of the first loader, from its hint.
    TapAndWait("tasksButton");
    TapAndWait("TasksPopup/Task3/goButton", 1.5);
    ASSERT_TRUE(IsOpen(ScreenName::LoaderPopup));
    for (int i = 0; i < 3; ++i) TapAndWait("LoaderPopup/Loader1/softButton", 0.3);
    EXPECT_TRUE(tasks.GetActiveTaskByIndex(2).IsFinished());
    TapAndWait("LoaderPopup/closeButton");

    // Five deliveries, which the card has no hint for.
    for (int i = 0; i < 5; ++i) {
        game.Project().GameActions().PerformActions(
            L1, {{.GameActionType = TaskAction::CompleteDelivery, .LargeAmount = 1}});
    }
    const BigAmount dollars = game.Dollars();
    TapAndWait("tasksButton");
    BigAmount rewards;
    for (int slot = 0; slot < 3; ++slot) rewards = rewards + tasks.GetActiveTaskByIndex(slot).GetReward().second;
    for (int slot = 0; slot < 3; ++slot) TapAndWait("TasksPopup/claimButton", 2.5);
    EXPECT_EQ(tasks.GetGroupIdForLevel(L1), 1) << "the next group opens";
    EXPECT_EQ(game.Dollars(), dollars + rewards);
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

/// With the marketing room bought too, so that the contracts room opens.
struct ContractsPlay : ProgressionPlay {
    ContractsPlay() {
        Data().rooms.GetData(L1, RoomId::Marketing).Purchase();
        game.Wait(0.5);
    }
    ContractViewInfo Contract() { return Data().contracts.GetActiveTruckContract(L1, TruckId::Truck1).Value(); }
    glm::vec4 TruckColour() { return Truck(TruckId::Truck1).ActiveTruck()->mainColor; }
    void OpenContracts() {
        if (CardCanBeClosed()) TapAndWait("EventResultsPopup/closeButton");
        game.TouchWorld("Contracts");
        game.Wait(1);
        ASSERT_TRUE(IsOpen(ScreenName::ContractsPopup));
    }
    /// One product made, carried and sold by touch; what it paid.
    BigAmount Deliver() {
        const BigAmount before = game.Dollars();
        auto& line = Data().conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor1);
        game.TouchWorld("Conveyor1/TapArea");
        game.WaitUntil([&] { return line.ProductsInStorage().Value() > BigAmount(); });
        game.TouchWorld("Loader1/Vehicle");
        game.WaitUntil([&] { return Truck(TruckId::Truck1).CollectedResources() > BigAmount(); });
        game.Wait(1);
        game.TouchWorld("Truck1/Vehicle/Milestone0");
        game.WaitUntil([&] { return game.Dollars() > before; });
        game.Wait(2);  // the coins land
        return game.Dollars() - before;
    }
};

TEST_F(ContractsPlay, AContractIsSignedSpedUpRenewedAndOutlastedWithTheTruckFollowing) {
    const BigAmount regular = Deliver();
    const glm::vec4 regularColour = TruckColour();

    // Chosen for a minute, it runs its whole length from the signing.
    OpenContracts();
    TapAndWait("ContractsPopup/Truck1/addContractButton");
    ASSERT_TRUE(IsOpen(ScreenName::NewContractsPopup));
    game.Wait(60);
    TapAndWait("NewContractsPopup/signContractButton", 1.5);
    EXPECT_FALSE(IsOpen(ScreenName::NewContractsPopup));
    EXPECT_TRUE(IsOpen(ScreenName::ContractsPopup)) << "back at the contracts";
    const ContractViewInfo signedContract = Contract();
    ASSERT_FALSE(signedContract.IsRegular());
    EXPECT_NEAR(signedContract.GetRemainSeconds(), signedContract.Balance->Duration(), 2);
    EXPECT_EQ(TruckColour(), signedContract.MainColor());
    EXPECT_FALSE(Data().contracts.HasAvailableContracts.Value());
    TapAndWait("ContractsPopup/closeButton");
    const BigAmount withContract = Deliver();
    EXPECT_NEAR(withContract.ToDouble(), regular.ToDouble() * signedContract.ValueMultiplier(), 1);

    // Sped up for gold, it pays the rest of its income at once and ends.
    Give(CurrencyType::Gold, BigAmount(100));
    OpenContracts();
    const BigAmount gold = Data().wallet.GoldBalance().Value();
    const BigAmount dollars = game.Dollars();
    TapAndWait("ContractsPopup/Truck1/speedUpContractButton", 2.5);
    EXPECT_LT(Data().wallet.GoldBalance().Value(), gold);
    EXPECT_GT(game.Dollars(), dollars);
    EXPECT_TRUE(Contract().IsFinished());
    EXPECT_TRUE(Data().contracts.HasAvailableContracts.Value());
    EXPECT_EQ(TruckColour(), regularColour);

    // Renewed for an ad, the same client again for its whole length.
    TapAndWait("ContractsPopup/Truck1/resignContractButton");
    WatchAd();
    EXPECT_EQ(Contract().GetContractId(), signedContract.GetContractId());
    EXPECT_NEAR(Contract().GetRemainSeconds(), signedContract.Balance->Duration(), 10);
    EXPECT_EQ(TruckColour(), signedContract.MainColor());
    TapAndWait("ContractsPopup/closeButton");

    // Outlasted while the player is away, the truck is free again and wears its own colours.
    game.Away(signedContract.Balance->Duration() + 5);
    game.Wait(1);
    EXPECT_TRUE(Contract().IsFinished());
    EXPECT_TRUE(Data().contracts.HasAvailableContracts.Value());
    EXPECT_EQ(TruckColour(), regularColour);
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

/// A test build, where the next visitor comes within half a minute and an ad adds ten seconds to a bonus.
struct EventsPlay : ProgressionPlay {
    EventsPlay() : ProgressionPlay({.testMode = true, .now = Game::Start}) {}
    EventsDataProxy& Events() { return game.Project().Events(); }
    int Reputation() { return Data().reputation.ReputationLevel().Value(); }
    /// Waits for the next visitor to stand at the door with his request; his event.
    EventId NextRequest() {
        game.WaitUntil([&] { return Visitor() != nullptr; }, 120);
        game.Wait(1);
        return Visitor() ? Visitor()->ConnectedEventId() : EventId::None;
    }
    EventCharacterView* Visitor() {
        std::vector<EventCharacterView*> visitors;
        game.Scene().GetAllInChildren(visitors);
        for (EventCharacterView* visitor : visitors) {
            if (visitor->GetNode().IsActive() && visitor->IsOnPosition() &&
                Events().GetRequestedEvent() == visitor->ConnectedEventId())
                return visitor;
        }
        return nullptr;
    }
    /// Opens the popup of `id` from its badge on the main screen: its request, or its running bonus.
    void OpenFromBadge(EventId id) {
        if (CardCanBeClosed()) TapAndWait("EventResultsPopup/closeButton");
        for (const auto& target : game.Targets()) {
            if (target.path.find("Badge") == std::string::npos) continue;
            game.Touch({target.rect.x + target.rect.width / 2, target.rect.y + target.rect.height / 2});
            game.Wait(1);
            auto* request = game.GetEngine().Root().GetInChildren<EventPopupPresenter>();
            auto* bonus = game.GetEngine().Root().GetInChildren<ActiveEventPopupPresenter>();
            if (IsOpen(ScreenName::EventPopup) && request->ShownEventId() == id) return;
            if (IsOpen(ScreenName::ActiveEventPopup) && bonus->ShownEventId() == id) return;
            game.Tap(IsOpen(ScreenName::EventPopup) ? "EventPopup/closeButton" : "ActiveEventPopup/closeButton");
            game.Wait(1);
        }
        ADD_FAILURE() << "no badge opens " << ToString(id);
    }
};

TEST_F(EventsPlay, EventsAreAnsweredByRefusingPayingAnAdAndSilenceAndTheirBonusesResolvedAndExtended) {
    Give(CurrencyType::Dollars, BigAmount(100'000));
    const int start = Reputation();

    // Refused: reputation falls, and an ad resolves the bad bonus at once.
    const EventId refused = NextRequest();
    ASSERT_NE(refused, EventId::None);
    ASSERT_TRUE(IsOpen(ScreenName::EventResultsPopup)) << "his card announces him";
    TapAndWait("EventResultsPopup/clickZone");
    ASSERT_TRUE(IsOpen(ScreenName::EventPopup));
    TapAndWait("EventPopup/negativeButton", 3);
    EXPECT_FALSE(IsOpen(ScreenName::EventPopup));
    EXPECT_EQ(Reputation(), std::max(start - 1, 1));
    ASSERT_TRUE(Events().IsEventActive(refused)) << "its bonus runs";
    OpenFromBadge(refused);
    TapAndWait("ActiveEventPopup/watchButton");
    WatchAd();
    EXPECT_FALSE(Events().IsEventActive(refused));
    EXPECT_FALSE(IsOpen(ScreenName::ActiveEventPopup));

    // Paid: reputation rises and the bonus runs; an ad adds to it.
    const EventId paid = NextRequest();
    ASSERT_NE(paid, EventId::None);
    const int beforePaying = Reputation();
    const BigAmount spent = game.Project().GameActions().GetSpendCash(L1);
    OpenFromBadge(paid);
    const BigAmount price = game.GetEngine().Root().GetInChildren<EventPopupPresenter>()->Price();
    EXPECT_GT(price, BigAmount());
    TapAndWait("EventPopup/positiveButton", 3);
    EXPECT_EQ(game.Project().GameActions().GetSpendCash(L1), spent + price);
    EXPECT_EQ(Reputation(), std::min(beforePaying + 1, 5));
    ASSERT_TRUE(Events().IsEventActive(paid));
    OpenFromBadge(paid);
    const int end = Events().GetActiveEventPopupViewInfo(paid)->EndTime;
    TapAndWait("ActiveEventPopup/watchButton");
    WatchAd();
    EXPECT_EQ(Events().GetActiveEventPopupViewInfo(paid)->EndTime, end + 10);
    TapAndWait("ActiveEventPopup/closeButton");

    // Bribed with an ad: as good as paying.
    const EventId bribed = NextRequest();
    ASSERT_NE(bribed, EventId::None);
    const int beforeBribe = Reputation();
    OpenFromBadge(bribed);
    TapAndWait("EventPopup/ignoreButton");
    WatchAd();
    game.Wait(2);
    EXPECT_EQ(Reputation(), std::min(beforeBribe + 1, 5));
    EXPECT_TRUE(Events().IsEventActive(bribed));

    // Left unanswered, the request runs out as a refusal and the visitor leaves.
    const EventId ignored = NextRequest();
    ASSERT_NE(ignored, EventId::None);
    const int beforeSilence = Reputation();
    game.Wait(121);
    EXPECT_EQ(Events().GetRequestedEvent(), EventId::None);
    EXPECT_EQ(Reputation(), std::max(beforeSilence - 1, 1));
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

TEST_F(ContractsPlay, EachKindOfTaskHintOpensWhatServesIt) {
    struct Case {
        int group;
        const char* card;
        ScreenName opens;
    };
    const std::vector<Case> cases{
        {1, "Task1", ScreenName::TruckPopup},           // upgrade a truck
        {1, "Task3", ScreenName::ConveyorPopup},        // buy a conveyor
        {2, "Task1", ScreenName::ManagerPopup},         // hire for a bought object without a manager
        {3, "Task1", ScreenName::PowerRoomPopup},       // upgrade a room
        {3, "Task2", ScreenName::InstantCashPopup},     // use the instant cash
        {4, "Task2", ScreenName::ContractsPopup},       // sign a contract
        {4, "Task3", ScreenName::ConveyorPopup},        // reach a milestone
        {5, "Task3", ScreenName::InstantCashPopup},     // watch an ad
        {6, "Task1", ScreenName::EventPopup},           // answer the visitor at the door
        {7, "Task1", ScreenName::ContractsPopup},       // speed up a contract
        {7, "Task3", ScreenName::TemporaryBoostPopup},  // use an income boost
        {11, "Task1", ScreenName::ContractsPopup},      // renew a contract
    };
    TasksDataProxy& tasks = game.Project().Tasks();
    for (const Case& c : cases) {
        while (tasks.GetGroupIdForLevel(L1) < c.group) tasks.OpenNextGroup(L1);
        tasks.LoadLevelTasks(L1, game.Project().GameActions());
        if (c.opens == ScreenName::EventPopup) {
            game.WaitUntil([&] { return game.Project().Events().GetRequestedEvent() != EventId::None; }, 120);
            game.Wait(1);
        }
        TapAndWait("tasksButton");
        ASSERT_TRUE(IsOpen(ScreenName::TasksPopup)) << c.group;
        TapAndWait(fmt::format("TasksPopup/{}/goButton", c.card), 1.5);
        EXPECT_EQ(game.Screens(), (Screens{ScreenName::MainScreen, c.opens})) << c.group << " " << c.card;
        while (game.Screens().size() > 1) {
            game.Tap(fmt::format("{}/closeButton", ToString(game.Screens().back())));
            game.Wait(1.5);
        }
    }
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

TEST_F(ProgressionPlay, TheArrowLeadsToAnAffordablePurchaseWhoseButtonTakesAHand) {
    Node* arrow = game.GetEngine().Root().Find("Interface/WorldToasts/passiveArrow");
    ASSERT_NE(arrow, nullptr);
    Give(CurrencyType::Dollars, BigAmount(100'000));
    game.WaitUntil([&] { return arrow->IsActive(); }, 5);
    ASSERT_TRUE(game.Logged("Show pointer on PowerRoom")) << "the cheapest purchase";
    auto& room = Data().rooms.GetData(L1, RoomId::PowerRoom);
    ASSERT_FALSE(room.IsPurchased());

    game.TouchWorld("PowerRoom");  // the room the arrow is over
    game.Wait(1);
    ASSERT_TRUE(IsOpen(ScreenName::PowerRoomPopup));
    EXPECT_FALSE(arrow->IsActive()) << "the hand takes over";
    EXPECT_EQ(ButtonHands(), 1);
    TapAndWait("PowerRoomPopup/softButton");
    EXPECT_TRUE(room.IsPurchased());
    TapAndWait("PowerRoomPopup/closeButton");
    EXPECT_EQ(ButtonHands(), 0);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_TRUE(game.UnexpectedErrors().empty());
}

}  // namespace
