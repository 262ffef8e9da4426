#pragma once

#include <memory>
#include <vector>

#include "app/boot/game_state_machine.h"
#include "app/boot/levels_manager.h"
#include "app/boot/scene_loader.h"
#include "app/installers/interface_adapters.h"
#include "app/installers/interface_art.h"
#include "core/activation/activatables_controller.h"
#include "core/build/build_settings.h"
#include "core/catalogues/sprites_assets.h"
#include "core/sound/audio_assets.h"
#include "core/sound/background_music_manager.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/shop_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/data_controller.h"
#include "economy/managers/balance_managers.h"
#include "economy/upgrades/pipelines_content_provider.h"
#include "locations/common/location_data.h"
#include "progression/common/production_objects.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/game_notifications_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "ui/framework/badges/badge_view.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/flying/proxy_rewards_receiver.h"
#include "ui/framework/flying/screen_coordinator.h"
#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/framework/screens/screens_installer.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/toasts/no_energy_toast_view.h"
#include "ui/framework/toasts/toast_view.h"
#include "ui/screens/hand_pointer/hand_pointer_view.h"
#include "ui/screens/main/main_screen_sources.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_view.h"

class App;
class SoundsManager;

/// The services of the whole run, as members in the order they are made, so that a service missing its
/// dependency does not compile. `Initialize` lists the order of initialisation, `ProjectActivatables` that of
/// activation and `DataProxies` the order in which the proxies take the loaded state.
class ProjectContextInstaller {
public:
    /// Throws `BalancesError` when the designer data is wrong.
    explicit ProjectContextInstaller(App& app);
    ~ProjectContextInstaller();
    ProjectContextInstaller(const ProjectContextInstaller&) = delete;
    ProjectContextInstaller& operator=(const ProjectContextInstaller&) = delete;

    /// The initialisation pass, which runs the boot. Once.
    void Initialize();

    GameStateMachine& StateMachine() { return _gameStateMachine; }
    AdsManager& Ads() { return _adsManager; }
    SceneLoader& Scenes() { return _sceneLoader; }
    DataController& Data() { return _dataController; }
    ScreenNavigationSystem& Screens() { return _screenNavigationSystem; }
    const Theme& GetTheme() const { return _theme; }
    FlyingItemsController& FlyingItems() { return _flyingItemsController; }
    ScreenCoordinator& Coordinator() { return _screenCoordinator; }
    const InterfaceArt& Art() const { return _interfaceArt; }
    InterfaceArt& Art() { return _interfaceArt; }
    /// The canvas under the screens where labels over the world are drawn.
    Node& WorldCanvas() { return _worldToasts; }
    /// The screens that have a template, in the order of their names.
    const std::vector<ScreenName>& RegisteredScreens() const { return _registeredScreens; }
    const SpritesAssets& Sprites() const { return _spritesAssets; }
    TutorialOverlayPresenter& TutorialOverlay() { return _tutorialOverlay; }
    HandPointersFactory& HandPointers() { return _handPointersFactory; }
    const Sprite& VisitorWarning() const { return _interfaceArt.VisitorWarning(); }
    const GameBalances& Balances() const { return _gameBalances; }
    const InstantCashManager& InstantCash() const { return _instantCashManager; }
    const BuildSettings& Build() const { return _buildSettings; }
    LevelsDataProxy& Levels() { return _levelsDataProxy; }
    WalletDataProxy& Wallet() { return _walletDataProxy; }
    GameActionsListenerDataProxy& GameActions() { return _gameActionsListenerDataProxy; }
    LocationData& Location() { return _locationData; }
    EventsDataProxy& Events() { return _eventsDataProxy; }
    TasksDataProxy& Tasks() { return _tasksDataProxy; }
    PlayerLevelDataProxy& PlayerLevel() { return _playerLevelDataProxy; }
    ProductionObjects Objects() {
        return {_conveyorsDataProxy, _loadersDataProxy, _truckParkingsDataProxy, _roomsDataProxy};
    }

private:
    std::vector<IProjectLevelActivatable*> ProjectActivatables();
    std::vector<IDataProxy*> DataProxies();
    void Dispose();
    void OnApplicationFocus(bool hasFocus);
    MainScreenModel& MainScreen(App& app);
    ProductionGroups Groups();
    /// A rewarded ad as the screens ask for one: `onEnded` runs once it is over, or at once with none ready.
    void ShowRewardedAd(AdsPlacement placement, std::function<void()> onRewarded, std::function<void()> onEnded);

