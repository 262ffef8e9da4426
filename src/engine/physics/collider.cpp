/*
 * Answers ray and point queries for boxes and spheres placed by their scene nodes, and registers
 * colliders with the physics world as they are enabled and disabled. Queries ask the node for its
 * world matrix, so they follow its position, rotation and scale. Margins lie along the world axes
 * and widen the shape before the test, through `LocalHalfSize` for boxes and `WorldRadius` for
 * spheres.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

Collider::~Collider() {
    if (_world) _world->Remove(*this);
}

void Collider::SetTrigger(bool trigger, std::uint32_t mask) {
    _trigger = trigger;
    _triggerMask = mask;
}

glm::vec3 Collider::WorldCenter() const {
    return glm::vec3(GetNode().WorldMatrix() * glm::vec4(center, 1));
}

void Collider::OnEnable() {
    if (!_world) PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

glm::vec3 BoxCollider::LocalHalfSize(glm::vec3 margin) const {
    const glm::mat4& world = GetNode().WorldMatrix();
    glm::vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 column(world[axis]);
        const float scale = glm::length(column);
        if (scale <= 0) continue;
        // How far the margin box reaches along this axis, in the node's units.
        half[axis] += glm::dot(glm::abs(column / scale), margin) / scale;
    }
    return half;
}

glm::vec3 BoxCollider::WorldHalfExtents() const {
    const glm::mat3 world(GetNode().WorldMatrix());
    const glm::vec3 half = size * 0.5f;
    glm::vec3 extents(0);
    // A box with half sizes of 1, turned 45 degrees about the y axis, reaches 0.707 + 0.707 =
    // 1.414 along x and z.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(world[axis]) * half[axis];
    return extents;
}

std::optional<float> BoxCollider::Cast(const Ray& ray, float maxDistance, glm::vec3 margin) const {
    // In the box's own space the ray keeps its parameter, so distances stay world distances.
    const glm::mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1)) - center;
    const glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0));
    const glm::vec3 half = LocalHalfSize(margin);

    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to these two faces: dividing is no use, and it misses if it starts
        // outside them.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        // From x = -5 towards a box spanning -1 to 1, near is 4 and far is 6, so the hit is at 4.
        // A start inside returns 0, and a box behind the ray makes `leave` negative, a miss.
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

bool BoxCollider::Contains(glm::vec3 point, glm::vec3 margin) const {
    const glm::vec3 local = glm::vec3(glm::inverse(GetNode().WorldMatrix()) * glm::vec4(point, 1)) - center;
    const glm::vec3 half = LocalHalfSize(margin);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

float SphereCollider::WorldRadius(glm::vec3 margin) const {
    const glm::mat4& world = GetNode().WorldMatrix();
    const float scale = std::max(
        {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    // The largest axis scale keeps the shape a ball: radius 1 at scale (1, 2, 1) with margin (3,
    // 4, 0) reaches 2 + 5 = 7.
    return radius * scale + glm::length(margin);
}

glm::vec3 SphereCollider::WorldHalfExtents() const {
    return glm::vec3(WorldRadius(glm::vec3(0)));
}

std::optional<float> SphereCollider::Cast(const Ray& ray, float maxDistance, glm::vec3 margin) const {
    const float reach = WorldRadius(margin);
    const glm::vec3 offset = ray.origin - WorldCenter();
    const float along = glm::dot(offset, ray.direction);
    const float outside = glm::dot(offset, offset) - reach * reach;
    if (outside <= 0) return 0.0f;
    // Takes `ray.direction` to have length 1. Aimed at the centre of a ball of reach 1 from 5
    // away, `along` is -5, this is 25 - 24 = 1 and the distance is 4.
    const float discriminant = along * along - outside;
    if (along > 0 || discriminant < 0) return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

bool SphereCollider::Contains(glm::vec3 point, glm::vec3 margin) const {
    const float reach = WorldRadius(margin);
    const glm::vec3 offset = point - WorldCenter();
    return glm::dot(offset, offset) <= reach * reach;
}
