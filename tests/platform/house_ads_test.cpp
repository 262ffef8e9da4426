#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/ads/house_ads.h"

namespace {

/// Records each report with the step it came in.
struct HouseAdsTest : ::testing::Test {
    EngineWithLog log;
    HouseAds ads{AdsNetwork::RegulatedRegion};
    std::vector<std::string> reports;
    // Declared last and therefore destroyed first, so the subscriptions end while the reports and
    // ads they refer to still exist.
    Subscriptions subscriptions;

    HouseAdsTest() {
        auto record = [this](std::string name) {
            // The name is copied into the callback, while the step is read when the report
            // arrives.
            return [this, name] { reports.push_back(fmt::format("{}@{}", name, log.engine.StepCount())); };
        };
        subscriptions += ads.initialized.Subscribe(record("initialized"));
        subscriptions += ads.rewarded.loaded.Subscribe(record("loaded"));
        subscriptions +=
            ads.rewarded.loadFailed.Subscribe([this](const std::string&) { reports.push_back("loadFailed"); });
        subscriptions += ads.rewarded.displayFailed.Subscribe(
            [this](const std::string&) { reports.push_back(fmt::format("displayFailed@{}", log.engine.StepCount())); });
        subscriptions += ads.rewarded.displayed.Subscribe(record("displayed"));
        subscriptions += ads.rewarded.clicked.Subscribe(record("clicked"));
        subscriptions += ads.rewarded.rewardReceived.Subscribe(record("reward"));
        subscriptions += ads.rewarded.hidden.Subscribe(record("hidden"));
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) log.engine.Step();
    }
    // Leaves the engine at step 1 with an ad ready and an empty list, so a Show straight
    // afterwards is reported at step 2.
    void LoadedAd() {
        ads.Start("key");
        ads.Load(AdFormat::Rewarded, "unit");
        Steps(1);
        reports.clear();
    }
};

TEST_F(HouseAdsTest, ReportsEveryCallbackOneStepLater) {
    ads.Start("key");
    ads.Load(AdFormat::Rewarded, "unit");
    EXPECT_TRUE(reports.empty()) << "nothing is reported inside the call";
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    Steps(1);
    EXPECT_EQ(reports, (std::vector<std::string>{"initialized@1", "loaded@1"}));
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(HouseAdsTest, AWatchedCardRewardsAfterItsCountdownAndHidesWhenClosed) {
    LoadedAd();
    ads.Show(AdFormat::Rewarded, "unit");
    ASSERT_TRUE(ads.Showing());
    // Showing uses up the loaded ad, so another Load is needed before the next one.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    Steps(1);
    ads.Click();
    // The click came at step 2, so it is reported at 3; these two steps bring the count to 4.
    Steps(2);
    EXPECT_EQ(reports, (std::vector<std::string>{"displayed@2", "clicked@3"}));

    Steps(296);  // step 300: the card was shown at step 1
    EXPECT_EQ(reports.size(), 2u) << "no reward before the end of the countdown";
    EXPECT_GT(ads.Showing()->secondsLeft, 0);
    // Five seconds are 300 steps, so a card shown at step 1 runs out at step 301.
    Steps(1);  // five seconds after the show: the countdown runs out, and the reward is told a step later
    EXPECT_TRUE(ads.Showing()->watched);
    EXPECT_EQ(ads.Showing()->secondsLeft, 0);
    EXPECT_EQ(reports.size(), 2u);
    Steps(1);
    EXPECT_EQ(reports.back(), "reward@302");

    ads.Close();
    EXPECT_FALSE(ads.Showing());
    Steps(1);
    EXPECT_EQ(reports.back(), fmt::format("hidden@{}", log.engine.StepCount()));
}

TEST_F(HouseAdsTest, ACardClosedBeforeTheEndGivesNoReward) {
    LoadedAd();
    ads.Show(AdFormat::Rewarded, "unit");
    Steps(120);
    ads.Close();
    // 400 steps are more than the whole countdown of 300, so a reward that was merely late would
    // show up too.
    Steps(400);
    EXPECT_EQ(reports, (std::vector<std::string>{"displayed@2", "hidden@122"}));
}

TEST_F(HouseAdsTest, ShowingWithoutALoadedAdOrAUnitFails) {
    ads.Start("key");
    // This Show comes before any Load and must fail, and the two failures are reported in the
    // order of the calls.
    ads.Show(AdFormat::Rewarded, "unit");
    ads.Load(AdFormat::Rewarded, "");
    Steps(1);
    EXPECT_EQ(reports, (std::vector<std::string>{"initialized@1", "displayFailed@1", "loadFailed"}));
    EXPECT_FALSE(ads.Showing());
}

TEST_F(HouseAdsTest, TheConsentDialogAnswersAStepAfterItCloses) {
    // The outer optional tells whether the callback has run, the inner one whether it brought an
    // error.
    std::optional<std::optional<std::string>> answer;
    ads.ShowConsentDialog([&](std::optional<std::string> error) { answer = error; });
    EXPECT_TRUE(ads.IsConsentShowing());
    ads.CloseConsent();
    EXPECT_FALSE(answer);
    Steps(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer) << "no error";
}

}  // namespace
