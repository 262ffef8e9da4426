/*
 * Watches the current level and enters the level load for each change, with a callback that
 * reports the level to the proxy only after its scene is loaded.
 */
#include "app/boot/levels_manager.h"

#include "app/boot/game_state_machine.h"
#include "data/proxies/levels_data_proxy.h"

LevelsManager::LevelsManager(LevelsDataProxy& levelsDataProxy, GameStateMachine& gameStateMachine)
    : _levelsDataProxy(levelsDataProxy), _gameStateMachine(gameStateMachine) {}

void LevelsManager::Initialize() {
    _compositeDisposable += _levelsDataProxy.ObservableCurrentLevel().SubscribeChanges([this](GameLevelId level) {
        _gameStateMachine.Enter<LoadLevelState>(
            LevelsDataProxy::SceneByLevel(level),
            std::function<void()>([this, level] { _levelsDataProxy.ChangedLevel(level); }));
    });
}