    // Designer data and the build's record
    BuildSettings _buildSettings;
    GameBalances _gameBalances;
    InterfaceArt _interfaceArt;
    Theme _theme;
    SpritesAssets _spritesAssets;
    AudioAssets _audioAssets;

    // Services, in the order they are made: the bindings in order, each one's dependencies first, so every
    // service is given only services that exist already. The state machine's dependencies come before it, the
    // data controller's proxies before it.
    BackgroundMusicManager _backgroundMusicManager;
    ProjectActivatablesController _projectActivatablesController;
    SceneLoader _sceneLoader;
    NewReputationDataProxy _newReputationDataProxy;
    EventsDataProxy _eventsDataProxy;
    EffectsDataProxy _effectsDataProxy;
    ShopDataProxy _shopDataProxy;
    TutorialDataProxy _tutorialDataProxy;
    WalletDataProxy _walletDataProxy;
    LoadersDataProxy _loadersDataProxy;
    ConveyorsDataProxy _conveyorsDataProxy;
    TruckParkingsDataProxy _truckParkingsDataProxy;
    RoomsDataProxy _roomsDataProxy;
    EnergyDataProxy _energyDataProxy;
    ContractsDataProxy _contractsDataProxy;
    TasksDataProxy _tasksDataProxy;
    PlayerLevelDataProxy _playerLevelDataProxy;
    GameActionsListenerDataProxy _gameActionsListenerDataProxy;
    LevelsDataProxy _levelsDataProxy;
    CamerasDataProxy _camerasDataProxy;
    IncomeDataProxy _incomeDataProxy;
    MarketingDataProxy _marketingDataProxy;
    DataController _dataController;
    // The interface: the screens under one node of the engine's tree, and an overlay canvas above them for
    // what flies or pops up over every screen.
    Node& _interface;
    Node& _overlay;
    Node& _worldToasts;                          // under the screens: the factory's floating texts
    std::vector<ScreenName> _registeredScreens;  // those the installer below has templates of
    ScreensInstaller _screensInstaller;
    TutorialOverlayPresenter& _tutorialOverlay;
    ScreenNavigationSystem _screenNavigationSystem;
    FlyingItemsFactory _flyingItemsFactory;
    FlyingItemsSpawner _flyingItemsSpawner;
    ProxyRewardsReceiver _rewardsReceiver;
    ScreenCoordinator _screenCoordinator;
    FlyingItemsController _flyingItemsController;
    BadgeFactory _badgeFactory;
    NoEnergyToastsFactory _noEnergyToastsFactory;
    HandPointersFactory _handPointersFactory;
    ToastsFactory _toastsFactory;
    std::unique_ptr<MainScreenSources> _mainScreenSources;  // made with the main screen, once loaded
    GameNotificationsManager _gameNotificationsManager;
    PushNotificationManager _pushNotificationManager;
    AdsManager _adsManager;
    GameStateMachine _gameStateMachine;
    LevelsManager _levelsManager;
    InstantCashManager _instantCashManager;
    UnlocksManager _unlocksManager;
    ExperienceManager _experienceManager;
    PipelinesContentProvider _pipelinesContentProvider;
    FlyingCoins _flyingCoins;
    WorldToasts _worldToastsAdapter;
    LocationData _locationData;  // what a location scene takes of the above

    // The run-wide context's own nodes: the sound manager
    Node& _context;
    SoundsManager& _soundsManager;
    Subscription _focus;
    Subscription _adEnd;  // watches the rewarded ad that a screen asked for
};
