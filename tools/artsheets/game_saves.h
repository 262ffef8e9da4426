#pragma once

#include <filesystem>
#include <memory>

#include "app/game_driver.h"
#include "core/ids/level_ids.h"

/// How far along a factory the sheets show: its first line, loader and truck just bought, every object
/// bought at a middling level, or everything at its highest.
enum class Progress { New, Half, Maxed };

/// The game in `folder`, started from a save of `location` at `progress` with its tutorials done, run for a
/// few seconds so that products, loaders and trucks are under way. Each call boots a game of its own.
std::unique_ptr<GameDriver> StartAt(const std::filesystem::path& folder, GameLevelId location, Progress progress);
