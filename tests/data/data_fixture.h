#pragma once

#include <string>
#include <vector>

#include "data/balances/game_balances.h"
#include "engine/engine.h"

/// An engine on a virtual clock that keeps every warning and error it logs.
struct LoggingEngine {
    static constexpr std::int64_t Start = 1'700'000'000;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    Engine engine{{.seed = 7, .virtualClockStart = Start, .log = [this](LogLevel level, std::string_view message) {
                       if (level == LogLevel::Warning) warnings.emplace_back(message);
                       if (level == LogLevel::Error) errors.emplace_back(message);
                   }}};

    bool Warned(std::string_view part) const {
        for (const auto& warning : warnings)
            if (warning.find(part) != std::string::npos) return true;
        return false;
    }
};

/// Small designer data: every location with a balance per object, two task groups and a few contracts,
/// plus one tutorial of four steps and one event.
GameBalances SmallBalances();
