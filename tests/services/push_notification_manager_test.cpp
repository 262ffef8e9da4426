/*
 * Checks which local notifications the manager schedules, with what texts and at what time. A
 * fixture fills a small game state, hands it to the data proxies and builds the manager on them
 * with a port that records what it is given. The tests change the proxies, trigger scheduling
 * directly or through a loss of focus, then look notifications up by the emoji that starts their
 * title. Delivery times are compared with the engine's wall clock.
 */
#include <gtest/gtest.h>

#include "data/data_fixture.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "services/notifications/push_notification_manager.h"

namespace {

// Keeps everything in call order and removes nothing, so a reminder scheduled twice is counted
// twice.
struct RecordedNotifications final : Notifications {
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    void Initialize(const NotificationChannel& channel) override { channels.push_back(channel); }
    bool Schedule(const Notification& notification) override {
        scheduled.push_back(notification);
        return true;
    }
    // Gives the first match, or null when there is none. The pointer leads into the vector, so it
    // must not be used after another Schedule, which may move the elements.
    const Notification* Titled(std::string_view start) const {
        for (const auto& n : scheduled)
            if (n.title.starts_with(start)) return &n;
        return nullptr;
    }
    int Count(std::string_view start) const {
        int count = 0;
        for (const auto& n : scheduled) count += n.title.starts_with(start);
        return count;
    }
};

struct Fixture {
    LoggingEngine log;
    GameBalances balances = SmallBalances();
    SpritesAssets sprites;
    GameStateModel state;
    EventsDataProxy events{balances, sprites, false};
    WalletDataProxy wallet{balances};
    ContractsDataProxy contracts{balances};
    IncomeDataProxy income{balances};
    LevelsDataProxy levels;
    RecordedNotifications port;
    PushNotificationManager manager{port, events, wallet, contracts, income, levels};

    explicit Fixture(GameLevelId lastUnlocked = GameLevelId::Level1) {
        // The three levels are left 3600, 1200 and 700 short of the offline limit. Despite the
        // field's name these differences are used as seconds: they come back unchanged as delivery
        // delays.
        state.lastUnlockedGameLevel = lastUnlocked;
        state.passiveIncome[GameLevelId::Level1].minutesFromLastVisit = balances.MaxOfflineTime() - 3600;
        state.passiveIncome[GameLevelId::Level2].minutesFromLastVisit = balances.MaxOfflineTime() - 1200;
        state.passiveIncome[GameLevelId::Level3].minutesFromLastVisit = balances.MaxOfflineTime() - 700;
        // The state is filled before the proxies receive it, and they all work on the same one.
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&events, &wallet, &contracts, &income, &levels})
            proxy->SetGameState(state);
        wallet.GoldBarPrice = 100;
    }
    std::int32_t Now() const { return static_cast<std::int32_t>(log.engine.WallClock()); }
};

}  // namespace

TEST(PushNotifications, EachLossOfFocusSchedulesTheStandingReminders) {
    Fixture f;
    f.manager.Initialize();
    ASSERT_EQ(f.port.channels.size(), 1u);
    EXPECT_EQ(f.port.channels[0].id, "tallow_1");
    // Gaining focus schedules nothing; the reminders belong to leaving the game.
    f.manager.OnApplicationFocus(true);
    EXPECT_TRUE(f.port.scheduled.empty());

    f.manager.OnApplicationFocus(false);
    f.manager.OnApplicationFocus(false);
    // Two losses of focus leave two copies of each reminder, as the manager does not hold back the
    // second round.
    EXPECT_EQ(f.port.Count("\U0001F3ED Factory is idle!"), 2);
    EXPECT_EQ(f.port.Count("\U0001F64D Managers have no work."), 2);
    const auto* idle = f.port.Titled("\U0001F3ED");
    // The idle reminder comes after 900 s, a quarter of an hour; the one about managers after
    // 28800 s, eight hours.
    EXPECT_EQ(idle->deliverAt, f.Now() + 900);
    EXPECT_EQ(idle->body, "\U0001F6E0\uFE0F Renew the work!");
    EXPECT_EQ(idle->smallIcon, "small_icon");
    EXPECT_EQ(idle->largeIcon, "large_icon");
    EXPECT_EQ(f.port.Titled("\U0001F64D")->deliverAt, f.Now() + 28800);
    EXPECT_EQ(f.port.Titled("\U0001F64D")->body, "\U0001F4DD Renew factory work! ");
}

