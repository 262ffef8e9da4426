/*
 * Builds the services of a run in one constructor, ties them together, and takes them down again.
 * Construction follows the member order in the header; Initialize then starts the services that
 * need a second pass, once all of them exist. The screen templates reach back through references
 * and lambdas, so the main screen's model and rewarded ads are resolved only when a screen asks
 * for them. Focus changes are passed on in a fixed order. Dispose ends the nodes that point into
 * the services before the services themselves.
 */
#include "app/installers/project_context_installer.h"

#include "app/app.h"
#include "app/installers/game_scene_installer.h"
#include "app/installers/screen_templates.h"
#include "art/sound/audio_catalogue.h"
#include "core/sound/sounds_manager.h"
#include "data/balances/balances_loader.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_template.h"

namespace {

// The overlay draws above every screen, the factory's floating texts under them all.
constexpr int OverlayOrder = static_cast<int>(UIOrderLayer::Toasts) * UILayerConfigurator::LayerShift + 50;
constexpr int WorldToastsOrder = -1;
// Sets how late the end of an ad can be noticed: up to about a tenth of a second after it stops
// playing.
constexpr double AdEndPollSeconds = 0.1;

// The parent owns the new node, so the returned reference is good only until the parent is
// destroyed. The sort order decides what covers what: WorldToasts at -1 falls below a canvas at 0.
Node& CanvasNode(Node& parent, std::string name, int sortOrder) {
    Node& node = parent.AddChild(std::move(name));
    auto& canvas = node.Add<Canvas>();
    canvas.Fill();
    canvas.sortOrder = sortOrder;
    return node;
}

// Notes the keys on the way through, before the templates are moved into the screens installer.
// The map iterates in key order, so the names come out sorted and without duplicates. The names
// are appended, so the vector must already be constructed; the header therefore declares
// _registeredScreens ahead of _screensInstaller.
std::map<ScreenName, ScreenTemplate> Registered(std::vector<ScreenName>& names,
                                                std::map<ScreenName, ScreenTemplate> templates) {
    for (const auto& entry : templates) names.push_back(entry.first);
    return templates;
}

/// The tutorial's overlay lives beside the screens for the whole run, above them all.
TutorialOverlayPresenter& TutorialOverlayOf(Node& interface, const Theme& theme) {
    Node& root = interface.AddChild("TutorialOverlay");
    BuildTutorialOverlay(root, theme);
    // The result is dereferenced unchecked: BuildTutorialOverlay has to leave the presenter on
    // this very node, not on a child.
    return *root.Get<TutorialOverlayPresenter>();
}

// Runs each time the scene loader asks for a scene, so the picture size is read at that moment and
// not when the project context was made.
std::unique_ptr<SceneContext> BuildScene(ProjectContextInstaller& project, App& app, SceneNames scene, Node& root) {
    return std::make_unique<GameSceneInstaller>(project, scene, root, app.PictureSize());
}

}  // namespace

