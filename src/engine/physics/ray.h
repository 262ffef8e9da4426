#pragma once

#include <glm/glm.hpp>

/// A half-line in world space. `direction` has unit length.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

/// The ray from a camera through a point of the screen, for hit-testing the scene under a finger.
/// `screenPoint` and `screenSize` are in any one unit with the origin at the bottom left; the matrices are the
/// camera's, in OpenGL's clip convention (depth from -1 to 1). The ray starts on the near plane; `length`, when
/// given, receives the distance to the far plane.
Ray ScreenRay(const glm::mat4& view, const glm::mat4& projection, glm::vec2 screenPoint, glm::vec2 screenSize,
              float* length = nullptr);
