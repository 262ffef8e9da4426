#pragma once

#include <cstdint>
#include <vector>

/// An RGBA8 picture in memory, rows from the top. The renderer uploads it when first drawn and again
/// whenever `version` changes, so a glyph atlas can grow in place.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, straight alpha
    std::uint32_t version = 0;

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        ++version;
    }
};
