#pragma once

#include <glm/glm.hpp>

#include <array>
#include <limits>

/// An axis-aligned box. An empty box has min above max and contains nothing.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return IsEmpty() ? glm::vec3(0) : max - min; }

    void Add(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        if (other.IsEmpty()) return;
        Add(other.min);
        Add(other.max);
    }
    /// The box around this one after a transform (exact for the box's corners, so it may grow under rotation).
    Bounds Transformed(const glm::mat4& matrix) const;
    /// The box that this one and its shadow on the ground take up, the sun shining along `sun` (a unit vector).
    Bounds WithShadow(const glm::vec3& sun) const;
};

/// The six planes of a view volume, each pointing inwards, taken from a projection times view matrix.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    bool Intersects(const Bounds& bounds) const;
    bool Contains(const glm::vec3& point) const;

private:
    std::array<glm::vec4, 6> _planes;  // (normal, distance): inside where dot(normal, p) + distance >= 0
};
