#include "engine/render/static_batches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

void StaticBatches::Rebuild(std::span<MeshRenderer* const> renderers) {
    // Cell and shadow flag decide the batch; within one, triangles group by material.
    using Key = std::tuple<int, int, bool>;
    struct Gathering {
        std::vector<Vertex> vertices;
        std::vector<Material> materials;
        std::vector<std::vector<std::uint32_t>> indices;  // per material
    };
    std::map<Key, Gathering> cells;
    for (const MeshRenderer* renderer : renderers) {
        const Mesh& mesh = renderer->GetMesh();
        if (mesh.vertices.empty()) continue;
        const glm::mat4& world = renderer->GetNode().WorldMatrix();
        const glm::vec3 center = mesh.bounds.Transformed(world).Center();
        const Key key{static_cast<int>(std::floor(center.x / CellSize)),
                      static_cast<int>(std::floor(center.z / CellSize)), renderer->CastsShadow()};
        Gathering& cell = cells[key];
        const auto base = static_cast<std::uint32_t>(cell.vertices.size());
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
        for (const auto& vertex : mesh.vertices) {
            cell.vertices.push_back({glm::vec3(world * glm::vec4(vertex.position, 1)),
                                     glm::normalize(normals * vertex.normal), vertex.color});
        }
        const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
        const auto materials = renderer->Materials();
        for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
            const Submesh& submesh = mesh.submeshes[s];
            const Material& material = s < materials.size() ? materials[s] : submesh.material;
            std::size_t slot = 0;
            while (slot < cell.materials.size() && !(cell.materials[slot] == material)) ++slot;
            if (slot == cell.materials.size()) {
                cell.materials.push_back(material);
                cell.indices.emplace_back();
            }
            auto& indices = cell.indices[slot];
            for (std::uint32_t i = 0; i + 2 < submesh.indexCount; i += 3) {
                const std::uint32_t* t = &mesh.indices[submesh.firstIndex + i];
                indices.insert(indices.end(),
                               {base + t[0], base + (mirrored ? t[2] : t[1]), base + (mirrored ? t[1] : t[2])});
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
        for (std::size_t slot = 0; slot < cell.materials.size(); ++slot) {
            batch.mesh.submeshes.push_back({cell.materials[slot], static_cast<std::uint32_t>(batch.mesh.indices.size()),
                                            static_cast<std::uint32_t>(cell.indices[slot].size())});
            batch.mesh.indices.insert(batch.mesh.indices.end(), cell.indices[slot].begin(), cell.indices[slot].end());
        }
        batch.materials = std::move(cell.materials);
        batch.mesh.Changed();
        batch.mesh.version = _rebuilds;
    }
}