// Members are made in the order the header declares them, whatever the order of this list. The
// screen templates receive references to members declared further down, such as the navigation
// system, the coordinator and the ads manager; until this constructor is done, those references
// may be stored but not used. DataProxies, ProjectActivatables and Groups are called from the list
// too, so the members they name must be declared above the member that calls them.
ProjectContextInstaller::ProjectContextInstaller(App& app)
    : _buildSettings(BuildSettingsFrom(app.GetSettings())),
      _gameBalances(BalancesLoader::Load(app.AssetsFolder() / "balances")),
      _interfaceArt(app.AssetsFolder() / "sprites", app.PictureSize()),
      _theme(app.GetFont(), app.Texts(), _interfaceArt.Icons()),
      _spritesAssets(_interfaceArt.Catalogue(_theme.Sprites())),
      _audioAssets(MakeAudioAssets()),
      _projectActivatablesController(ProjectActivatables()),
      _sceneLoader(app.GetEngine().Root(),
                   [this, &app](SceneNames scene, Node& root) { return BuildScene(*this, app, scene, root); }),
      _newReputationDataProxy(_gameBalances),
      _eventsDataProxy(_gameBalances, _spritesAssets, _buildSettings.isTestMode),
      _tutorialDataProxy(_gameBalances, _spritesAssets),
      _walletDataProxy(_gameBalances),
      _loadersDataProxy(_gameBalances),
      _conveyorsDataProxy(_gameBalances),
      _truckParkingsDataProxy(_gameBalances),
      _roomsDataProxy(_gameBalances),
      _energyDataProxy(_gameBalances),
      _contractsDataProxy(_gameBalances),
      _tasksDataProxy(_gameBalances),
      _playerLevelDataProxy(_gameBalances),
      _incomeDataProxy(_gameBalances),
      _marketingDataProxy(_gameBalances),
      _dataController(DataProxies(), _gameBalances, app.Save(), app.DataFolder().string() + "/"),
      _interface(app.GetEngine().Root().AddChild("Interface")),
      _overlay(CanvasNode(_interface, "Overlay", OverlayOrder)),
      _worldToasts(CanvasNode(_interface, "WorldToasts", WorldToastsOrder)),
      _screensInstaller(
          _interface,
          Registered(_registeredScreens,
                     ScreenTemplates({
                         .theme = _theme,
                         .sprites = _spritesAssets,
                         .loadingBackground = _interfaceArt.LoadingBackground(),
                         .mainScreen = [this, &app]() -> MainScreenModel& { return MainScreen(app); },
                         .navigation = _screenNavigationSystem,
                         .coordinator = _screenCoordinator,
                         .flyingItems = _flyingItemsController,
                         .noEnergyToasts = _noEnergyToastsFactory,
                         .balances = _gameBalances,
                         .wallet = _walletDataProxy,
                         .levels = _levelsDataProxy,
                         .energy = _energyDataProxy,
                         .effects = _effectsDataProxy,
                         .cameras = _camerasDataProxy,
                         .tutorial = _tutorialDataProxy,
                         .playerLevel = _playerLevelDataProxy,
                         .gameActions = _gameActionsListenerDataProxy,
                         .conveyors = _conveyorsDataProxy,
                         .loaders = _loadersDataProxy,
                         .trucks = _truckParkingsDataProxy,
                         .rooms = _roomsDataProxy,
                         .income = _incomeDataProxy,
                         .tasks = _tasksDataProxy,
                         .reputation = _newReputationDataProxy,
                         .events = _eventsDataProxy,
                         .contracts = _contractsDataProxy,
                         .marketing = _marketingDataProxy,
                         .clientLogo = [this](const std::string& icon) { return _interfaceArt.ClientLogo(icon); },
                         .shop = _shopDataProxy,
                         .prices = _pipelinesContentProvider,
                         .instantCash = _instantCashManager,
                         .ads = _adsManager,
                         .showRewardedAd =
                             [this](AdsPlacement placement, auto onRewarded, auto onEnded) {
                                 // Both callbacks arrive as generic parameters and become
                                 // std::function here, so whatever a screen passes must be
                                 // copyable.
                                 ShowRewardedAd(placement, std::move(onRewarded), std::move(onEnded));
                             },
                         .urls = app.Urls(),
                         .settings = app.GetSettings(),
                         .showAdsDebugger = [&app] { app.Ads().ShowMediationDebugger(); },
                         .isTestMode = _buildSettings.isTestMode,
                     }))),
      _tutorialOverlay(TutorialOverlayOf(_interface, _theme)),
      _screenNavigationSystem(_screensInstaller),
      _flyingItemsFactory(_overlay),
      _flyingItemsSpawner(_flyingItemsFactory, _spritesAssets),
      _rewardsReceiver(_walletDataProxy, _playerLevelDataProxy, _newReputationDataProxy),
      _flyingItemsController(_rewardsReceiver, _screenCoordinator, _flyingItemsSpawner),
      _badgeFactory(_overlay, _theme, _tutorialDataProxy),
      _noEnergyToastsFactory(_overlay, _theme),
      _handPointersFactory(_overlay, _theme, _interfaceArt.Hands(), _interfaceArt.Ring()),
      _toastsFactory(_worldToasts, _theme),
      _gameNotificationsManager(app.GetNotifications()),
      _pushNotificationManager(app.GetNotifications(), _eventsDataProxy, _walletDataProxy, _contractsDataProxy,
                               _incomeDataProxy, _levelsDataProxy),
      _adsManager(app.Ads(),
                  AdsConfiguration{.sdkKey = app.GetSettings().adsSdkKey,
                                   .rewardedAdUnitId = app.GetSettings().rewardedAdUnitId,
                                   .interstitialAdUnitId = app.GetSettings().interstitialAdUnitId},
                  app.Connectivity(), _gameActionsListenerDataProxy, _levelsDataProxy, app.GetEngine().Quitting()),
      _gameStateMachine(_sceneLoader, _dataController, _screenNavigationSystem, _levelsDataProxy,
                        _gameNotificationsManager, _adsManager, _buildSettings.versionInfo),
      _levelsManager(_levelsDataProxy, _gameStateMachine),
      _instantCashManager(_gameBalances, _walletDataProxy, _effectsDataProxy, _newReputationDataProxy),
      _unlocksManager(_playerLevelDataProxy, _gameBalances, Groups()),
      _experienceManager(_playerLevelDataProxy, _gameBalances, Groups()),
      _pipelinesContentProvider({_truckParkingsDataProxy, _walletDataProxy, _loadersDataProxy, _conveyorsDataProxy,
                                 _roomsDataProxy, _levelsDataProxy, _effectsDataProxy}),
      _flyingCoins(_flyingItemsController),
      _worldToastsAdapter(_toastsFactory),
      _locationData{
          _gameBalances,           _levelsDataProxy,    _walletDataProxy,        _effectsDataProxy,
          _newReputationDataProxy, _incomeDataProxy,    _energyDataProxy,        _marketingDataProxy,
          _conveyorsDataProxy,     _loadersDataProxy,   _truckParkingsDataProxy, _roomsDataProxy,
          _camerasDataProxy,       _contractsDataProxy, _tutorialDataProxy,      _gameActionsListenerDataProxy,
          _screenNavigationSystem, _flyingCoins,        _worldToastsAdapter},
      _context(app.GetEngine().Root().AddChild("ProjectContext")),
      _soundsManager(_context.Add<SoundsManager>()) {
    // The sound manager was made by its node without arguments, so its catalogue and preferences
    // are handed over in this separate step.
    _soundsManager.Construct(_audioAssets, app.Preferences());
    // The data controller saves first, so everything after it on the same loss of focus sees a saved game.
    _focus = app.GetEngine().FocusChanged().Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

// Runs while every member is still alive; the members are then destroyed in reverse order of
// declaration.
ProjectContextInstaller::~ProjectContextInstaller() {
    Dispose();
}

// The pointers lead to members of this object and pass no ownership, so the controller that keeps
// them must not outlive it.
std::vector<IProjectLevelActivatable*> ProjectContextInstaller::ProjectActivatables() {
    return {&_backgroundMusicManager};
}

// A proxy has to be listed here to reach the data controller; the cameras and marketing proxies
// are not in the list. The position matters, as it is the order of loading.
std::vector<IDataProxy*> ProjectContextInstaller::DataProxies() {
    return {
        &_newReputationDataProxy, &_eventsDataProxy,      &_effectsDataProxy,
        &_shopDataProxy,          &_tutorialDataProxy,    &_walletDataProxy,
        &_loadersDataProxy,       &_conveyorsDataProxy,   &_truckParkingsDataProxy,
        &_roomsDataProxy,         &_energyDataProxy,      &_contractsDataProxy,
        &_tasksDataProxy,         &_playerLevelDataProxy, &_gameActionsListenerDataProxy,
        &_levelsDataProxy,        &_incomeDataProxy,
    };
}

void ProjectContextInstaller::Initialize() {
    _projectActivatablesController.Initialize();
    _gameStateMachine.Initialize();
    // Closes a cycle: the flying items controller was constructed with this receiver, so the
    // receiver can get the controller only now.
    _rewardsReceiver.Initialize(_flyingItemsController);
    _levelsManager.Initialize();
    _unlocksManager.Initialize();
    _experienceManager.Initialize();
    _pipelinesContentProvider.Initialize();
}

void ProjectContextInstaller::Dispose() {
    // Goes first so that no focus change reaches services that are already being closed.
    _focus.Cancel();
    // The scene's services and the screens point into the services below: they end first, and at once.
    _sceneLoader.Close();
    _context.Destroy();
    _interface.Destroy();
    // Collecting here makes the destroyed nodes go now, while the services they refer to still
    // exist. From this point _interface, _overlay, _worldToasts and _context, and the components
    // under them, must not be touched.
    Engine::Current().Root().CollectDestroyed();
    // Drops the watch on an ad still running; its onEnded is not called.
    _adEnd.Cancel();
    _rewardsReceiver.Dispose();
    _unlocksManager.Dispose();
    _levelsManager.Dispose();
    _adsManager.Dispose();
    _projectActivatablesController.Dispose();
}

MainScreenModel& ProjectContextInstaller::MainScreen(App& app) {
    // Built on the first request and kept, so later calls return the same model.
    if (!_mainScreenSources) {
        _mainScreenSources = std::make_unique<MainScreenSources>(MainScreenSources::Proxies{
            .wallet = _walletDataProxy,
            .levels = _levelsDataProxy,
            .gameActions = _gameActionsListenerDataProxy,
            .energy = _energyDataProxy,
            .contracts = _contractsDataProxy,
            .cameras = _camerasDataProxy,
            .effects = _effectsDataProxy,
            .events = _eventsDataProxy,
            .income = _incomeDataProxy,
            .balances = _gameBalances,
            .tutorial = _tutorialDataProxy,
            .tasks = _tasksDataProxy,
            .playerLevel = _playerLevelDataProxy,
            .reputation = _newReputationDataProxy,
            .badges = _badgeFactory,
            .texts = app.Texts(),
            .isTestMode = _buildSettings.isTestMode,
        });
    }
    return _mainScreenSources->Model();
}

ProductionGroups ProjectContextInstaller::Groups() {
    // Filled by position, with the truck parkings before the loaders; Objects in the header has
    // these two the other way round.
    return {_conveyorsDataProxy, _truckParkingsDataProxy, _loadersDataProxy, _roomsDataProxy};
}

void ProjectContextInstaller::ShowRewardedAd(AdsPlacement placement, std::function<void()> onRewarded,
                                             std::function<void()> onEnded) {
    if (!_adsManager.IsRewardedAdReady()) {
        // The reward callback is left empty, so this attempt grants nothing even if an ad loads
        // later.
        _adsManager.ShowRewardedAds({}, placement);  // logs and loads one
        // Runs before this method returns, so a caller must be ready for onEnded within its own
        // call.
        if (onEnded) onEnded();
        return;
    }
    _adsManager.ShowRewardedAds(std::move(onRewarded), placement);
    // The network answers a step later; the ad is over once it no longer plays.
    _adEnd = Time::EveryUnscaled(AdEndPollSeconds, [this, onEnded = std::move(onEnded), started = false]() mutable {
        // Only a change from playing to not playing counts as the end. For example, a tick at 0.1
        // s finds nothing playing and waits, one at 0.2 s sees the ad and sets started, and the
        // first tick that finds it gone goes on to onEnded.
        if (_adsManager.IsRewardedPlaying()) {
            started = true;
            return;
        }
        if (!started) return;
        // The callback is moved to a local because cancelling may destroy this lambda with its
        // captures. Cancelling comes before the call, as onEnded may ask for another ad and put a
        // new watch in _adEnd, which a later cancel would stop.
        auto ended = std::move(onEnded);
        _adEnd.Cancel();
        if (ended) ended();
    });
}

void ProjectContextInstaller::OnApplicationFocus(bool hasFocus) {
    _dataController.OnApplicationFocus(hasFocus);  // saves first: what follows sees a saved game
    _eventsDataProxy.OnApplicationFocus(hasFocus);
    _effectsDataProxy.OnApplicationFocus(hasFocus);
    // Last, so the events proxy it was constructed with has already handled the same focus change.
    _pushNotificationManager.OnApplicationFocus(hasFocus);
}
