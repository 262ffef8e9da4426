#pragma once

#include <filesystem>

#include "app/game_driver.h"
#include "engine/render/image.h"

/// The frame the player sees now, drawn by the game itself through `file`, which it overwrites. Throws
/// `std::runtime_error` when the game cannot draw it.
Image ShotOf(GameDriver& game, const std::filesystem::path& file);
