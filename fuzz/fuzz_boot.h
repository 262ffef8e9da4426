#pragma once

#include <filesystem>

/// Boots the real game headless on `dataFolder`, plays a few seconds with an absence and a restart in them,
/// and aborts, printing the log's errors, if the game logged any: whatever the loaders accept must play.
void BootAndPlay(const std::filesystem::path& dataFolder);

/// A folder of its own under the temporary folder, removed again when the process ends.
std::filesystem::path FuzzFolder(const char* name);
