#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct Mesh;

/// The outline of a mesh with its small detail taken off, for drawing into a shadow map: every corner is moved
/// to the mean of the corners that share its cell of a grid `cell` wide, and the triangles that collapse are
/// left out. Within a cell of the original, in far fewer triangles; positions only, in the mesh's own space.
struct CoarseShape {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;

    static CoarseShape Of(const Mesh& mesh, float cell);
    std::size_t TriangleCount() const { return indices.size() / 3; }
};
