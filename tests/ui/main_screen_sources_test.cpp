/*
 * Checks the main screen against the game's own data proxies instead of hand-set properties. One
 * state object is handed to the proxies, the sources turn them into the screen's model, and the
 * texts on the counters and buttons are compared with the saved values. A later change to the
 * wallet must reach the screen by the same route.
 */
#include <gtest/gtest.h>

#include "data/balances/balances_loader.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/game_state_model.h"
#include "engine/ui/text_widget.h"
#include "main_screen_fixture.h"
#include "ui/screens/main/main_screen_sources.h"

TEST(MainScreenSources, TheScreenFollowsTheSavedGame) {
    ScreenFixture ui;
    const GameBalances balances = BalancesLoader::Load(AssetPath("balances"));
    GameStateModel state;
    state.dollars = 12'480;
    state.gold = 104;
    WalletDataProxy wallet(balances);
    LevelsDataProxy levels;
    GameActionsListenerDataProxy actions;
    EnergyDataProxy energy(balances);
    ContractsDataProxy contracts(balances);
    CamerasDataProxy cameras;
    EffectsDataProxy effects;
    EventsDataProxy events(balances, ui.theme.Sprites(), false);
    IncomeDataProxy income(balances);
    TutorialDataProxy tutorial(balances, ui.theme.Sprites());
    TasksDataProxy tasks(balances);
    PlayerLevelDataProxy playerLevel(balances);
    NewReputationDataProxy reputation(balances);
    // Every proxy in the list reads the same state, which is filled in beforehand. The cameras
    // proxy is not in it and gets no state.
    for (IDataProxy* proxy :
         std::initializer_list<IDataProxy*>{&wallet, &levels, &actions, &energy, &contracts, &effects, &events, &income,
                                            &tutorial, &tasks, &playerLevel, &reputation}) {
        proxy->SetGameState(state);
    }
    BadgeFactory badges(ui.screens, ui.theme, tutorial);
    MainScreenSources sources({wallet, levels, actions, energy, contracts, cameras, effects, events, income, balances,
                               tutorial, tasks, playerLevel, reputation, badges, ScreenFixture::Assets().texts});
    ScreenCoordinator coordinator;
    // The builder needs the navigation, the navigation needs the installer, and the installer
    // holds the builder. The pointer breaks this circle: it is set once the navigation exists and
    // read only when the screen is built, so it must be set before the first command.
    ScreenNavigationSystem* opened = nullptr;
    ScreensInstaller installer{ui.screens, {{ScreenName::MainScreen, [&](Node& root) {
                                                 BuildMainScreen(root, ui.theme, sources.Model(), *opened, coordinator);
                                             }}}};
    ScreenNavigationSystem navigation{installer};
    opened = &navigation;
    navigation.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(ScreenName::MainScreen));
    ui.Wait(0.6);
    Node& main = *ui.screens.Find("MainScreen");
    // The short form cuts digits off and does not round: 12,480 is 12.48 thousand, which rounding
    // would show as 12.5K.
    EXPECT_EQ(main.Find("hud/counters/dollarsColumn/dollars/pill/text")->Get<TextWidget>()->Text(), "12.4K");
    EXPECT_EQ(main.Find("hud/counters/goldColumn/gold/pill/text")->Get<TextWidget>()->Text(), "104");
    EXPECT_EQ(main.Find("hud/counters/goldColumn/energyButton/pill/text")->Get<TextWidget>()->Text(), "0%");
    // Before the tasks were ever opened, their button says there is something new.
    EXPECT_EQ(main.Find("bottomBar/tasksButton/tasksButtonBadge/text")->Get<TextWidget>()->Text(), "New");
    // 12,480 + 1,000,000 = 1,012,480, shown as 1.01M. The instant mode sends no icons to wait for,
    // and the text is read with no engine step in between.
    wallet.Add(CurrencyType::Dollars, 1'000'000, EarnSource::income, WalletIncomeProcessType::Instant);
    EXPECT_EQ(main.Find("hud/counters/dollarsColumn/dollars/pill/text")->Get<TextWidget>()->Text(), "1.01M");
}
