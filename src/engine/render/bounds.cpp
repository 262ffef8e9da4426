#include "engine/render/bounds.h"

#include <algorithm>

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) return {};
    // The centre moves with the matrix; the half extent grows by the absolute values of the rotation-scale part.
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1));
    const glm::vec3 half = (max - min) * 0.5f;
    const glm::mat3 linear(matrix);
    glm::vec3 extent{0};
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(linear[axis]) * half[axis];
    return {center - extent, center + extent};
}

Frustum::Frustum(const glm::mat4& m) {
    // Gribb and Hartmann: each plane is the fourth row plus or minus one of the others.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    _planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (auto& plane : _planes) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    for (const auto& plane : _planes) {
        // The corner furthest along the plane's normal decides.
        const glm::vec3 corner{plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                               plane.z >= 0 ? bounds.max.z : bounds.min.z};
        if (glm::dot(glm::vec3(plane), corner) + plane.w < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const glm::vec3& point) const {
    for (const auto& plane : _planes) {
        if (glm::dot(glm::vec3(plane), point) + plane.w < 0) return false;
    }
    return true;
}

Bounds Bounds::WithShadow(const glm::vec3& sun) const {
    Bounds swept = *this;
    if (sun.y < -1e-3f && !IsEmpty()) {
        const glm::vec3 reach = sun * (std::max(max.y, 0.0f) / -sun.y);
        swept.Add(Bounds{min + reach, max + reach});
    }
    return swept;
}
