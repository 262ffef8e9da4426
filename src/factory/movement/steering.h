#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Small vector helpers shared by the movers. Angles are in degrees.
namespace steering {

inline constexpr glm::vec3 Up{0, 1, 0};
inline constexpr float Epsilon = 0.00001f;

/// The unit vector along `v`, or zero when it is too short to have a direction.
glm::vec3 Direction(glm::vec3 v);
/// Degrees between two directions; zero when either is too short to tell.
float AngleBetween(glm::vec3 a, glm::vec3 b);
float AngleBetween(const glm::quat& a, const glm::quat& b);
/// The rotation whose forward (+z) points along `direction`, upright; `fallback` when there is no direction.
glm::quat LookAlong(glm::vec3 direction, const glm::quat& fallback);
/// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace steering
