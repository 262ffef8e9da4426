#pragma once

#include <string>

#include "core/named_enum.h"
#include "engine/ports/settings.h"

NAMED_ENUM(EnvironmentType, int, LocalHost = 0, Dev = 1, Stage = 2, Prod = 3);

/// What the build is, from the settings file. A test build shortens the event timers, shows the cheats
/// button and the test overlay.
struct BuildSettings {
    bool isTestMode = false;
    EnvironmentType environment = EnvironmentType::Prod;
    std::string versionInfo;
    std::string commitShortHash;
    std::string buildTime;
    std::string shortProjectName;  // not read by the game
};

/// The build's record from the game's settings; an environment that is not one of the four reads as `Prod`,
/// with a warning.
BuildSettings BuildSettingsFrom(const Settings& settings);
