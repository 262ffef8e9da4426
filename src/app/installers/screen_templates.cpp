/*
 * Binds screen names to lambdas that each build one screen into a given root node, and returns
 * them as a map. No screen is built here: the services are first gathered into bundles, the
 * lambdas capture what they need, and the Build functions run when a template is called. Bundles
 * that must last beyond a single build sit behind shared_ptr. The services are only referred to,
 * so they must outlive the returned map.
 */
#include "app/installers/screen_templates.h"

#include <memory>

#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/screens/active_event_popup/active_event_popup_template.h"
#include "ui/screens/bank/bank_popups_template.h"
#include "ui/screens/cheats/cheats_popup_presenter.h"
#include "ui/screens/cheats/cheats_popup_template.h"
#include "ui/screens/contracts/contracts_popup_presenter.h"
#include "ui/screens/contracts/contracts_popup_template.h"
#include "ui/screens/event_popup/event_popup_template.h"
#include "ui/screens/event_results_popup/event_results_popup_template.h"
#include "ui/screens/level_up_info/level_up_info_popup.h"
#include "ui/screens/loading/loading_screen_template.h"
#include "ui/screens/main/main_screen_template.h"
#include "ui/screens/manager/manager_popup_presenter.h"
#include "ui/screens/manager/manager_popup_template.h"
#include "ui/screens/new_contracts/new_contracts_popup_presenter.h"
#include "ui/screens/new_contracts/new_contracts_popup_template.h"
#include "ui/screens/new_level/new_level_screen_presenter.h"
#include "ui/screens/new_level/new_level_screen_template.h"
#include "ui/screens/pipeline/pipeline_popup_presenter.h"
#include "ui/screens/pipeline/pipeline_popup_template.h"
#include "ui/screens/rate_us/rate_us_popup_template.h"
#include "ui/screens/rating_info/rating_info_popup_template.h"
#include "ui/screens/rooms/room_popup_template.h"
#include "ui/screens/settings/settings_popup_presenter.h"
#include "ui/screens/settings/settings_popup_template.h"
#include "ui/screens/shop/shop_popup_template.h"
#include "ui/screens/tasks/tasks_popup_presenter.h"
#include "ui/screens/tasks/tasks_popup_template.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_template.h"
#include "ui/screens/welcome_back/welcome_back_popup_presenter.h"
#include "ui/screens/welcome_back/welcome_back_popup_template.h"

