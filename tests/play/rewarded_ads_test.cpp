/*
 * Plays rewarded ads through the booted game by touch. The first test shows an ad twice, once
 * closed early and once watched through, and compares the reward callback, the watched-ad count
 * and the taps that reach the game. The second checks the text and touch blocking of the network's
 * status panel, and the last searches the log and the data folder for the SDK key. Waits run on
 * the game's virtual clock, so their lengths decide each outcome.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/game.h"

namespace {

bool ShowsTheAd(Game& game) {
    return std::ranges::any_of(game.Targets(), [](const auto& target) { return target.path.starts_with("HouseAd"); });
}

TEST(RewardedAds, TheHouseAdCoversTheGameAndRewardsOnlyWhenWatchedToTheEnd) {
    Game game;
    game.Wait(1);
    auto& ads = game.Project().Ads();
    ASSERT_TRUE(ads.IsRewardedAdReady());
    auto watched = [&] { return game.Project().GameActions().GetWatchedAds(GameLevelId::Level1); };
    int rewards = 0, gameTaps = 0;
    auto taps = game.GetEngine().GetInput().Touch().tapped.Subscribe([&](glm::vec2) { ++gameTaps; });

    ads.ShowRewardedAds([&] { ++rewards; }, AdsPlacement::upgrade);
    game.Wait(0.1);
    // Calling front() on an empty list is undefined, so the test stops here if the ad offers no
    // targets.
    ASSERT_FALSE(game.Targets().empty());
    EXPECT_EQ(game.Targets().front().path, "HouseAd/closeButton");
    game.Tap("HouseAd/card");  // a click on the ad
    game.Wait(1);
    game.Tap("closeButton");  // closed early
    game.Wait(0.1);
    EXPECT_EQ(gameTaps, 0) << "nothing under the ad takes touches";
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(watched(), BigAmount(0)) << "neither the click nor the early close is a watched ad";
    EXPECT_FALSE(ShowsTheAd(game));

    game.WaitUntil([&] { return ads.IsRewardedAdReady(); }, 1);
    ads.ShowRewardedAds([&] { ++rewards; }, AdsPlacement::upgrade);
    // Long enough for the reward, where the first showing had only about 1.1 s. Both the reward
    // and the count are checked before the close button is tapped, so they must arrive while the
    // ad is still open.
    game.Wait(5.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(watched(), BigAmount(1));
    game.Tap("HouseAd/closeButton");
    game.Wait(0.1);
    EXPECT_FALSE(ShowsTheAd(game));
    game.Touch({270, 600});  // the factory, clear of the heads-up display
    EXPECT_EQ(gameTaps, 1) << "the game takes touches again";
}

TEST(RewardedAds, TheStatusPanelSaysWhatTheNetworkHasAndClosesFromItsButton) {
    Game game;
    game.Wait(1);
    auto& network = game.GetApp().Ads();
    int gameTaps = 0;
    auto taps = game.GetEngine().GetInput().Touch().tapped.Subscribe([&](glm::vec2) { ++gameTaps; });

    network.ShowMediationDebugger();
    // Kept in one variable because find and end must refer to the same container.
    const auto status = network.Status();
    EXPECT_NE(std::ranges::find(status, "Rewarded: loaded"), status.end());
    EXPECT_NE(std::ranges::find(status, "Consent region: 1 (asks consent)"), status.end());
    ASSERT_EQ(game.Targets().size(), 1u);
    game.Touch({20, 20});
    EXPECT_TRUE(network.IsDebuggerShowing());
    game.Tap("AdsStatus/closeButton");
    EXPECT_FALSE(network.IsDebuggerShowing());
    EXPECT_EQ(gameTaps, 0);
}

TEST(RewardedAds, TheKeyReachesNeitherTheLogNorTheDataFolder) {
    Game game;
    game.Wait(1);
    const auto& key = game.GetApp().GetSettings().adsSdkKey;
    ASSERT_FALSE(key.empty());
    for (const auto& line : game.LogLines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    game.Away(1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.GetApp().DataFolder())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        // Stream buffer iterators skip no whitespace, so the text searched is the file's exact
        // content.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find(key), std::string::npos) << entry.path();
    }
}

}  // namespace
