#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"

/// Draws an SVG picture as large as fits the given size in pixels, keeping its proportions; none, with
/// `problem` set, when it cannot be read.
std::optional<Image> LoadSvg(const std::filesystem::path& path, int width, int height, std::string& problem);
/// Reads a picture file that SDL_image knows (a PNG among others) at its own size; none, with `problem` set, when
/// it cannot be read.
std::optional<Image> LoadPicture(const std::filesystem::path& path, std::string& problem);