std::map<ScreenName, ScreenTemplate> ScreenTemplates(const ScreenServices& services) {
    const ScreenServices s = services;  // references only: each template keeps its own copy
    // Refers to the caller's Theme, not to a local, so a lambda that captures `&theme` stays valid
    // after this function returns; one that captured `&s` would not.
    const Theme& theme = s.theme;

    // Used by the conveyor, loader and truck popups, and through `room` by the power and marketing
    // rooms. Each lambda captures a copy, since this local ends with the function.
    const PipelinePopupServices pipeline{s.levels,      s.wallet,   s.energy,   s.effects,
                                         s.cameras,     s.tutorial, s.balances, s.playerLevel,
                                         s.gameActions, s.prices,   s.ads,      s.noEnergyToasts};
    const RoomPopupServices room{pipeline, s.rooms};
    const BankPopupServices bank{s.levels, s.effects, s.gameActions, s.ads, s.tutorial, s.cameras};
    // The presenters of these keep the services they are handed, so they live with the templates.
    auto events = std::make_shared<EventScreensServices>(EventScreensServices{s.events, s.effects, s.wallet, s.cameras,
                                                                              s.playerLevel, s.tutorial, s.balances,
                                                                              s.navigation, s.showRewardedAd});
    auto newContracts = std::make_shared<NewContractsServices>(NewContractsServices{
        s.trucks, s.levels, s.contracts, s.sprites, s.cameras, s.gameActions, s.tutorial, s.showRewardedAd});
    // One model serves every build of the settings popup: the lambda shares ownership of it and
    // passes the same object each time.
    auto settings = std::make_shared<SettingsPopupModel>(SettingsPopupModel{s.urls, s.settings});

    // The map copies its entries out of this initializer list, and the copies of a lambda share
    // what its shared_ptr points to. A name listed twice would still give one entry, without an
    // error. s.mainScreen() is called inside its lambda, because the model can be made only after
    // the game is loaded.
    std::map<ScreenName, ScreenTemplate> templates{
        {ScreenName::LoadingScreen, [s](Node& root) { BuildLoadingScreen(root, s.theme, s.loadingBackground); }},
        {ScreenName::MainScreen,
         [s](Node& root) { BuildMainScreen(root, s.theme, s.mainScreen(), s.navigation, s.coordinator); }},
        {ScreenName::ConveyorPopup,
         [&theme, pipeline, &conveyors = s.conveyors](Node& root) {
             // Conveyors, loaders and trucks share this builder and differ in the title and the
             // kind object, which is made anew on each build. The capture `&conveyors` binds to
             // the service itself, so it does not depend on `s` lasting.
             BuildPipelinePopup(root, theme, "ConveyorsTitle", ConveyorKind(conveyors), pipeline);
         }},
        {ScreenName::LoaderPopup,
         [&theme, pipeline, &loaders = s.loaders](Node& root) {
             BuildPipelinePopup(root, theme, "LoadersTitle", LoaderKind(loaders), pipeline);
         }},
        {ScreenName::TruckPopup,
         [&theme, pipeline, &trucks = s.trucks](Node& root) {
             BuildPipelinePopup(root, theme, "TrucksTitle", TruckKind(trucks), pipeline);
         }},
        {ScreenName::PowerRoomPopup, [&theme, room](Node& root) { BuildPowerRoomPopup(root, theme, room); }},
        {ScreenName::MarketingRoomPopup, [&theme, room, &marketing = s.marketing](
                                             Node& root) { BuildMarketingRoomPopup(root, theme, room, marketing); }},
        {ScreenName::InstantCashPopup,
         [s, bank](Node& root) { BuildInstantCashPopup(root, s.theme, bank, s.instantCash, s.flyingItems); }},
        {ScreenName::TemporaryBoostPopup, [&theme, bank](Node& root) { BuildTemporaryBoostPopup(root, theme, bank); }},
        {ScreenName::ShopPopup,
         [s](Node& root) {
             // The braced list fills the popup's services by position, so it must keep the order
             // their type expects. It is made afresh on each build from the captured `s`.
             BuildShopPopup(root, s.theme,
                            {s.shop, s.playerLevel, s.wallet, s.balances, s.effects, s.flyingItems, s.ads});
         }},
        {ScreenName::WelcomeBackPopup,
         [s](Node& root) {
             // AutoUpgrades gets a bundle of its own, nested as the last member: the wallet and
             // the levels are not in it and go to the popup alone.
             BuildWelcomeBackPopup(root, s.theme,
                                   {s.levels, s.wallet, s.income, s.flyingItems, s.ads,
                                    AutoUpgrades::Services{s.conveyors, s.loaders, s.trucks, s.rooms, s.energy,
                                                           s.playerLevel, s.gameActions, s.balances}});
         }},
        {ScreenName::ManagerPopup,
         [s](Node& root) {
             BuildManagerPopup(root, s.theme,
                               {s.wallet, s.cameras, s.trucks, s.loaders, s.conveyors, s.levels, s.balances,
                                s.gameActions, s.playerLevel, s.tutorial});
         }},
        {ScreenName::NewLevelScreen,
         [s](Node& root) {
             BuildNewLevelScreen(root, s.theme, {s.ads, s.balances, s.wallet, s.instantCash});
         }},
        {ScreenName::RatingInfoPopup, [s](Node& root) { BuildRatingInfoPopup(root, s.theme, s.reputation); }},
        {ScreenName::LevelUpInfoPopup,
         [s](Node& root) {
             BuildLevelUpInfoPopup(root, s.theme, {s.playerLevel, s.levels, s.loaders, s.conveyors, s.trucks});
         }},
        {ScreenName::SettingsPopup, [&theme, settings](Node& root) { BuildSettingsPopup(root, theme, *settings); }},
        {ScreenName::RateUsPopup,
         [s](Node& root) { BuildRateUsPopup(root, s.theme, s.gameActions, s.urls, s.settings); }},
        {ScreenName::EventPopup, [&theme, events](Node& root) { BuildEventPopup(root, theme, *events); }},
        {ScreenName::EventResultsPopup, [&theme, events](Node& root) { BuildEventResultsPopup(root, theme, *events); }},
        {ScreenName::ActiveEventPopup, [&theme, events](Node& root) { BuildActiveEventPopup(root, theme, *events); }},
        {ScreenName::NewContractsPopup,
         [&theme, newContracts](Node& root) { BuildNewContractsPopup(root, theme, *newContracts); }},
        {ScreenName::ContractsPopup,
         [s](Node& root) {
             // The logo lookup is passed as a function, so it runs when a logo is asked for; a
             // null result means there is none.
             BuildContractsPopup(root, s.theme,
                                 {s.levels, s.contracts, s.sprites, s.effects, s.marketing, s.cameras, s.wallet, s.ads,
                                  s.flyingItems, s.trucks, s.rooms, s.balances, s.reputation, s.gameActions, s.tutorial,
                                  s.playerLevel, s.navigation, s.clientLogo});
         }},
        {ScreenName::TasksPopup,
         [s](Node& root) {
             BuildTasksPopup(root, s.theme,
                             {s.levels, s.ads, s.tasks, s.tutorial, s.cameras, s.gameActions, s.flyingItems});
         }},
    };
    // The developers' panel is reachable in test builds only.
    if (s.isTestMode) {
        // showAdsDebugger is handed to a popup only inside this branch. It is empty in a shipped
        // build, and calling an empty std::function throws std::bad_function_call.
        auto cheats = std::make_shared<CheatsPopupServices>(
            CheatsPopupServices{s.wallet, s.income, s.levels, s.tasks, s.reputation, s.effects, s.gameActions, s.events,
                                s.playerLevel, s.showAdsDebugger});
        // Outside test mode the map has no entry for this name, so code that looks a template up
        // must allow for its absence.
        templates.emplace(ScreenName::CheatsPopup,
                          [&theme, cheats](Node& root) { BuildCheatsPopup(root, theme, *cheats); });
    }
    return templates;
}
