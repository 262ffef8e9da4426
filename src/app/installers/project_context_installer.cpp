#include "app/installers/project_context_installer.h"

#include "app/app.h"
#include "app/installers/game_scene_installer.h"
#include "art/sound/audio_catalogue.h"
#include "core/sound/sounds_manager.h"
#include "data/balances/balances_loader.h"

namespace {

std::unique_ptr<SceneContext> BuildScene(ProjectContextInstaller& project, App& app, SceneNames scene, Node& root) {
    return std::make_unique<GameSceneInstaller>(project.Ads(), project.Location(), scene, root, app.PictureSize());
}

}  // namespace

ProjectContextInstaller::ProjectContextInstaller(App& app)
    : _buildSettings(BuildSettingsFrom(app.GetSettings())),
      _gameBalances(BalancesLoader::Load(app.AssetsFolder() / "balances")),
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
      _dataController(DataProxies(), _gameBalances, app.Save(), app.DataFolder().string() + "/"),
      _gameNotificationsManager(app.GetNotifications()),
      _adsManager(app.Ads(),
                  AdsConfiguration{.sdkKey = app.GetSettings().adsSdkKey,
                                   .rewardedAdUnitId = app.GetSettings().rewardedAdUnitId,
                                   .interstitialAdUnitId = app.GetSettings().interstitialAdUnitId},
                  app.Connectivity(), _gameActionsListenerDataProxy, _levelsDataProxy, app.GetEngine().Quitting()),
      _gameStateMachine(_sceneLoader, _dataController, _screenNavigationSystem, _levelsDataProxy,
                        _gameNotificationsManager, _adsManager, _buildSettings.versionInfo),
      _levelsManager(_levelsDataProxy, _gameStateMachine),
      _marketingDataProxy(_gameBalances),
      _locationData{
          _gameBalances,           _levelsDataProxy,    _walletDataProxy,        _effectsDataProxy,
          _newReputationDataProxy, _incomeDataProxy,    _energyDataProxy,        _marketingDataProxy,
          _conveyorsDataProxy,     _loadersDataProxy,   _truckParkingsDataProxy, _roomsDataProxy,
          _camerasDataProxy,       _contractsDataProxy, _tutorialDataProxy,      _gameActionsListenerDataProxy,
          _screenNavigationSystem},
      _context(app.GetEngine().Root().AddChild("ProjectContext")),
      _soundsManager(_context.Add<SoundsManager>()) {
    _soundsManager.Construct(_audioAssets, app.Preferences());
    // The data controller saves first, so everything after it on the same loss of focus sees a saved game.
    _focus = app.GetEngine().FocusChanged().Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

ProjectContextInstaller::~ProjectContextInstaller() {
    Dispose();
}

std::vector<IProjectLevelActivatable*> ProjectContextInstaller::ProjectActivatables() {
    return {&_backgroundMusicManager};
}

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
    _levelsManager.Initialize();
}

void ProjectContextInstaller::Dispose() {
    _focus.Cancel();
    _context.Destroy();
    _levelsManager.Dispose();
    _adsManager.Dispose();
    _projectActivatablesController.Dispose();
}

void ProjectContextInstaller::OnApplicationFocus(bool hasFocus) {
    _dataController.OnApplicationFocus(hasFocus);
    _eventsDataProxy.OnApplicationFocus(hasFocus);
    _effectsDataProxy.OnApplicationFocus(hasFocus);
}
