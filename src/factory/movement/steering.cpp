/*
 * Guards the movers' vector and rotation arithmetic against zero lengths and rounding, which could
 * otherwise yield NaN.
 */
#include "factory/movement/steering.h"

#include <algorithm>
#include <cmath>

namespace steering {

glm::vec3 Direction(glm::vec3 v) {
    const float length = glm::length(v);
    return length > Epsilon ? v / length : glm::vec3(0);
}

float AngleBetween(glm::vec3 a, glm::vec3 b) {
    if (glm::dot(a, a) * glm::dot(b, b) < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign is dropped. The dot is the cosine of half the
    // angle: 0.7071 gives 2 * 45 = 90 degrees.
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

glm::quat LookAlong(glm::vec3 direction, const glm::quat& fallback) {
    const glm::vec3 unit = Direction(direction);
    if (unit == glm::vec3(0)) return fallback;
    // Straight up or down has no heading; keep the body as it is.
    if (std::abs(unit.y) > 0.9999f) return fallback;
    return glm::quatLookAtLH(unit, Up);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees || angle <= 0) return to;
    // 90 degrees apart with 30 allowed goes a third of the way; a negative limit leaves the
    // rotation at `from`.
    return glm::slerp(from, to, std::max(maxDegrees, 0.0f) / angle);
}

}  // namespace steering
