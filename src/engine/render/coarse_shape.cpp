/*
 * Simplifies a mesh by vertex clustering, in two passes linked by a table from each old vertex to
 * its cell's new one. The first pass sums and counts the positions in each cell, then divides to
 * get the means. The second rewrites the triangles through the table and drops collapsed and
 * repeated ones.
 */
#include "engine/render/coarse_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/mesh.h"

namespace {

struct CellHash {
    std::size_t operator()(const glm::ivec3& c) const {
        return static_cast<std::size_t>(c.x) * 73856093u ^ static_cast<std::size_t>(c.y) * 19349663u ^
               static_cast<std::size_t>(c.z) * 83492791u;
    }
};

struct TriangleHash {
    std::size_t operator()(const std::array<std::uint32_t, 3>& t) const {
        return (static_cast<std::size_t>(t[0]) * 2654435761u) ^ (static_cast<std::size_t>(t[1]) * 40503u) ^ t[2];
    }
};

}  // namespace

// `cell` must be above zero, since positions are divided by it.
CoarseShape CoarseShape::Of(const Mesh& mesh, float cell) {
    CoarseShape shape;
    std::unordered_map<glm::ivec3, std::uint32_t, CellHash> cells;
    std::vector<std::uint32_t> merged(mesh.vertices.size());
    std::vector<float> counts;
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const glm::vec3& at = mesh.vertices[v].position;
        // Floor, not a plain cast, keeps cells equally wide around zero: with `cell` 0.5, x = -0.2
        // gives cell -1, where a cast would give 0 and merge it with x = 0.2.
        const glm::ivec3 key(glm::floor(at / cell));
        auto [found, added] = cells.try_emplace(key, static_cast<std::uint32_t>(shape.positions.size()));
        if (added) {
            shape.positions.push_back(glm::vec3(0));
            counts.push_back(0);
        }
        merged[v] = found->second;
        shape.positions[found->second] += at;
        counts[found->second] += 1;
    }
    for (std::size_t i = 0; i < shape.positions.size(); ++i) shape.positions[i] /= counts[i];
    // A triangle whose corners fell into fewer than three cells has no area left; one that another already
    // covers, front or back, adds nothing to a shadow.
    std::unordered_set<std::array<std::uint32_t, 3>, TriangleHash> kept;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<std::uint32_t, 3> corners{merged[mesh.indices[i]], merged[mesh.indices[i + 1]],
                                             merged[mesh.indices[i + 2]]};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) continue;
        // The sorted copy is just the lookup key; the stored corners keep their winding.
        std::array<std::uint32_t, 3> sorted = corners;
        std::sort(sorted.begin(), sorted.end());
        if (!kept.insert(sorted).second) continue;
        shape.indices.insert(shape.indices.end(), corners.begin(), corners.end());
    }
    return shape;
}
