#pragma once

#include <glm/glm.hpp>

#include "art/models/model.h"

namespace Halls {

/// The floor plan of a factory hall: its floor, and the row of offices along its back.
struct Shape {
    glm::vec2 size{23, 29};  // x by z
    float officeDepth = 5;
    int rooms = 8;

    float RoomWidth() const { return size.x / static_cast<float>(rooms); }
};

/// The hall, centred on the origin with its floor's top at y = 0 (the plinth reaches below). The walls towards
/// the camera (-x and -z) are cut away: the left one is a low rim, the front is open for the trucks. Office
/// partitions divide the back row into `rooms` rooms.
Model Hall(const Shape& shape);

}  // namespace Halls
