/*
 * Drives an AdsManager by hand through a fake ad network and checks what it loads, rewards,
 * reports to analytics and counts as watched ads. The tests publish on the network's subjects
 * (loaded, displayed, clicked, hidden, rewardReceived), and the effects are read back from the
 * fake network, the recording sink, the collected log and a reward counter. The fixture publishes
 * the network's initialized signal after Initialize, because the first load depends on it. The
 * last test leaves the manager out: it puts the consent button on scene nodes and answers its
 * dialog through a stored callback.
 */
#include "services/ads/ads_manager.h"
#include "services/ads/consent_settings_button.h"

#include <gtest/gtest.h>

#include <map>

#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/state/game_save_system.h"
#include "engine/engine.h"
#include "engine/ports/analytics_sink.h"
#include "engine/time/time.h"
#include "support/shipped_data.h"

namespace {

/// A network that answers nothing by itself: the test reports for it.
class FakeNetwork final : public AdsNetwork {
public:
    // Copies the key into a string, so it can still be compared after the caller's view has gone.
    void Start(std::string_view key) override { startedWith = key; }
    void SetVerboseLogging(bool) override {}
    // Notes engine time instead of counting calls, so a test can measure the gap between a failure
    // and the next load. Other ad formats leave no trace here.
    void Load(AdFormat format, std::string_view) override {
        if (format == AdFormat::Rewarded) loadTimes.push_back(Time::Now());
    }
    bool IsReady(AdFormat, std::string_view) const override { return ready; }
    // Uses up the ad: a test has to set ready again before the next show. The displayed signal is
    // not sent from here, the test publishes it.
    void Show(AdFormat, std::string_view) override {
        ++shows;
        ready = false;
    }
    int ConsentRegion() const override { return region; }
    void ShowMediationDebugger() override {}
    // Holds the answer back until the test calls it, with nullopt for success or a text for a
    // failure. A second dialog replaces the first callback.
    void ShowConsentDialog(std::function<void(std::optional<std::string>)> done) override {
        consentDone = std::move(done);
    }

    std::string startedWith;
    std::vector<double> loadTimes;
    bool ready = false;
    int shows = 0;
    int region = 0;
    std::function<void(std::optional<std::string>)> consentDone;
};

// Flattens the parameters of each event into a map of texts. std::get throws on a parameter that
// is not a string, and a repeated name keeps its last value.
struct RecordingSink final : AnalyticsSink {
    void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) override {
        std::map<std::string, std::string> texts;
        for (const auto& parameter : parameters) texts[parameter.name] = std::get<std::string>(parameter.value);
        events.push_back({std::string(event), texts});
    }
    void SetUserProperties(std::span<const AnalyticsParameter>) override {}
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

// The fixed answer true is what the reports are expected to carry as connection "1".
struct OnlineProbe final : ConnectivityProbe {
    void Start() override {}
    std::optional<bool> LastAnswer() const override { return true; }
};

// Finds no save in either slot request, so the game state is built from the balances alone.
struct MemoryStore final : SaveFile {
    std::optional<std::string> Read(Slot) override { return std::nullopt; }
    bool Write(std::string_view) override { return true; }
    std::string SetAside(Slot) override { return {}; }
};

constexpr const char* Key = "SecretKeyOfTheBuild";

class AdsManagerTest : public testing::Test {
protected:
    // The sink is in place before the manager starts. The store and the save system end with this
    // constructor; what stays is the state, which is kept in a member before the proxies receive
    // it. Publishing initialized comes last and brings the first load.
    AdsManagerTest() {
        engine.SetAnalytics(&analytics);
        MemoryStore store;
        state = GameSaveSystem(ShippedBalances(), store, "/data/").RetrieveGameState();
        levels.SetGameState(state);
        actions.SetGameState(state);
        ads.Initialize();
        network.initialized.Publish();
    }

