#pragma once

#include <functional>
#include <map>

#include "ui/framework/screens/screens_installer.h"

class CamerasDataProxy;
class EffectsDataProxy;
class EnergyDataProxy;
class FlyingItemsController;
class GameActionsListenerDataProxy;
class GameBalances;
class InstantCashManager;
class IRewardedAds;
class LevelsDataProxy;
class MarketingDataProxy;
class NoEnergyToastsFactory;
class PipelinesContentProvider;
class PlayerLevelDataProxy;
class RoomsDataProxy;
class ScreenCoordinator;
class ShopDataProxy;
class TutorialDataProxy;
class WalletDataProxy;
class ScreenNavigationSystem;
class Theme;
struct MainScreenModel;
struct Sprite;

/// What the screens that spend and earn work with: the player's data, the prices, the ads and the rewards.
struct SpendingServices {
    const GameBalances& balances;
    LevelsDataProxy& levels;
    WalletDataProxy& wallet;
    EnergyDataProxy& energy;
    EffectsDataProxy& effects;
    CamerasDataProxy& cameras;
    TutorialDataProxy& tutorial;
    PlayerLevelDataProxy& playerLevel;
    GameActionsListenerDataProxy& actions;
    RoomsDataProxy& rooms;
    const MarketingDataProxy& marketing;
    ShopDataProxy& shop;
    const PipelinesContentProvider& prices;
    const InstantCashManager& instantCash;
    IRewardedAds& ads;
    FlyingItemsController& flying;
    NoEnergyToastsFactory& toasts;
};

/// The run's services that the screens' presenters are given. Each is made by the run-wide installer; a
/// screen is built from its template the first time it is shown, when all of them exist.
struct ScreenServices {
    const Theme& theme;
    const Sprite& loadingBackground;
    /// Made when the main screen is first built, after the boot has loaded the game it shows.
    std::function<MainScreenModel&()> mainScreen;
    ScreenNavigationSystem& navigation;
    ScreenCoordinator& coordinator;
    SpendingServices spending;
};

/// Every screen of the game, by name, with the services its presenter needs bound: one entry per screen.
std::map<ScreenName, ScreenTemplate> ScreenTemplates(const ScreenServices& services);
