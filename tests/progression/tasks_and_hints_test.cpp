/*
 * Checks how actions in the game feed the tasks, where a task's hint leads the player, and when
 * the rating popup is asked for. The shared fixture runs the tasks controller and the hints over
 * the real data proxies, and records focus requests, screen commands and hands instead of showing
 * them. A test opens a group of tasks, performs actions or asks for a hint by the task's slot,
 * then reads those records. The rating tests build their managers on the same world, one after
 * another, to stand for separate sessions.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "progression/events/events_controller.h"
#include "progression/hints/hints_manager.h"
#include "progression/rate_us/rate_us_manager.h"
#include "progression/tasks/tasks_controller.h"
#include "progression_fixture.h"

namespace {

// There is a point at the door but no visitor is made for it, so an event task finds nobody
// waiting.
struct NoVisitors : IEventVisitors {
    int PointsCount() const override { return 1; }
    std::unique_ptr<IEventVisitor> Create(EventVisitorRequest) override { return nullptr; }
};

struct TasksFixture : ProgressionWorld {
    TasksController controller{actions, levels, tasks, wallet};
    NoVisitors visitors;
    // The controller's name hides the base's proxy of the same name, hence the qualified name for
    // the proxy. The hints below take the plain name and so get the controller.
    EventsController events{{ProgressionWorld::events, false, effects, visitors, tutorials, sprites, cameras, income,
                             wallet, screens, screens.showing, actions, levels, reputation}};
    FakeHands hands;
    HintsManager hints{{tasks, cameras, events, screens, city, hands, levels, Objects()}};
    std::vector<FocusRequest> focus;
    // Declared after the list it fills, so it is destroyed first and cannot write into a list that
    // is gone.
    Subscription focusWatch = cameras.RequestFocus().Subscribe([this](const FocusRequest& r) { focus.push_back(r); });

    // The events controller is built but not started here; the hints only need it to ask about
    // visitors.
    TasksFixture() {
        controller.Activate();
        hints.Initialize();
    }
    // The reverse of the order they were started in.
    ~TasksFixture() {
        hints.Dispose();
        controller.Dispose();
    }
    // The number counts from the group that is open now, so it names a group correctly just once
    // in a fresh world: 0 reloads the first group, 2 moves on twice and loads the third.
    void OpenGroup(int group) {
        for (int i = 0; i < group; ++i) tasks.OpenNextGroup(GameLevelId::Level1);
        tasks.LoadLevelTasks(GameLevelId::Level1, actions);
    }
};

}  // namespace

TEST(TasksController, CountsIncomeAndSpendingAsActionsOfTheLoadedLocation) {
    TasksFixture world;
    std::vector<GameActionData> seen;
    Subscription watch =
        world.actions.ActionsPerformed().Subscribe([&](const GameActionData& a) { seen.push_back(a); });
    world.wallet.Add(CurrencyType::Dollars, 700, EarnSource::income, WalletIncomeProcessType::Instant);
    world.wallet.TryConsume(CurrencyType::Dollars, 500);
    // Stops the test before the list is indexed, and shows that one income and one payment report
    // one action each.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].GameActionType, TaskAction::Earn);
    EXPECT_EQ(std::get<EarnSource>(seen[0].Extra), EarnSource::income);
    EXPECT_EQ(seen[1].GameActionType, TaskAction::Spend);
    EXPECT_EQ(std::get<CurrencyType>(seen[1].Extra), CurrencyType::Dollars);
    // The 500 paid, not the 200 by which the wallet grew.
    EXPECT_EQ(world.actions.GetSpendCash(GameLevelId::Level1), BigAmount(500));
}

TEST(TasksController, CountsEachActionForTheTasksItConcernsUntilTheyAreFinished) {
    TasksFixture world;
    // The first group: five conveyor levels, five deliveries, three loader levels.
    const ActiveTask& conveyor = world.tasks.GetActiveTaskByIndex(0);
    const ActiveTask& deliveries = world.tasks.GetActiveTaskByIndex(1);
    ASSERT_EQ(deliveries.GetTaskAction(), TaskAction::CompleteDelivery);
    auto deliver = [&] {
        world.actions.PerformActions(GameLevelId::Level1,
                                     {{.GameActionType = TaskAction::CompleteDelivery, .LargeAmount = 1}});
    };
    for (int i = 0; i < 4; ++i) deliver();
    EXPECT_EQ(deliveries.GetCollected(), BigAmount(4));
    EXPECT_FALSE(deliveries.IsFinished());
    deliver();
    EXPECT_TRUE(deliveries.IsFinished());
    deliver();  // a finished task takes no more
    // The sixth delivery was not added: progress stays at the five the task asks for.
    EXPECT_EQ(deliveries.GetCollected(), BigAmount(5));

    // Five loader levels in one action. They leave the conveyor task alone but cover the three
    // levels of the loader task, which is checked at the end.
    world.actions.PerformActions(
        GameLevelId::Level1, {{.GameActionType = TaskAction::Upgrade, .LargeAmount = 5, .Extra = LoaderId::Loader1}});
    EXPECT_FALSE(conveyor.IsFinished());
    world.actions.PerformActions(
        GameLevelId::Level1,
        {{.GameActionType = TaskAction::Upgrade, .LargeAmount = 5, .Extra = ConveyorId::Conveyor1}});
    EXPECT_TRUE(conveyor.IsFinished());
    EXPECT_TRUE(world.tasks.GetActiveTaskByIndex(2).IsFinished());
}

TEST(Hints, AHireTaskOpensTheManagerPopupOnlyForABoughtObjectWithoutOne) {
    TasksFixture world;
    world.OpenGroup(2);  // its first task hires the first conveyor's manager
    ASSERT_EQ(world.tasks.GetActiveTaskByIndex(0).GetTaskAction(), TaskAction::HireManager);

    // Not bought yet: its room, to buy it first.
    world.hints.GoToTaskTarget(0);
    // Shown lists only the screens asked to open, so commands that close popups do not count here.
    EXPECT_TRUE(world.screens.Shown().empty());
    ASSERT_EQ(world.focus.size(), 1u);
    EXPECT_EQ(std::get<RoomId>(world.focus.back()), RoomId::Conveyor);

    world.conveyors.Purchase(GameLevelId::Level1, ConveyorId::Conveyor1);
    world.hints.GoToTaskTarget(0);
    ASSERT_EQ(world.screens.Shown(), std::vector{ScreenName::ManagerPopup});
    // The cast throws unless the data holds exactly an ObjectId; a bare ConveyorId would fail, so
    // this also fixes the type the popup is handed.
    EXPECT_EQ(std::any_cast<ObjectId>(world.screens.requests.back().ExtraData()), ObjectId(ConveyorId::Conveyor1));

    world.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1).PurchaseManager();
    world.hints.GoToTaskTarget(0);
    EXPECT_EQ(world.screens.Shown().size(), 1u);  // nothing left to hire for
}

/// The factory's points for the hints' hands: every room, the first conveyor and the first truck.
struct HintsFixture : TasksFixture {
    // Held through pointers because the city is given each target by reference: growing a vector
    // of plain targets would move them and leave it with dead addresses.
    std::vector<std::unique_ptr<FakeFocusTarget>> targets;
    // The node behind each registered object, to be compared by address with the point the last
    // hand was put over.
    std::map<ObjectId, const Node*> points;

    HintsFixture() {
        std::vector<ObjectId> objects{ConveyorId::Conveyor1, TruckId::Truck1};
        for (auto room : EnumValues<RoomId>()) objects.emplace_back(room);
        for (const ObjectId& id : objects) {
            Node& node = engine.Root().AddChild("target");
            targets.push_back(std::make_unique<FakeFocusTarget>(node));
            city.RegisterFocusObject({.Id = id}, *targets.back());
            points[id] = &node;
        }
    }
    // Looks at the latest request alone. If that one was for something other than a room, the
    // answer is empty, even when a room was focused earlier.
    std::optional<RoomId> LastRoomFocus() const {
        if (focus.empty()) return std::nullopt;
        const auto* room = std::get_if<RoomId>(&focus.back());
        return room ? std::optional(*room) : std::nullopt;
    }
};

TEST(Hints, EachKindOfTaskGoesToTheRoomThatServesItWithAHandOverItsObject) {
    struct Case {
        // The group is the number of steps from the first group, the slot is the task's place in
        // it.
        int group, slot;
        TaskAction action;
        RoomId room;  // focused and opened
        // The object itself where the task names one, such as Conveyor1 or Truck1; otherwise the
        // room stands for itself.
        ObjectId handOver;
    };
    const std::vector<Case> cases{
        {0, 0, TaskAction::Upgrade, RoomId::Conveyor, ConveyorId::Conveyor1},
        {0, 1, TaskAction::CompleteDelivery, RoomId::TruckParking, RoomId::TruckParking},
        {1, 0, TaskAction::Upgrade, RoomId::TruckParking, TruckId::Truck1},
        {1, 1, TaskAction::Earn, RoomId::BankInstant, RoomId::BankInstant},
        {3, 1, TaskAction::Use, RoomId::BankInstant, RoomId::BankInstant},
        {3, 2, TaskAction::Spend, RoomId::Conveyor, RoomId::Conveyor},
        {4, 1, TaskAction::SignContract, RoomId::Contracts, RoomId::Contracts},
        {4, 2, TaskAction::ReachMilestone, RoomId::Conveyor, ConveyorId::Conveyor1},
        {5, 2, TaskAction::WatchRewardedInTotal, RoomId::BankInstant, RoomId::BankInstant},
        {7, 0, TaskAction::SpeedUpContract, RoomId::Contracts, RoomId::Contracts},
        {7, 2, TaskAction::Use, RoomId::BankBoost, RoomId::BankBoost},
        {11, 0, TaskAction::Use, RoomId::Contracts, RoomId::Contracts},
    };
    for (const Case& c : cases) {
        // A new world for each case, since OpenGroup counts from the current group and the hand
        // counters must start at zero.
        HintsFixture world;
        world.OpenGroup(c.group);
        // Ties the table to the shipped tasks: when a group is rearranged, the test stops here
        // instead of blaming the hint.
        ASSERT_EQ(world.tasks.GetActiveTaskByIndex(c.slot).GetTaskAction(), c.action) << c.group;
        world.hints.GoToTaskTarget(c.slot);
        ASSERT_FALSE(world.screens.requests.empty()) << c.group;
        // The popups have to be closed first, or they would cover the room and the hand.
        EXPECT_TRUE(world.screens.requests.front().IsCloseNonRootScreens()) << c.group;
        EXPECT_TRUE(world.screens.Shown().empty()) << c.group;
        EXPECT_EQ(world.LastRoomFocus(), c.room) << c.group << " " << c.slot;
        EXPECT_EQ(world.hands.alive, 1) << c.group;
        // Every object in the table is registered by the fixture. A new row with another object
        // would read a null point here and could not match a hand.
        EXPECT_EQ(world.hands.over, world.points[c.handOver]) << c.group << " " << c.slot;
    }
}

TEST(Hints, TheHandGoesAfterFiveSecondsOrWithTheNextHintOrTheScene) {
    HintsFixture world;
    world.hints.GoToTaskTarget(0);
    ASSERT_EQ(world.hands.alive, 1);
    // Stops 0.1 seconds short of the first hand's end, so that its timer is about to run out when
    // the second hint comes.
    world.Wait(HintsManager::HandSeconds - 0.1);
    world.hints.GoToTaskTarget(0);  // again: the new hand takes the first one's place, with its own five seconds
    EXPECT_EQ(world.hands.spawned, 2);
    EXPECT_EQ(world.hands.alive, 1);
    world.Wait(HintsManager::HandSeconds - 0.1);
    // 9.8 seconds after the first hint but 4.9 after the second: the first hand's timer must not
    // take the second hand away.
    EXPECT_EQ(world.hands.alive, 1);
    // Now 5.1 seconds after the second hint.
    world.Wait(0.2);
    EXPECT_EQ(world.hands.alive, 0);

    world.hints.GoToTaskTarget(0);
    // The fixture disposes the hints again at the end, so a second call has to do no harm.
    world.hints.Dispose();
    EXPECT_EQ(world.hands.alive, 0);
    // Waits past the third hand's time to show that nothing left running brings up another hand
    // after the end.
    world.Wait(HintsManager::HandSeconds + 1);
    EXPECT_EQ(world.hands.spawned, 3);
}

TEST(Hints, AnEventTaskWithNobodyAtTheDoorLeavesThePopupsOpen) {
    HintsFixture world;
    world.OpenGroup(6);
    ASSERT_EQ(world.tasks.GetActiveTaskByIndex(0).GetTaskAction(), TaskAction::CompleteEvent);
    world.hints.GoToTaskTarget(0);  // nobody waits: nothing, and the tasks popup stays
    // Even the command to close the popups, which opens the other hints, is held back.
    EXPECT_TRUE(world.screens.requests.empty());
    EXPECT_EQ(world.hands.spawned, 0);
}

TEST(RateUs, AsksOnceTheFirstConveyorPassesFiftyAndFiftyMoreSinceTheLastTime) {
    TasksFixture world;
    auto upgrade = [&](GameLevelId level, int levels) {
        world.actions.PerformActions(
            level, {{.GameActionType = TaskAction::Upgrade, .LargeAmount = levels, .Extra = ConveyorId::Conveyor1}});
    };
    upgrade(GameLevelId::Level2, 80);  // another location's count does not matter
    RateUsManager rateUs(world.screens, world.actions, world.levels);
    rateUs.Activate();
    // Exactly 50 is not enough; the next level, the 51st, brings the popup.
    upgrade(GameLevelId::Level1, 50);
    EXPECT_TRUE(world.screens.Shown().empty());
    upgrade(GameLevelId::Level1, 1);
    ASSERT_EQ(world.screens.Shown(), std::vector{ScreenName::RateUsPopup});
    EXPECT_TRUE(world.screens.requests.back().IsDelayed());
    // The count is now 151, a hundred past the last time, so only the manager having asked already
    // holds it back.
    upgrade(GameLevelId::Level1, 100);
    EXPECT_EQ(world.screens.Shown().size(), 1u);  // not again before the next activation

    // A new manager on the same world stands for the next session. It can know of the last popup
    // only through what the shared proxies keep.
    RateUsManager next(world.screens, world.actions, world.levels);
    next.Activate();
    upgrade(GameLevelId::Level1, 1);
    EXPECT_EQ(world.screens.Shown().size(), 2u);  // 101 more since the last time

    {
        // The block ends this manager before the 500 levels below, because unlike the two above it
        // has not asked yet.
        RateUsManager third(world.screens, world.actions, world.levels);
        third.Activate();
        // From 152 to 201 is 49 levels since the last popup, short of the required margin.
        upgrade(GameLevelId::Level1, 49);
        EXPECT_EQ(world.screens.Shown().size(), 2u);
    }

    world.actions.CompleteAction(GameActionId::PositiveRateUsAnswered);
    RateUsManager answered(world.screens, world.actions, world.levels);
    answered.Activate();
    // Far past the margin, so the positive answer is what keeps the popup away.
    upgrade(GameLevelId::Level1, 500);
    EXPECT_EQ(world.screens.Shown().size(), 2u);
}