    /// Loads an ad and shows it for `placement`, counting the rewards it grants.
    void Show(AdsPlacement placement = AdsPlacement::upgrade) {
        // Publishing loaded does not change what IsReady answers, so ready is set separately
        // before the request. The ad is left playing: the caller ends it with a reward, a hide or
        // a quit.
        network.rewarded.loaded.Publish();
        network.ready = true;
        ads.ShowRewardedAds([this] { ++rewards; }, placement);
        network.rewarded.displayed.Publish();
    }
    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        // at() throws when a report has no result, so an incomplete report fails the test instead
        // of being skipped.
        for (const auto& [name, parameters] : analytics.events) {
            if (name == "video_ads_watch") results.push_back(parameters.at("result"));
        }
        return results;
    }
    BigAmount WatchedForTasks() const { return actions.GetWatchedAds(GameLevelId::Level1); }

    // Declared before the engine, whose log callback writes into it, so it is built earlier and
    // destroyed later.
    std::vector<std::string> log;
    Engine engine{{.virtualClockStart = 1'700'000'000,
                   .log = [this](LogLevel, std::string_view line) { log.emplace_back(line); }}};
    RecordingSink analytics;
    FakeNetwork network;
    GameStateModel state;
    LevelsDataProxy levels;
    GameActionsListenerDataProxy actions;
    OnlineProbe probe;
    Subject<> quit;
    // Stands after the network, probe, proxies and quit subject it is built from, so it is
    // destroyed before them.
    AdsManager ads{network, {.sdkKey = Key, .rewardedAdUnitId = "2b6d0a47e5c13f9e"}, probe, actions, levels, quit};
    int rewards = 0;
};

}  // namespace

TEST_F(AdsManagerTest, FailedLoadsBackOffUpToAMinuteAndASuccessResetsThem) {
    ASSERT_EQ(network.startedWith, Key);
    ASSERT_EQ(network.loadTimes.size(), 1u);  // the first load, once the network is up
    std::vector<double> waits;
    // Publishes one failure and steps the engine until another load is recorded. The wait is
    // rounded because a load happens on an engine step, which may fall slightly past the exact
    // delay.
    auto failAndWait = [&] {
        const auto before = network.loadTimes.size();
        const double failedAt = Time::Now();
        network.rewarded.loadFailed.Publish("no fill");
        while (network.loadTimes.size() == before) engine.Step();
        waits.push_back(std::round(network.loadTimes.back() - failedAt));
    };
    for (int i = 0; i < 8; ++i) failAndWait();
    // The wait doubles with each failure in a row, from 2 up to 2^6 = 64 at the sixth, and stays
    // there for the seventh and eighth.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));

    network.rewarded.loaded.Publish();
    waits.clear();
    failAndWait();
    EXPECT_EQ(waits, std::vector<double>{2});
}

TEST_F(AdsManagerTest, ARequestWithNoAdReadyOnlyLoadsAndIsNeverAnswered) {
    const auto loads = network.loadTimes.size();
    ads.ShowRewardedAds([this] { ++rewards; }, AdsPlacement::free_shop);
    EXPECT_EQ(network.shows, 0);
    // The request itself is dropped, but it starts one more load so that a later request can find
    // an ad.
    EXPECT_EQ(network.loadTimes.size(), loads + 1);
    EXPECT_NE(std::ranges::find(log, "rewardedStatus : Ad not ready"), log.end());

    network.ready = true;
    network.rewarded.rewardReceived.Publish();  // a reward of nobody's request
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsManagerTest, AWatchedAdRewardsOnceBeforeTheRewardEventAndCountsForTheTasks) {
    std::vector<std::string> order;
    auto subscription = ads.ReceivedRewardedAdReward().Subscribe([&] { order.push_back("event"); });
    network.rewarded.loaded.Publish();
    network.ready = true;
    ads.ShowRewardedAds([&] { order.push_back("reward"); }, AdsPlacement::upgrade);
    network.rewarded.displayed.Publish();
    EXPECT_TRUE(ads.IsRewardedPlaying());

    network.rewarded.rewardReceived.Publish();
    network.rewarded.rewardReceived.Publish();  // the network repeats itself: nothing left to call
    // The caller's callback runs before the event is published. It is used up by the first reward,
    // while the event still goes out for the second.
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "event", "event"}));
    EXPECT_FALSE(ads.IsRewardedPlaying());
    // The task counter follows the reward signals and not the callback: two signals give 2
    // although the caller was rewarded once.
    EXPECT_EQ(WatchedForTasks(), BigAmount(2));

    ASSERT_FALSE(analytics.events.empty());
    const auto& [name, parameters] = analytics.events.front();
    EXPECT_EQ(name, "video_ads_watch");
    EXPECT_EQ(parameters,
              (std::map<std::string, std::string>{
                  {"ad_type", "Rewarded"}, {"placement", "upgrade"}, {"result", "Watched"}, {"connection", "1"}}));
}

