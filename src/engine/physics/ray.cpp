/*
 * Turns a screen point into a world ray by carrying it back through the inverted camera matrices
 * at both depth limits.
 */
#include "engine/physics/ray.h"

Ray ScreenRay(const glm::mat4& view, const glm::mat4& projection, glm::vec2 screenPoint, glm::vec2 screenSize,
              float* length) {
    const glm::mat4 toWorld = glm::inverse(projection * view);
    // Maps the screen to [-1, 1]: 200 of 800 gives -0.5.
    const glm::vec2 device = screenPoint / screenSize * 2.0f - 1.0f;
    const glm::vec4 nearPoint = toWorld * glm::vec4(device, -1, 1);
    const glm::vec4 farPoint = toWorld * glm::vec4(device, 1, 1);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    if (length) *length = glm::length(to - from);
    return Ray{from, glm::normalize(to - from)};
}
