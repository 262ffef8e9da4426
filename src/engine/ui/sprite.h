#pragma once

#include <glm/glm.hpp>

#include "engine/render/image.h"

/// A region of a picture drawn by the flat layer. Texture coordinates run from the picture's top-left
/// corner (0, 0) to its bottom-right corner (1, 1), following the rows of `Image`.
struct Sprite {
    const Image* image = nullptr;
    glm::vec2 uvMin{0, 0};     // top-left corner
    glm::vec2 uvMax{1, 1};     // bottom-right corner
    glm::vec2 size{100, 100};  // natural size, reference units
    /// Nine-slice borders in reference units at the natural size: left, bottom, right, top.
    glm::vec4 border{0};
};
