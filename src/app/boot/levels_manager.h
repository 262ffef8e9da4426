#pragma once

#include "engine/reactive/subscription.h"

class GameStateMachine;
class LevelsDataProxy;

/// Loads the scene of every later change of the current location; the location current when it starts is
/// the one the boot is loading already.
class LevelsManager {
public:
    LevelsManager(LevelsDataProxy& levelsDataProxy, GameStateMachine& gameStateMachine);

    void Initialize();
    void Dispose() { _compositeDisposable.Clear(); }

private:
    LevelsDataProxy& _levelsDataProxy;
    GameStateMachine& _gameStateMachine;
    Subscriptions _compositeDisposable;
};
