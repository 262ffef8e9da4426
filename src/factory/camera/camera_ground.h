#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "engine/render/camera.h"

/// Where an orthographic camera's pixels meet the ground (y = 0). Pixels are counted from the bottom left
/// of a picture of `viewport` pixels, as the render camera and the fingers count them.
namespace camera_ground {

/// The ground point seen at a pixel; none when the camera looks along the ground.
std::optional<glm::vec3> At(const CameraPose& pose, glm::vec2 viewport, glm::vec2 pixel);

/// The ground rectangle, along the world's axes, that holds everything the picture shows of the ground.
struct Footprint {
    glm::vec2 min{0};  // x and z
    glm::vec2 max{0};
};
std::optional<Footprint> Seen(const CameraPose& pose, glm::vec2 viewport);

}  // namespace camera_ground
