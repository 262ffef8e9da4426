#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/balances/balances_loader.h"
#include "engine/ports/save_file.h"

/// The shipped designer data's folder: the build's copy that ctest names in RIVETWING_ASSETS, else the one
/// under the working folder.
inline std::filesystem::path ShippedBalancesFolder() {
    const char* assets = std::getenv("RIVETWING_ASSETS");
    return std::filesystem::path(assets ? assets : "assets") / "balances";
}

/// The shipped designer data, read once per test program.
inline const GameBalances& ShippedBalances() {
    static const GameBalances balances = BalancesLoader::Load(ShippedBalancesFolder());
    return balances;
}

/// A save file in memory: what was written last is what is read, and nothing is ever set aside.
struct MemorySave : SaveFile {
    std::optional<std::string> save;
    std::optional<std::string> Read(Slot slot) override { return slot == Slot::Save ? save : std::nullopt; }
    bool Write(std::string_view text) override {
        save = std::string(text);
        return true;
    }
    std::string SetAside(Slot) override { return "aside"; }
};
