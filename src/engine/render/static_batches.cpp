#include "engine/render/static_batches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace {

constexpr std::uint32_t None = ~0u;

/// A vertex colour times a material's base colour, as the lit program would multiply them.
glm::u8vec4 Tinted(glm::u8vec4 color, const glm::vec4& base) {
    const glm::vec3 tinted = glm::clamp(glm::vec3(color) * glm::vec3(base), 0.0f, 255.0f);
    return {glm::u8vec3(glm::round(tinted)), color.a};
}

}  // namespace

void StaticBatches::Rebuild(std::span<MeshRenderer* const> renderers) {
    // Cell and shadow flag decide the batch. Base colours go into the vertices, so within one batch only
    // the emission parts the triangles, and nearly every batch is a single draw.
    using Key = std::tuple<int, int, bool>;
    struct Gathering {
        std::vector<Vertex> vertices;
        std::vector<glm::vec3> emissions;
        std::vector<std::vector<std::uint32_t>> indices;  // per emission
    };
    std::map<Key, Gathering> cells;
    std::vector<std::uint32_t> copies;  // per vertex of a mesh, its copy in the cell for the submesh at hand
    for (const MeshRenderer* renderer : renderers) {
        const Mesh& mesh = renderer->GetMesh();
        if (mesh.vertices.empty()) continue;
        const glm::mat4& world = renderer->GetNode().WorldMatrix();
        const glm::vec3 center = mesh.bounds.Transformed(world).Center();
        const Key key{static_cast<int>(std::floor(center.x / CellSize)),
                      static_cast<int>(std::floor(center.z / CellSize)), renderer->CastsShadow()};
        Gathering& cell = cells[key];
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
        const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
        const auto materials = renderer->Materials();
        for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
            const Submesh& submesh = mesh.submeshes[s];
            const Material& material = s < materials.size() ? materials[s] : submesh.material;
            std::size_t slot = 0;
            while (slot < cell.emissions.size() && cell.emissions[slot] != material.emission) ++slot;
            if (slot == cell.emissions.size()) {
                cell.emissions.push_back(material.emission);
                cell.indices.emplace_back();
            }
            // A vertex that two submeshes share takes each one's colour, so each submesh copies its own.
            copies.assign(mesh.vertices.size(), None);
            auto copy = [&](std::uint32_t index) {
                if (copies[index] == None) {
                    const Vertex& vertex = mesh.vertices[index];
                    copies[index] = static_cast<std::uint32_t>(cell.vertices.size());
                    cell.vertices.push_back({glm::vec3(world * glm::vec4(vertex.position, 1)),
                                             glm::normalize(normals * vertex.normal),
                                             Tinted(vertex.color, material.color)});
                }
                return copies[index];
            };
            auto& indices = cell.indices[slot];
            for (std::uint32_t i = 0; i + 2 < submesh.indexCount; i += 3) {
                const std::uint32_t* t = &mesh.indices[submesh.firstIndex + i];
                const std::uint32_t a = copy(t[0]), b = copy(t[1]), c = copy(t[2]);
                indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
            }
        }
    }
    ++_rebuilds;
    _batches.clear();
    _batches.reserve(cells.size());
    for (auto& [key, cell] : cells) {
        Batch& batch = _batches.emplace_back();
        batch.castsShadow = std::get<2>(key);
        batch.mesh.vertices = std::move(cell.vertices);
        for (std::size_t slot = 0; slot < cell.emissions.size(); ++slot) {
            const Material baked{.name = "baked", .emission = cell.emissions[slot]};
            batch.mesh.submeshes.push_back({baked, static_cast<std::uint32_t>(batch.mesh.indices.size()),
                                            static_cast<std::uint32_t>(cell.indices[slot].size())});
            batch.mesh.indices.insert(batch.mesh.indices.end(), cell.indices[slot].begin(), cell.indices[slot].end());
            batch.materials.push_back(baked);
        }
        batch.mesh.Changed();
        batch.mesh.version = _rebuilds;
    }
}
