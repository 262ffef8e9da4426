/*
 * Loads the current and last unlocked locations into properties and maps a location to its scene.
 */
#include "data/proxies/levels_data_proxy.h"

#include <stdexcept>

#include "data/state/game_state_model.h"

void LevelsDataProxy::SetGameState(GameStateModel& state) {
    _observableCurrentLevel.Set(state.currentGameLevel);
    _lastLevel.Set(state.lastUnlockedGameLevel);
    // Both handlers hold a reference to the state, so it must outlive these subscriptions.
    _subscriptions +=
        _observableCurrentLevel.Subscribe([&state](GameLevelId level) { state.currentGameLevel = level; });
    _subscriptions += _lastLevel.Subscribe([&state](GameLevelId level) { state.lastUnlockedGameLevel = level; });
}

SceneNames LevelsDataProxy::SceneByLevel(GameLevelId level) {
    switch (level) {
        case GameLevelId::Level1: return SceneNames::Level1Scene;
        case GameLevelId::Level2: return SceneNames::Level2Scene;
        case GameLevelId::Level3: return SceneNames::Level3Scene;
    }
    // Reached by a value without a case, so a new location needs one above.
    throw std::out_of_range("no scene for this location");
}
