#pragma once

#include <string>
#include <string_view>

#include "core/ids/level_ids.h"

class GameBalances;

/// How far along a written save is.
enum class SaveProgress {
    MidGame,  // tutorials done, two locations open, every object bought at a middling level, half of them managed
    Maxed,    // every location open, every object at the highest level with its manager, money to spare
};

/// The text of a save file at `progress`, opening in `location`, under `key`. Reads the clock of the running
/// engine.
std::string StartSaveText(const GameBalances& balances, SaveProgress progress, GameLevelId location,
                          std::string_view key);