TEST_F(AdsManagerTest, AClickOrACancelIsReportedButIsNoWatchedAdForTheTasks) {
    Show();
    network.rewarded.clicked.Publish();
    network.rewarded.hidden.Publish();  // closed early: no reward
    Show();
    quit.Publish();  // the app quits while it plays
    // The first ad was clicked and then hidden, yet yields just "Clicked" with no "Canceled" after
    // it. The second had no click, so quitting reports "Canceled".
    EXPECT_EQ(Results(), (std::vector<std::string>{"Clicked", "Canceled"}));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(WatchedForTasks(), BigAmount(0));

    // A click during an ad that is then watched: two reports, one watched ad.
    Show();
    network.rewarded.clicked.Publish();
    network.rewarded.rewardReceived.Publish();
    EXPECT_EQ(Results(), (std::vector<std::string>{"Clicked", "Canceled", "Clicked", "Watched"}));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(WatchedForTasks(), BigAmount(1));
}

TEST_F(AdsManagerTest, AnAdWithoutPlacementIsReportedWithoutOne) {
    Show(AdsPlacement::without_placement);
    network.rewarded.rewardReceived.Publish();
    ASSERT_EQ(analytics.events.size(), 1u);
    // The remaining three are ad_type, result and connection; the placement is left out entirely,
    // not sent as an empty text.
    EXPECT_EQ(analytics.events[0].second.size(), 3u);
    EXPECT_FALSE(analytics.events[0].second.contains("placement"));
}

TEST_F(AdsManagerTest, TheKeyIsNeverLogged) {
    Show();
    network.rewarded.rewardReceived.Publish();
    // The log has been collected since the engine was created, so the lines of the start-up that
    // receives the key are searched too.
    for (const auto& line : log) EXPECT_EQ(line.find(Key), std::string::npos) << line;
}

TEST_F(AdsManagerTest, AfterDisposeTheNetworkReachesNothing) {
    Show();
    // Disposed while the ad is still playing: the pending callback is not run by the later reward,
    // and disposing sends no "Canceled" report either.
    ads.Dispose();
    network.rewarded.rewardReceived.Publish();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(analytics.events.empty());
}

TEST(ConsentSettingsButton, ShowsOnlyInTheRegulatedRegionAndLogsAFailedDialog) {
    int errors = 0;
    Engine engine{{.log = [&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }}};
    FakeNetwork network;
    for (const auto& [region, shown] : {std::pair{0, false}, {AdsNetwork::RegulatedRegion, true}, {2, false}}) {
        // The region is set before Construct, and visibility is read after one engine step. Values
        // on both sides of the regulated one are expected to hide the button.
        network.region = region;
        auto& node = engine.Root().AddChild("consentButton");
        node.Add<ConsentSettingsButton>().Construct(network);
        engine.Step();
        EXPECT_EQ(node.IsActiveSelf(), shown) << "region " << region;
    }

    ConsentSettingsButton button;
    button.Construct(network);
    button.OnClick();
    ASSERT_TRUE(network.consentDone);
    network.consentDone(std::nullopt);
    EXPECT_EQ(errors, 0);
    button.OnClick();
    network.consentDone("the form could not load");
    EXPECT_EQ(errors, 1);
}