TEST(PushNotifications, OnlyRunningContractsAreAnnounced) {
    Fixture f;
    f.contracts.StartContract(GameLevelId::Level1, TruckId::Truck1,
                              f.contracts.CreateContractViewInfo(GameLevelId::Level1, ContractId::StarWing, false));
    f.contracts.StartContract(GameLevelId::Level2, TruckId::Truck2,
                              f.contracts.CreateContractViewInfo(GameLevelId::Level2, ContractId::BoeAir, false));
    // The second contract is finished before scheduling, so one of the two started contracts is
    // left to announce.
    f.contracts.FinishContract(GameLevelId::Level2, ContractId::BoeAir);
    f.manager.ScheduleNotifications();

    ASSERT_EQ(f.port.Count("\u231B"), 1);
    const auto* contract = f.port.Titled("\u231B");
    // The expected title is read from the first contract of the first level, so the fixture's data
    // must keep StarWing in that place.
    const auto& title = f.balances.levelDependBalances[0].contractsBalances.contractBalances[0].Title;
    EXPECT_EQ(contract->title, "\u231B  " + title + " ends.");
    EXPECT_EQ(contract->body, "\U0001F4DD Come back to renew it or sign new!");
    EXPECT_EQ(contract->deliverAt, f.Now() + 30 * 60);
}

TEST(PushNotifications, IncomeCapOfTheClosestUnlockedLocation) {
    struct Case {
        GameLevelId lastUnlocked;
        std::int32_t delay;
    };
    // With Level1 unlocked the delay is 3600. With Level2 it is the smaller of 3600 and 1200.
    // Level3 would give 700 but stays out in both cases.
    for (const Case& c : {Case{GameLevelId::Level1, 3600}, Case{GameLevelId::Level2, 1200}}) {
        Fixture f(c.lastUnlocked);
        f.manager.ScheduleNotifications();
        ASSERT_EQ(f.port.Count("\U0001F4B0"), 1);
        EXPECT_EQ(f.port.Titled("\U0001F4B0")->deliverAt, f.Now() + c.delay);  // the locked Level3 is nearer
    }
}

TEST(PushNotifications, TheTeaserOnlyReadsAnAwaitedRequest) {
    Fixture f;
    ASSERT_TRUE(f.events.TryCreateResponseEvent(100, EventId::Event1));
    f.manager.ScheduleNotifications();
    // An event is already awaited, so no teaser is scheduled, and scheduling must leave that event
    // in place.
    EXPECT_EQ(f.port.Count("\U0001F468"), 0);
    EXPECT_TRUE(f.events.HasAwaitedEvent());  // the visitor still comes

    // Turns the awaited event into a started one, the second state in which the teaser is held
    // back.
    f.events.StartResponseEventByModel(f.events.GetAwaitedEvent());
    f.manager.ScheduleNotifications();
    EXPECT_EQ(f.port.Count("\U0001F468"), 0);  // a request waits for its answer
}

TEST(PushNotifications, TheTeaserNamesTheComingEvent) {
    Fixture f;
    f.manager.ScheduleNotifications();
    ASSERT_EQ(f.port.Count("\U0001F468"), 1);
    const auto* teaser = f.port.Titled("\U0001F468");
    // With no event awaited or started, the teaser takes the title of the first event in the
    // balances and is due after 21600 s, six hours.
    EXPECT_EQ(teaser->title, "\U0001F468\u200D\U0001F3ED " + f.balances.eventsData.Events[0].Title + ".");
    EXPECT_EQ(teaser->body, "\U0001F4DD What's happened?");
    EXPECT_EQ(teaser->deliverAt, f.Now() + 21600);
}
