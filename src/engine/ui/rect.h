/*
 * Provides the rectangle arithmetic behind layout, clipping and hit tests.
 */
#pragma once

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/render/draw_list.h"

/// An axis-aligned rectangle, y up.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersect(const Rect& other) const {
        // Keeps max from falling below min: the spans 0 to 10 and 20 to 30 give 20 to 20, which
        // IsEmpty reports as empty.
        return {glm::max(min, other.min), glm::max(glm::max(min, other.min), glm::min(max, other.max))};
    }
    PixelRect ToPixelRect() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};
