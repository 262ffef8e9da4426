#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/framework/screens/screens_installer.h"
#include "ui/screens/event_popup/event_screens.h"

class CamerasDataProxy;
class ContractsDataProxy;
class ConveyorsDataProxy;
class EffectsDataProxy;
class EnergyDataProxy;
class EventsDataProxy;
class FlyingItemsController;
class GameActionsListenerDataProxy;
class GameBalances;
class IRewardedAds;
class IncomeDataProxy;
class InstantCashManager;
class LevelsDataProxy;
class LoadersDataProxy;
class MarketingDataProxy;
class NewReputationDataProxy;
class NoEnergyToastsFactory;
class PipelinesContentProvider;
class PlayerLevelDataProxy;
class RoomsDataProxy;
class ScreenCoordinator;
class ScreenNavigationSystem;
class ShopDataProxy;
class TasksDataProxy;
class Theme;
class TruckParkingsDataProxy;
class TutorialDataProxy;
class UrlOpener;
class WalletDataProxy;
struct MainScreenModel;
struct Settings;
struct Sprite;
struct SpritesAssets;

/// The run's services that the screens' presenters are given. Each is made by the run-wide installer; a
/// screen is built from its template the first time it is shown, when all of them exist.
struct ScreenServices {
    const Theme& theme;
    const SpritesAssets& sprites;
    const Sprite& loadingBackground;
    /// Made when the main screen is first built, after the boot has loaded the game it shows.
    std::function<MainScreenModel&()> mainScreen;
    ScreenNavigationSystem& navigation;
    ScreenCoordinator& coordinator;
    FlyingItemsController& flyingItems;
    NoEnergyToastsFactory& noEnergyToasts;
    const GameBalances& balances;
    WalletDataProxy& wallet;
    LevelsDataProxy& levels;
    EnergyDataProxy& energy;
    EffectsDataProxy& effects;
    CamerasDataProxy& cameras;
    TutorialDataProxy& tutorial;
    PlayerLevelDataProxy& playerLevel;
    GameActionsListenerDataProxy& gameActions;
    ConveyorsDataProxy& conveyors;
    LoadersDataProxy& loaders;
    TruckParkingsDataProxy& trucks;
    RoomsDataProxy& rooms;
    IncomeDataProxy& income;
    TasksDataProxy& tasks;
    NewReputationDataProxy& reputation;
    EventsDataProxy& events;
    ContractsDataProxy& contracts;
    const MarketingDataProxy& marketing;
    /// A client's logo by its contract's icon key; none without one.
    std::function<const Sprite*(const std::string& icon)> clientLogo;
    ShopDataProxy& shop;
    const PipelinesContentProvider& prices;
    const InstantCashManager& instantCash;
    IRewardedAds& ads;
    ShowRewardedAd showRewardedAd;
    UrlOpener& urls;
    const Settings& settings;
    /// The test build's cheats; none in a shipped build, which then has no cheats popup.
    std::function<void()> showAdsDebugger;
    bool isTestMode = false;
};

/// Every screen of the game, by name, with the services its presenter needs bound: one entry per screen.
std::map<ScreenName, ScreenTemplate> ScreenTemplates(const ScreenServices& services);
