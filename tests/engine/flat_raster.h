#pragma once

// A small CPU rasterizer for the flat layer of a draw list, so that tests can look at what the widgets
// draw without a window, and a PNG writer to save it for a person to look at.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;  // rows from the top

    RasterImage(int w, int h, glm::u8vec4 background) : width(w), height(h), pixels(std::size_t(w) * h, background) {}
    /// The pixel at (x, y) with y up from the bottom, as the draw list counts.
    glm::u8vec4 At(int x, int y) const { return pixels[std::size_t(height - 1 - y) * width + x]; }
};

/// Draws the flat layer with straight-alpha blending, bilinear sampling and each batch's clip.
void RasterizeFlat(const DrawList& list, RasterImage& target);

/// Writes an RGBA PNG (uncompressed deflate); true on success.
bool WritePng(const std::string& path, const RasterImage& image);
