/*
 * Holds two observable locations that start at Level1 until SetGameState loads the saved ones.
 * Setters change only the properties, and subscriptions carry the change into the state.
 */
#pragma once

#include "core/ids/level_ids.h"
#include "data/state/data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

/// Which location is played and the last one unlocked. Changing the current location is what loads another
/// scene (the levels manager watches it).
class LevelsDataProxy : public IDataProxy {
public:
    void SetGameState(GameStateModel& state) override;

    const Property<GameLevelId>& ObservableCurrentLevel() const { return _observableCurrentLevel; }
    GameLevelId CurrentGameLevel() const { return _observableCurrentLevel.Value(); }
    const Property<GameLevelId>& ObservableLastPurchasedLevel() const { return _lastLevel; }
    GameLevelId LastPurchasedLevel() const { return _lastLevel.Value(); }
    static SceneNames SceneByLevel(GameLevelId level);
    SceneNames CurrentLevelScene() const { return SceneByLevel(CurrentGameLevel()); }

    // Does not check IsUnlocked; that is left to the caller.
    void ChangedLevel(GameLevelId level) { _observableCurrentLevel.Set(level); }
    // Relies on the enumerators being in unlocking order: with Level2 stored, Level1 and Level2
    // pass and Level3 does not.
    bool IsUnlocked(GameLevelId level) const { return level <= _lastLevel.Value(); }
    void UnlockLevel(GameLevelId level) { _lastLevel.Set(level); }

private:
    Property<GameLevelId> _observableCurrentLevel{GameLevelId::Level1};
    Property<GameLevelId> _lastLevel{GameLevelId::Level1};
    Subscriptions _subscriptions;
};
