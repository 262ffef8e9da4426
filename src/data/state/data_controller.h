#pragma once

#include <optional>
#include <vector>

#include "data/state/data_proxy.h"
#include "data/state/game_save_system.h"

/// Owns the live state: loads it at boot, hands it to every data proxy and saves it whenever the game loses
/// focus, which is the only moment the game saves.
class DataController {
public:
    /// `dataProxies` in the order they take the state; each must outlive the controller.
    DataController(std::vector<IDataProxy*> dataProxies, const GameBalances& balances, SaveFile& store,
                   std::string dataPath);

    /// Loads (or starts) the state and gives it to the proxies. Once per run, by the boot.
    void Initialize();
    /// A report of the focus: a loss stamps `lastSeenAt` and saves. Nothing is saved before `Initialize`.
    void OnApplicationFocus(bool hasFocus);

    bool IsLoaded() const { return _currentGameState.has_value(); }
    const GameStateModel& State() const { return *_currentGameState; }
    GameSaveSystem& SaveSystem() { return _saveSystem; }

private:
    std::vector<IDataProxy*> _dataProxies;
    GameSaveSystem _saveSystem;
    std::optional<GameStateModel> _currentGameState;  // never replaced once loaded: the proxies point into it
};
