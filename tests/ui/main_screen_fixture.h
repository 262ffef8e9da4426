/*
 * Sets up the main and loading screens for tests without a running game. One struct owns plain
 * properties and binds them into the model the main screen reads, so a test changes a property and
 * looks at the widgets. The fixture registers a builder for each screen with the installer and
 * opens them through navigation commands. ShowMain has to come before Main or Find, which look
 * inside the built screen.
 */
#pragma once

#include <fmt/core.h>

#include <map>

#include "data/balances/game_balances.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "screen_fixture.h"
#include "ui/framework/badges/badge_view.h"
#include "ui/framework/flying/screen_coordinator.h"
#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/framework/screens/screens_installer.h"
#include "ui/screens/loading/loading_screen_template.h"
#include "ui/screens/main/main_screen_presenter.h"
#include "ui/screens/main/main_screen_template.h"

/// The values a main screen shows, as the data proxies would hold them.
struct MainScreenData {
    // Members are initialised in declaration order, so the balances exist before the proxies that
    // take them, and the tutorial data before the badges.
    explicit MainScreenData(const Theme& theme, Node& overlay)
        : events(balances, theme.Sprites(), false),
          tutorialData(balances, theme.Sprites()),
          badges(overlay, theme, tutorialData) {}

    GameBalances balances;
    EventsDataProxy events;
    TutorialDataProxy tutorialData;  // what the event badges report to
    BadgeFactory badges;
    Property<BigAmount> dollars;
    Property<BigAmount> gold;
    Property<BigAmount> lastSecondsIncome;
    Property<PlayerLevelView> playerLevel;
    Property<int> reputation{1};
    Property<GameLevelId> currentLevel{GameLevelId::Level1};
    // Filled on first use: asking for a level creates its default entry. References into a
    // std::map stay valid when other entries are added, so the model can hand them out.
    std::map<GameLevelId, Property<EnergyData>> energy;
    std::map<GameLevelId, Property<bool>> energyLimit;
    Property<bool> contracts;
    Property<std::optional<std::string>> locationsBadge;
    Property<std::optional<std::string>> tasksBadge;
    Property<std::optional<std::int64_t>> boost;
    Property<bool> tutorial;
    std::vector<RoomId> focused;

    // Comes last because it draws on the members above. Its lambdas capture this, so a copied
    // struct would carry a model still reading from the original.
    MainScreenModel model{
        .dollars = dollars,
        .gold = gold,
        .lastSecondsIncome = lastSecondsIncome,
        .trackingSeconds = [] { return 60; },
        .playerLevel = playerLevel,
        .reputation = reputation,
        .currentLevel = currentLevel,
        .energy = [this](GameLevelId level) -> const Property<EnergyData>& { return energy[level]; },
        .energyLimitReached = [this](GameLevelId level) -> const Property<bool>& { return energyLimit[level]; },
        .hasAvailableContracts = contracts,
        .locationsBadge = locationsBadge,
        .tasksBadge = tasksBadge,
        .incomeBoostSeconds = boost,
        .isAnyTutorialActive = tutorial,
        .hasActiveTutorial = [this] { return tutorial.Value(); },
        .focusOnRoom = [this](RoomId room) { focused.push_back(room); },
        .events = events,
        .badges = badges,
    };
};

/// The loading and main screens behind the real navigation system, as the boot shows them.
struct MainScreenFixture : ScreenFixture {
    MainScreenData data{theme, screens.AddChild("Overlay")};
    SvgPicture background{AssetPath("sprites/screens/loading_background.svg"), 1125};
    ScreenCoordinator coordinator;
    // The main screen's builder uses the navigation, which is constructed after the installer, so
    // no builder may run before the fixture is complete.
    ScreensInstaller installer{
        screens,
        {
            {ScreenName::LoadingScreen, [this](Node& root) { BuildLoadingScreen(root, theme, background.sprite); }},
            {ScreenName::MainScreen,
             [this](Node& root) { BuildMainScreen(root, theme, data.model, navigation, coordinator); }},
        }};
    ScreenNavigationSystem navigation{installer};

    explicit MainScreenFixture(glm::ivec2 screen = {540, 1170}) : ScreenFixture(screen) {}

    // Also waits for the opening to finish, so callers can read the screen straight away.
    void ShowMain() {
        navigation.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(ScreenName::MainScreen));
        Wait(0.6);
    }
    Node& Main() { return *screens.Find("MainScreen"); }
    template <class T>
    T& Find(const std::string& path) {
        Node* node = Main().Find(path);
        // Reports the missing path by name instead of dereferencing null. The node must also carry
        // a T, as that is not checked.
        if (!node) throw std::runtime_error("no node " + path);
        return *node->Get<T>();
    }
};
