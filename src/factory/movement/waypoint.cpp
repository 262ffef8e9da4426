/*
 * Answers where a waypoint lies and faces and how far off a point is, and links waypoints in
 * pairs.
 */
#include "factory/movement/waypoint.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/random/random.h"
#include "engine/scene/node.h"

namespace {
constexpr glm::vec3 Up{0, 1, 0};
}

glm::vec3 Waypoint::Position() const {
    return GetNode().WorldPosition();
}

glm::quat Waypoint::Rotation() const {
    if (const Node* target = lookAtPosition.Get()) {
        const glm::vec3 direction = target->WorldPosition() - Position();
        // A target on the waypoint itself gives no direction to normalize, so the node's own
        // rotation is used.
        if (glm::dot(direction, direction) > 1e-10f) return glm::quatLookAtLH(glm::normalize(direction), Up);
    }
    return GetNode().WorldRotation();
}

float Waypoint::DistanceTo(glm::vec3 other, bool allowVerticalMovement) const {
    glm::vec3 offset = other - Position();
    if (!allowVerticalMovement) offset.y = 0;
    return glm::length(offset);
}

glm::vec3 Waypoint::GetPosition() const {
    const glm::vec3 right = GetNode().WorldRotation() * glm::vec3(1, 0, 0);
    const glm::vec3 half = right * (width / 2);
    // With width 4, a random value of 0.25 gives 1 metre to the right of the centre; width 0 gives
    // the centre.
    return glm::mix(Position() + half, Position() - half, Random::Shared().Value());
}

void Waypoint::Chain(Waypoint& from, Waypoint& to) {
    from.nextWaypoint = &to;
    to.previousWaypoint = &from;
}
