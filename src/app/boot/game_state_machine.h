#pragma once

#include <functional>
#include <string>

#include "app/boot/scene_loader.h"
#include "app/boot/state_machine.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

class AdsManager;
class DataController;
class GameNotificationsManager;
class IScreenNavigation;
class LevelsDataProxy;

/// The steady state: the game runs on its timers, movement, touches and value changes. The renderer lights
/// each frame from the scene's own sky and ground colours, so a new scene needs no refresh of its ambient light.
class GameLoopState : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

/// Shows the loading screen, loads a location's scene half a second later, then shows the main screen.
class LoadLevelState : public IPayloadedState<SceneNames, std::function<void()>> {
public:
    /// Gives the loading screen time to appear before the load takes the frame.
    static constexpr double SceneLoadDelay = 0.5;  // seconds
    static constexpr float JetSoundVolume = 0.7f;

    LoadLevelState(SceneLoader& sceneLoader, StateMachine& gameStateMachine, IScreenNavigation& screenNavigationSystem);

    /// `onSceneLoadedCallback` may be empty.
    void Enter(SceneNames sceneName, std::function<void()> onSceneLoadedCallback) override;
    void Exit() override {}

    const Property<float>& Progress() const { return _progress; }

private:
    void OnLoaded(SceneNames sceneName, const std::function<void()>& callback);

    SceneLoader& _sceneLoader;
    StateMachine& _gameStateMachine;
    IScreenNavigation& _screenNavigationSystem;
    Property<float> _progress{0};
    InOrderTokens _delays;  // never cancelled before the run ends: a second entry starts a second load
};

/// Runs once: the settings of the run, the first analytics event, notifications and ads, and the saved state,
/// then the saved location's load.
class BootstrapState : public IState {
public:
    BootstrapState(SceneLoader& sceneLoader, DataController& dataController, StateMachine& gameStateMachine,
                   LevelsDataProxy& levelsDataProxy, GameNotificationsManager& gameNotificationsManager,
                   AdsManager& adsManager, std::string appVersion);

    void Enter() override;
    void Exit() override {}

private:
    void OnBootSceneLoaded();

    SceneLoader& _sceneLoader;
    DataController& _dataController;
    StateMachine& _gameStateMachine;
    LevelsDataProxy& _levelsDataProxy;
    GameNotificationsManager& _gameNotificationsManager;
    AdsManager& _adsManager;
    std::string _appVersion;
};

/// Boots the game and moves it between locations: boot, then a level load, then the game loop, and a level load
/// again on every change of location.
class GameStateMachine : public StateMachine {
public:
    GameStateMachine(SceneLoader& sceneLoader, DataController& dataController,
                     IScreenNavigation& screenNavigationSystem, LevelsDataProxy& levelsDataProxy,
                     GameNotificationsManager& gameNotificationsManager, AdsManager& adsManager,
                     std::string appVersion);

    /// Runs the whole boot, up to the start of the first level load.
    void Initialize();
};
