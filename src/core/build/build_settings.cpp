/*
 * Turns the text settings into a typed record: the environment's name is parsed by exact match,
 * the other fields are copied as they stand.
 */
#include "core/build/build_settings.h"

#include "engine/log/log.h"

BuildSettings BuildSettingsFrom(const Settings& settings) {
    // Matching is case-sensitive: "Dev" parses, while "dev" becomes Prod.
    auto environment = Parse<EnvironmentType>(settings.environment);
    if (!environment) Log::Warning("Unknown environment \"{}\" in the settings: taken as Prod", settings.environment);
    return {
        .isTestMode = settings.isTestMode,
        .environment = environment.value_or(EnvironmentType::Prod),
        .versionInfo = settings.versionInfo,
        .commitShortHash = settings.commitShortHash,
        .buildTime = settings.buildTime,
    };
}
