/*
 * Bundles an engine with a log callback that stores its messages, so that a test can search them
 * by level and text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// A running engine whose log the test can read.
struct EngineWithLog {
    // Must stay declared before the engine, whose callback may append here until the engine is
    // destroyed.
    std::vector<std::pair<LogLevel, std::string>> lines;
    Engine engine{{.virtualClockStart = 1'700'000'000,
                   .log = [this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); }}};

    bool Logged(LogLevel level, std::string_view part) const {
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};
