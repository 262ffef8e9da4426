/*
 * Casts a ray from a pixel along the camera's forward axis to the plane y = 0, and bounds the
 * picture's ground area by casting its four corners.
 */
#include "factory/camera/camera_ground.h"

#include <algorithm>
#include <cmath>

namespace camera_ground {

std::optional<glm::vec3> At(const CameraPose& pose, glm::vec2 viewport, glm::vec2 pixel) {
    if (viewport.x <= 0 || viewport.y <= 0) return std::nullopt;
    const float aspect = viewport.x / viewport.y;
    const glm::vec2 ndc = pixel / viewport * 2.0f - 1.0f;
    const glm::vec3 right = pose.rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = pose.rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    if (std::abs(forward.y) < 1e-4f) return std::nullopt;
    const glm::vec3 origin =
        pose.position + right * (ndc.x * pose.orthographicSize * aspect) + up * (ndc.y * pose.orthographicSize);
    // Solves origin.y + t * forward.y = 0: a height of 10 and a forward.y of -0.5 give t = 20.
    return origin + forward * (-origin.y / forward.y);
}

std::optional<Footprint> Seen(const CameraPose& pose, glm::vec2 viewport) {
    Footprint footprint{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    // Orthographic rays are parallel, so the picture maps linearly onto the ground and its corners
    // bound everything between them.
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(viewport.x, 0), glm::vec2(0, viewport.y), viewport}) {
        const auto ground = At(pose, viewport, corner);
        if (!ground) return std::nullopt;
        footprint.min = glm::min(footprint.min, glm::vec2(ground->x, ground->z));
        footprint.max = glm::max(footprint.max, glm::vec2(ground->x, ground->z));
    }
    return footprint;
}

}  // namespace camera_ground
