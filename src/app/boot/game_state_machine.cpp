/*
 * Runs the boot as a chain of states. The bootstrap state starts notifications, ads and the saved
 * data, then enters the level load, which shows the loading screen, waits, has the scene loaded
 * and enters the game loop. Each state enters the next one itself, from a callback of the work it
 * waited for. Initialize therefore returns with the first level load still pending, and a later
 * change of location joins the chain at the level load.
 */
#include "app/boot/game_state_machine.h"

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/state/data_controller.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/game_notifications_manager.h"
#include "ui/framework/navigation/screen_navigation.h"
#include "ui/screens/loading/loading_screen_view_info.h"

LoadLevelState::LoadLevelState(SceneLoader& sceneLoader, StateMachine& gameStateMachine,
                               IScreenNavigation& screenNavigationSystem)
    : _sceneLoader(sceneLoader), _gameStateMachine(gameStateMachine), _screenNavigationSystem(screenNavigationSystem) {}

void LoadLevelState::Enter(SceneNames sceneName, std::function<void()> onSceneLoadedCallback) {
    // The property outlives a load and still holds 1 from the one before, so it is reset before
    // the loading screen gets a pointer to it.
    _progress.Set(0);
    _screenNavigationSystem.ExecuteNavigationCommand(
        NavigationCommand()
            .CloseAllScreens()
            .ShowNextScreen(ScreenName::LoadingScreen)
            .WithExtraData(LoadingScreenViewInfo{.LoadingProgress = &_progress})
            .WithoutAnimation());
    // The delay is the same for each entry, so the actions run in the order they were added, which
    // InOrderTokens relies on.
    _delays.Add(Time::After(SceneLoadDelay, [this, sceneName, callback = std::move(onSceneLoadedCallback)] {
        // Only counts the action as run. Its token stays until the next Add, so it is not released
        // from inside its own action.
        _delays.Ran();
        _sceneLoader.Load(sceneName, [this, sceneName, callback] { OnLoaded(sceneName, callback); });
    }));
}

void LoadLevelState::OnLoaded(SceneNames sceneName, const std::function<void()>& callback) {
    SoundsManager::PlaySound(AudioKey::JetSound, JetSoundVolume);
    _screenNavigationSystem.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(ScreenName::MainScreen));
    _progress.Set(1);
    // Runs once the main screen has been asked for and before the game loop is entered. The boot's
    // own load passes an empty callback.
    if (callback) callback();
    Log::Info("Loaded {}", ToString(sceneName));
    _gameStateMachine.Enter<GameLoopState>();
}

BootstrapState::BootstrapState(SceneLoader& sceneLoader, DataController& dataController, StateMachine& gameStateMachine,
                               LevelsDataProxy& levelsDataProxy, GameNotificationsManager& gameNotificationsManager,
                               AdsManager& adsManager, std::string appVersion)
    : _sceneLoader(sceneLoader),
      _dataController(dataController),
      _gameStateMachine(gameStateMachine),
      _levelsDataProxy(levelsDataProxy),
      _gameNotificationsManager(gameNotificationsManager),
      _adsManager(adsManager),
      _appVersion(std::move(appVersion)) {}

void BootstrapState::Enter() {
    // The frame rate is the engine's fixed 60 steps a second, and the window never lets the screen sleep.
    _sceneLoader.Load(SceneNames::BootScene, [this] { OnBootSceneLoaded(); });
}

void BootstrapState::OnBootSceneLoaded() {
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::app_opened, {{AnalyticsKeys::app_version, _appVersion}});
    Log::Info("Loaded BootScene");
    _gameNotificationsManager.Initialize();
    _adsManager.Initialize();
    // The saved state has to be in place before the next line asks for the current level's scene.
    _dataController.Initialize();
    // This state is already the active one while its Enter runs, so the change made here exits it
    // properly.
    _gameStateMachine.Enter<LoadLevelState>(_levelsDataProxy.CurrentLevelScene(), std::function<void()>());
}

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, DataController& dataController,
                                   IScreenNavigation& screenNavigationSystem, LevelsDataProxy& levelsDataProxy,
                                   GameNotificationsManager& gameNotificationsManager, AdsManager& adsManager,
                                   std::string appVersion) {
    // The states keep a reference to the machine that owns them; none is entered before
    // Initialize.
    AddNewState(std::make_unique<BootstrapState>(sceneLoader, dataController, *this, levelsDataProxy,
                                                 gameNotificationsManager, adsManager, std::move(appVersion)));
    AddNewState(std::make_unique<LoadLevelState>(sceneLoader, *this, screenNavigationSystem));
    AddNewState(std::make_unique<GameLoopState>());
}

void GameStateMachine::Initialize() {
    Enter<BootstrapState>();
}
