#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

class MeshRenderer;

/// What never moves, merged into a few big meshes: one per cell of a ground grid, so culling still works by
/// cell. The materials' base colours are baked into the vertex colours, leaving one submesh per distinct
/// emission: most cells are one draw.
class StaticBatches {
public:
    struct Batch {
        Mesh mesh;  // in world space
        std::vector<Material> materials;
        bool castsShadow = true;
    };

    /// Replaces every batch with the merge of these renderers, at their nodes' current places.
    void Rebuild(std::span<MeshRenderer* const> renderers);
    const std::vector<Batch>& Batches() const { return _batches; }

    static constexpr float CellSize = 12;  // world units; a few cells cover a portrait view

private:
    std::vector<Batch> _batches;
    std::uint32_t _rebuilds = 0;  // stamped on the batches' meshes, so the renderer never takes a new one for an old
};
