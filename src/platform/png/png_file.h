#pragma once

#include <string>

#include "engine/render/image.h"

/// Writes a picture as a PNG file; false with `error` set when the file cannot be written.
bool SavePng(const Image& image, const std::string& path, std::string& error);
