#pragma once

#include <filesystem>
#include <stdexcept>

#include "data/balances/game_balances.h"

/// A mistake in the designer data: names the file, the field and the reason.
class BalancesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the designer data from the JSON files under `assets/balances/` (one file per topic, and per location
/// under `level1/` to `level3/`) and checks what the game relies on. Enumerations are written by name.
class BalancesLoader {
public:
    /// Throws `BalancesError` on the first mistake.
    static GameBalances Load(const std::filesystem::path& balancesFolder);
    /// The checks alone, for data built in code. Throws `BalancesError`.
    static void Check(const GameBalances& balances);
};
