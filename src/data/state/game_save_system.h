#pragma once

#include <string>

#include "data/state/game_state_model.h"
#include "engine/ports/save_file.h"

class GameBalances;

/// Reads and writes the one saved `GameStateModel`, and repairs what a readable save got wrong. A save that
/// cannot be read is never overwritten: it is set aside, and the backup (or else a new game) takes its place.
class GameSaveSystem {
public:
    /// The key's last part. The key starts with the data folder's path, so a moved folder finds its state by
    /// this suffix.
    static constexpr const char* KeySuffix = "bvx_data";

    /// `dataPath` is the data folder as the player's platform names it.
    GameSaveSystem(const GameBalances& balances, SaveFile& store, std::string dataPath);

    const std::string& SaveKey() const { return _saveKey; }

    /// False when the write failed; the error is logged and the old save stays whole.
    bool SaveGameState(const GameStateModel& state);
    /// The saved state, repaired; the first-start state when there is none that can be read.
    GameStateModel RetrieveGameState();
    /// Repairs values that would stop the boot or a later screen, each with a warning.
    GameStateModel& ValidateSaveData(GameStateModel& state) const;

private:
    std::optional<GameStateModel> ReadSlot(SaveFile::Slot slot);

    const GameBalances& _gameBalances;
    SaveFile& _store;
    std::string _saveKey;
};
