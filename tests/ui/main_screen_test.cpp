/*
 * Opens the main screen and the loading screen in a MainScreenFixture and reads their widgets back
 * through node paths. Values go into ui.data either before ShowMain, to check what a newly opened
 * screen picks up, or after it, to check that the open screen follows a change. Taps land on a
 * widget's centre, and their effect is read from ui.data.focused or the navigation stack. The
 * badge rules and the energy percentage are plain functions, checked with tables of cases. The
 * layout tests repeat over three screen sizes and save pictures.
 */
#include <gtest/gtest.h>

#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "main_screen_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/loading/loading_screen_view_info.h"
#include "ui/screens/main/main_screen_badges.h"
#include "ui/screens/main/main_screen_view.h"

namespace {
const std::string Counters = "hud/counters/";

// The sketch test's expected texts follow from these numbers, so both have to change together: 250
// of 400 experience puts the slider at 0.625, and 37.5 of 50 energy reads 75%.
void SetSketchValues(MainScreenData& data) {
    data.dollars.Set(BigAmount(12'480));
    data.gold.Set(BigAmount(104));
    data.lastSecondsIncome.Set(BigAmount(1'235));
    data.playerLevel.Set({.level = 3, .experience = 250, .requiredExperience = 400});
    data.reputation.Set(3);
    data.energy[GameLevelId::Level1].Set({BigAmount(37.5), BigAmount(50)});
    data.tasksBadge.Set("New");
    data.locationsBadge.Set("!");
    data.contracts.Set(true);
}

// Stretches the texts for the layout test: one huge amount goes into each money and energy field,
// and both badges carry the longer "New" instead of "!".
void SetLargestValues(MainScreenData& data) {
    const BigAmount huge(999.9, 4 + 26 * 27);  // "999zz"
    data.dollars.Set(huge);
    data.gold.Set(huge);
    data.lastSecondsIncome.Set(huge);
    data.playerLevel.Set({.level = 100, .experience = 99'999, .requiredExperience = 99'999});
    data.reputation.Set(5);
    data.energy[GameLevelId::Level1].Set({huge, huge});
    data.tasksBadge.Set("New");
    data.locationsBadge.Set("New");
    // The boost counts in seconds, so this is 23 h 59 min 59 s, one second short of a full day.
    data.boost.Set(86'399);
}

}  // namespace

TEST(MainScreen, ShowsTheSavedValuesAsTheSketchDoes) {
    MainScreenFixture ui;
    SetSketchValues(ui.data);
    // The data is filled before the screen opens, so this checks the values a screen finds at its
    // start, with no later change to push them into the widgets.
    ui.ShowMain();
    // 12,480 is expected cut down to 12.4K, while the income of 1,235 below is expected rounded up
    // to 1.24K, so the two texts are not formatted alike.
    EXPECT_EQ(ui.Find<TextWidget>(Counters + "dollarsColumn/dollars/pill/text").Text(), "12.4K");
    EXPECT_EQ(ui.Find<TextWidget>(Counters + "goldColumn/gold/pill/text").Text(), "104");
    EXPECT_EQ(ui.Find<TextWidget>(Counters + "goldColumn/energyButton/pill/text").Text(), "75%");
    // Text() gives back the markup as written, so the size tag is part of the expected string.
    EXPECT_EQ(ui.Find<TextWidget>(Counters + "dollarsColumn/incomeInTime/pill/incomeInTimeText").Text(),
              "+1.24K/60<size=26>s</size>");
    const std::string level = Counters + "levelColumn/levelBarButton/pill/";
    EXPECT_EQ(ui.Find<TextWidget>(level + "experienceProgress/label").Text(), "250/400");
    EXPECT_FLOAT_EQ(ui.Find<Slider>(level + "experienceProgress").Value(), 0.625f);
    EXPECT_EQ(ui.Find<TextWidget>(level + "experienceStar/playerLevelText").Text(), "3");
    EXPECT_EQ(ui.Find<TextWidget>("hud/titleText").Text(), "Engine Shop");
    EXPECT_EQ(ui.Find<TextWidget>("bottomBar/tasksButton/tasksButtonBadge/text").Text(), "New");
    EXPECT_EQ(ui.Find<TextWidget>("bottomBar/locationsButton/incomeBadge/text").Text(), "!");
    EXPECT_EQ(ui.navigation.NavigationStack(), std::vector<ScreenName>{ScreenName::MainScreen});
}

TEST(MainScreen, ReputationFillsStarsAndShowsTheNextEmptyOne) {
    MainScreenFixture ui;
    ui.ShowMain();
    const std::string stars = Counters + "levelColumn/ratingBarButton/pill/Star";
    const auto& theme = ui.theme.Icons();
    for (int reputation : {1, 3, 5}) {
        ui.data.reputation.Set(reputation);
        for (int i = 0; i < 5; ++i) {
            // Star nodes are numbered from 1 and the loop from 0, hence the + 1.
            auto& star = ui.Find<ImageWidget>(stars + std::to_string(i + 1));
            // Stars below the rating are gold, the next one is empty and the rest are hidden. A
            // rating of 3 gives Star1 to Star3 gold, Star4 empty and Star5 hidden. With 5 no index
            // equals the rating, so no empty star is left.
            EXPECT_EQ(star.IsHidden(), i > reputation) << reputation << " " << i;
            if (i <= reputation) {
                // Compares addresses, so the widget has to point at the theme's own icon and not
                // at a copy of it.
                EXPECT_EQ(star.sprite, i < reputation ? &theme.starGold : &theme.starEmpty);
            }
        }
    }
}

TEST(MainScreen, EnergyReadsAWholePercentAndNoEnergyReadsZero) {
    struct Case {
        BigAmount used, available;
        const char* text;
    };
    // With nothing available the text must read 0% even when 5 is in use, so a zero divisor needs
    // its own answer. 1 of 3 reads 33%, without decimals.
    for (const Case& c :
         {Case{0, 0, "0%"}, Case{5, 0, "0%"}, Case{37.5, 50, "75%"}, Case{1, 3, "33%"}, Case{50, 50, "100%"}}) {
        EXPECT_EQ(EnergyPercentText(c.used, c.available), c.text) << c.used.ToText() << "/" << c.available.ToText();
    }
    MainScreenFixture ui;  // a new game: no power room, no energy
    ui.ShowMain();
    EXPECT_EQ(ui.Find<TextWidget>(Counters + "goldColumn/energyButton/pill/text").Text(), "0%");
    // Set while the screen is open, so the red text shows that the widget follows the limit flag
    // without being shown again.
    ui.data.energyLimit[GameLevelId::Level1].Set(true);
    EXPECT_EQ(ui.Find<TextWidget>(Counters + "goldColumn/energyButton/pill/text").Style().color,
              ui.theme.Material(TextMaterialType::Red).face);
}

TEST(MainScreen, ButtonsOpenTheirScreensOrFocusTheirRooms) {
    MainScreenFixture ui;
    ui.ShowMain();
    // Looks the widget up again for each tap, so the tap lands where the widget stands at that
    // moment. Without the wait, the next tap could fall inside the throttle and be dropped.
    const auto tap = [&](const std::string& path) {
        ui.Tap(ui.Find<Widget>(path).ScreenRect().Center());
        ui.Wait(0.25);  // past the click throttle
    };
    tap("sideButtons/incomeBoostButton");
    tap("sideButtons/instantCashButton");
    tap(Counters + "goldColumn/energyButton");
    tap("bottomBar/contractsButton");
    // The whole vector is compared, so the order of the taps counts as well as the rooms.
    EXPECT_EQ(ui.data.focused,
              (std::vector<RoomId>{RoomId::BankBoost, RoomId::BankInstant, RoomId::PowerRoom, RoomId::Contracts}));
    // During a tutorial the settings button does nothing and the offers are hidden.
    ui.data.tutorial.Set(true);
    EXPECT_FALSE(ui.Main().Find("sideButtons")->IsActive());
    tap(Counters + "settingsButton");
    // The stack still holds just the main screen, so neither the four room taps nor the settings
    // tap pushed another one.
    EXPECT_EQ(ui.navigation.NavigationStack(), std::vector<ScreenName>{ScreenName::MainScreen});
}

TEST(MainScreen, BadgeRules) {
    // When both flags are set, the "New" label wins over the exclamation mark.
    EXPECT_EQ(LocationsBadgeText(true, true, "New"), "New");
    EXPECT_EQ(LocationsBadgeText(false, true, "New"), "!");
    EXPECT_EQ(LocationsBadgeText(false, false, "New"), std::nullopt);
    struct Case {
        bool opened;
        int finished, unclaimed;
        bool nextGroup;
        std::optional<std::string> badge;
    };
    // An unopened list reads "New" even with nothing finished. In an opened one, an unclaimed task
    // gives "!", and 3 finished with none unclaimed and a next group gives "New" again. Without
    // the next group, or with just 1 finished, there is no badge.
    for (const Case& c : {Case{false, 0, 0, false, "New"}, Case{true, 3, 0, true, "New"}, Case{true, 2, 1, true, "!"},
                          Case{true, 3, 0, false, std::nullopt}, Case{true, 1, 0, true, std::nullopt}}) {
        EXPECT_EQ(TasksBadgeText(c.opened, c.finished, c.unclaimed, c.nextGroup, "New"), c.badge)
            << c.opened << c.finished << c.unclaimed << c.nextGroup;
    }
}

TEST(MainScreen, ABoostCountsDownAndThenOffersItselfAgain) {
    MainScreenFixture ui;
    ui.ShowMain();
    ui.data.boost.Set(3);
    auto& timer = ui.Find<TextWidget>("sideButtons/incomeBoostButton/activeContent/incomeBoostButtonTimer");
    // Recording the text before the first tick makes the index equal the number of ticks: seen[0]
    // is the starting "3s" and seen[3] is "0s", about 3.06 s later.
    std::vector<std::string> seen{timer.Text()};
    for (int i = 0; i < 4; ++i) {
        ui.Wait(1.02);  // just past each tick
        seen.push_back(timer.Text());
    }
    EXPECT_EQ(seen[0], "3s");
    EXPECT_EQ(seen[3], "0s");
    // The fourth tick switches the button back, so "0s" stays up for one tick before the offer
    // returns.
    EXPECT_FALSE(ui.Main().Find("sideButtons/incomeBoostButton/activeContent")->IsActiveSelf());
    EXPECT_TRUE(ui.Main().Find("sideButtons/incomeBoostButton/content")->IsActiveSelf());
}

TEST(MainScreen, EveryTextFitsWithTheSmallestAndLargestAmountsOnEveryScreen) {
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        // The smallest pass uses the fixture's starting values untouched.
        for (bool largest : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", screen.x, screen.y, largest ? "largest" : "smallest"));
            MainScreenFixture ui(screen);
            // The largest values go in before the screen opens and the sketch values below after
            // it, so the layout is checked both for a new screen and for an open one whose texts
            // change.
            if (largest) SetLargestValues(ui.data);
            ui.ShowMain();
            ExpectTextsFit(ui.Main());
            EXPECT_TRUE(ScreenFixture::Assets().texts.missing.empty());
            Shots::Save(ui.engine, largest ? "main_largest" : "main_smallest");
            if (!largest) {
                SetSketchValues(ui.data);
                ui.Wait(0.1);
                ExpectTextsFit(ui.Main());
                Shots::Save(ui.engine, "main_sketch");
            }
        }
    }
}

TEST(LoadingScreen, ShowsTheGameNameAndFitsEveryScreen) {
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        MainScreenFixture ui(screen);
        // Progress stays at 0 for the whole pass, so the picture shows the start of loading.
        Property<float> progress{0};
        ui.navigation.ExecuteNavigationCommand(NavigationCommand()
                                                   .CloseAllScreens()
                                                   .ShowNextScreen(ScreenName::LoadingScreen)
                                                   .WithExtraData(LoadingScreenViewInfo{.LoadingProgress = &progress})
                                                   .WithoutAnimation());
        ui.Wait(1.5);
        Node& loading = *ui.screens.Find("LoadingScreen");
        EXPECT_EQ(loading.Find("content/gameName")->Get<TextWidget>()->Text(), "Rivetwing");
        ExpectTextsFit(loading);
        EXPECT_TRUE(ScreenFixture::Assets().texts.missing.empty());
        Shots::Save(ui.engine, "loading");
    }
}
