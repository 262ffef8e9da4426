/*
 * Starts the whole game and checks its boot order, music, change of location and saving. Game
 * drives the clock, so Wait moves game time forward and the tests can look at the state just
 * before and just after something is due. Evidence comes from the log, the screen stack, the scene
 * tree and the files in the data folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/sound/sounds_manager.h"
#include "support/game.h"

namespace {

// A file that cannot be opened reads as an empty string, so the searches in the callers then fail.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using Screens = std::vector<ScreenName>;

TEST(Boot, RunsInOrderAndLoadsTheSavedLocationBehindTheLoadingScreen) {
    Game game;
    // The boot runs within the start, up to the level load's first half second.
    EXPECT_TRUE(game.LoggedInOrder(
        {"Loaded BootScene", "Notifications on channel tallow_1", "Screen ADDED to stack LoadingScreen"}));
    EXPECT_EQ(game.Screens(), Screens{ScreenName::LoadingScreen});
    EXPECT_TRUE(game.Project().Data().IsLoaded());

    const auto analytics = Read(game.GetApp().DataFolder() / "analytics.jsonl");
    // If there is no newline yet, find gives npos and substr takes the whole text.
    const auto firstLine = analytics.substr(0, analytics.find('\n'));
    EXPECT_NE(firstLine.find("app_opened"), std::string::npos) << firstLine;
    EXPECT_NE(firstLine.find(R"("app_version":")" + game.Project().Build().versionInfo + '"'), std::string::npos)
        << firstLine;

    // The two waits bracket the half second: nothing may be loaded at 0.45 s, and the level must
    // be there at 0.55 s.
    game.Wait(0.45);
    EXPECT_FALSE(game.Logged("Loaded Level1Scene"));
    game.Wait(0.1);
    EXPECT_TRUE(game.LoggedInOrder(
        {"Screen ADDED to stack LoadingScreen", "Screen ADDED to stack MainScreen", "Loaded Level1Scene"}));
    EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});
    EXPECT_TRUE(game.Project().StateMachine().IsIn<GameLoopState>());
    EXPECT_EQ(game.Project().Scenes().ActiveScene(), SceneNames::Level1Scene);

    game.Wait(2);
    EXPECT_EQ(std::ranges::count(game.LogLines(), std::string("Loaded Level1Scene")), 1) << "loaded once";
}

TEST(Boot, TheMusicStartsOneFrameAfterTheRunWideServices) {
    Game game;
    const auto* music = game.GetApp().GetEngine().Root().Find("ProjectContext");
    ASSERT_NE(music, nullptr);
    auto* sounds = music->Get<SoundsManager>();
    ASSERT_NE(sounds, nullptr);
    // There may be no source at all yet, so the pointer is tested before it is asked.
    EXPECT_FALSE(sounds->MusicSource() && sounds->MusicSource()->IsPlaying());
    game.Wait(Engine::StepSeconds);
    game.WaitUntil([&] { return sounds->MusicSource() && sounds->MusicSource()->IsPlaying(); }, 5);
}

TEST(Levels, AnotherLocationLoadsOnceAndTheCurrentOneNotAgain) {
    Game game;
    game.Wait(1);
    auto& levels = game.Project().Levels();
    levels.ChangedLevel(GameLevelId::Level1);  // the current one: nothing loads
    game.Wait(1);
    EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});

    levels.ChangedLevel(GameLevelId::Level2);
    // Checked without a wait: the loading screen must be on top as soon as the change is asked
    // for.
    EXPECT_EQ(game.Screens().back(), ScreenName::LoadingScreen);
    game.Wait(1);
    EXPECT_EQ(game.Project().Scenes().ActiveScene(), SceneNames::Level2Scene);
    EXPECT_EQ(levels.CurrentGameLevel(), GameLevelId::Level2);
    EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});
    // The old location's node must be gone from the tree, not merely hidden.
    EXPECT_EQ(game.GetApp().GetEngine().Root().Find("Level1Scene"), nullptr);
}

TEST(Saving, ALossOfFocusAndAQuitSaveAndARestartFindsTheSavedValues) {
    Game game;
    game.Wait(1);
    auto& wallet = game.Project().Wallet();
    wallet.Add(CurrencyType::Dollars, 1234, EarnSource::income, WalletIncomeProcessType::Instant);
    const BigAmount dollars = wallet.DollarsBalance().Value();
    const auto save = game.GetApp().DataFolder() / "save.json";
    // With the old file removed, the one found after Away must have been written by the loss of
    // focus.
    std::filesystem::remove(save);

    game.Away(60);
    ASSERT_TRUE(std::filesystem::exists(save));
    // Stamped at the moment focus went, a second into the game, before the time away.
    const auto text = Read(save);
    const auto at = text.find(R"("lastSeenAt":)");
    ASSERT_NE(at, std::string::npos);
    // 13 is the length of the key with its quotes and colon; stoll stops at the first character
    // after the digits.
    const auto lastSeen = std::stoll(text.substr(at + 13));
    EXPECT_GE(lastSeen, Game::Start);
    // A stamp taken on the return would be about 60 seconds later and break this bound.
    EXPECT_LE(lastSeen, Game::Start + 1);

    // Earned after the save on focus loss, so only the save made by the quit can carry it over the
    // restart.
    wallet.Add(CurrencyType::Dollars, 100, EarnSource::income, WalletIncomeProcessType::Instant);
    const BigAmount more = wallet.DollarsBalance().Value();
    EXPECT_EQ(more, dollars + BigAmount(100));
    game.Restart(10);  // a quit first, which saves
    game.Wait(1);
    EXPECT_EQ(game.Project().Wallet().DollarsBalance().Value(), more);
    EXPECT_EQ(game.Screens(), Screens{ScreenName::MainScreen});
}

}  // namespace
