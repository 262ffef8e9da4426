#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/material.h"

/// A corner of a lit triangle. The colour tints the material's base colour, so one material can carry
/// small painted details without a submesh of its own.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec4 color{255};
};

/// A run of a mesh's triangles drawn with one material.
struct Submesh {
    Material material;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles on the CPU. The renderer uploads a mesh when first drawn and again whenever `version` changes,
/// so whoever edits the vertices calls `Changed`. A mesh must outlive every frame that draws it.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;
    Bounds bounds;
    std::uint32_t version = 0;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    /// Recomputes the bounds and asks for a new upload.
    void Changed();
};
