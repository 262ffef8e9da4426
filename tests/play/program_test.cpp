/*
 * Checks how the command line becomes either ProgramOptions or an OptionsExit, and then how a
 * GameDriver behaves when started from such options. The driver tests fix the clock with `now`, so
 * that times can be compared exactly, and cover restarts, raw input and the test mode's overlay.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/game_driver.h"
#include "app/program_options.h"
#include "engine/time/time.h"

namespace {

// Puts a program name in front, since argv[0] is not read as an option; the list is taken by
// value, so the insertion leaves the caller's untouched.
std::variant<ProgramOptions, OptionsExit> Parse(std::vector<const char*> arguments, bool playtest = false) {
    arguments.insert(arguments.begin(), "rivetwing");
    return ParseProgramOptions(static_cast<int>(arguments.size()), arguments.data(), playtest);
}

TEST(ProgramOptions, ReadsEveryOption) {
    const auto parsed = Parse({"--data-dir", "/tmp/d", "--size", "600x900", "--seed", "7", "--test-mode", "--verbose"});
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed));
    const auto& options = std::get<ProgramOptions>(parsed);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.width, 600);
    EXPECT_EQ(options.height, 900);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(options.testMode && options.verbose);

    // The final true selects playtest mode, which accepts --now and takes the bare - as its
    // script.
    const auto play = Parse({"--now", "1700000000", "-"}, true);
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(play));
    EXPECT_EQ(std::get<ProgramOptions>(play).now, 1'700'000'000);
    EXPECT_EQ(std::get<ProgramOptions>(play).script, "-");
}

TEST(ProgramOptions, AnUnusableCommandLineGivesOneLineAndAFailure) {
    // Covers an unknown option, missing and malformed values, and 20x20, which is well formed but
    // still refused.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},        {"--size", "540"}, {"--size", "540x"}, {"--size", "20x20"}, {"--size", "540x1170x3"},
        {"--seed", "many"}, {"--now", "5"},  // the game has no virtual clock
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments[0] + std::string(" ") + (arguments.size() > 1 ? arguments[1] : ""));
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<OptionsExit>(parsed));
        const auto& exit = std::get<OptionsExit>(parsed);
        EXPECT_NE(exit.exitCode, 0);
        EXPECT_EQ(exit.message.find('\n'), std::string::npos) << exit.message;
        EXPECT_NE(exit.message.find("--help"), std::string::npos) << "names the remedy";
    }
    EXPECT_TRUE(std::holds_alternative<OptionsExit>(Parse({}, true))) << "playtest needs a script";
}

TEST(GameDriver, RestartBootsAgainOnTheSameFolderWithTheClockMoved) {
    ProgramOptions options;
    options.now = 1'700'000'000;
    GameDriver game(options);
    // Kept as a copy, because Restart boots the game again before the folder is compared.
    const auto folder = game.GetApp().DataFolder();

    EXPECT_THROW(App(ProgramOptions{.dataDir = folder}, App::Mode::Headless), StartError) << "a second copy is refused";

    std::vector<bool> focus;
    auto watch = game.GetEngine().FocusChanged().Subscribe([&](bool hasFocus) { focus.push_back(hasFocus); });
    game.Away(3600);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    game.Wait(1);
    game.Restart(60);
    EXPECT_EQ(game.GetApp().DataFolder(), folder);
    // The time away, the wait and the restart's own 60 seconds all add up on the one clock, to
    // 1700003661.
    EXPECT_EQ(Time::UtcNow(), 1'700'000'000 + 3600 + 1 + 60);
}

}  // namespace

namespace {

TEST(GameDriver, RawInputReachesTheEnginesFingers) {
    GameDriver game(ProgramOptions{.now = 1'700'000'000});
    const auto& touch = game.GetEngine().GetInput().Touch();
    std::vector<float> pinches;
    int taps = 0;
    Subscriptions watching;
    watching += touch.pinch.performed.Subscribe([&](const Pinch& pinch) { pinches.push_back(pinch.factor); });
    watching += touch.tapped.Subscribe([&](glm::vec2 at) {
        ++taps;
        EXPECT_EQ(at, glm::vec2(100, 1170 - 300)) << "from the picture's top left to the game's bottom left";
    });
    game.Wait(1);  // past the loading screen, which takes every touch
    game.Touch({100, 300});
    game.Pinch(2);
    // Counted after the pinch too, so a pinch mistaken for a tap would fail here.
    EXPECT_EQ(taps, 1);
    ASSERT_FALSE(pinches.empty());
    float total = 1;
    // A pinch may arrive in several steps whose factors multiply: 1.25 and then 1.6 make 2.
    for (float factor : pinches) total *= factor;
    EXPECT_NEAR(total, 2, 0.01);
}

}  // namespace

namespace {

TEST(TestModeOverlay, OnlyATestBuildShowsItAndATapOnTheRateShowsTheBuild) {
    // This driver is a temporary, destroyed at the end of the statement, so the two games never
    // run side by side.
    EXPECT_FALSE(GameDriver(ProgramOptions{.now = 1'700'000'000}).GetApp().TestOverlay());

    GameDriver game(ProgramOptions{.testMode = true, .now = 1'700'000'000});
    const auto* overlay = game.GetApp().TestOverlay();
    ASSERT_TRUE(overlay);
    game.Wait(1);
    EXPECT_EQ(overlay->Viewer().ButtonText(), "60 (60)");
    const auto& button = overlay->Viewer().FpsRect();  // from the top left, as the picture's pixels
    game.Touch({button.x + button.width / 2, button.y + button.height / 2});
    game.Wait(0.1);
    EXPECT_TRUE(overlay->Viewer().IsInfoShowing());
}

}  // namespace
