#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/material.h"

struct Mesh;

/// A rectangle in pixels of the target, origin at the bottom left.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// One lit mesh to draw in the world.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    glm::mat4 world{1};
    /// One material per submesh of the mesh, in its order; the mesh's own when empty.
    std::span<const Material> materials;
    bool castsShadow = true;
    /// False for a caster outside the view whose shadow may still fall inside it.
    bool inView = true;
    /// Never moves, so its shadow can be kept from frame to frame.
    bool isStatic = false;
};

/// A corner of a world-space particle quad, already turned to the camera. `uv` runs from -1 to 1 across a
/// round particle and is 0 on a square one.
struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

/// A vertex of the flat layer drawn over the world: interface, world labels after projection, particles'
/// screen sprites. Positions are in pixels of the target, origin at the bottom left; `uv` (0, 0) is the
/// picture's top-left corner and (1, 1) its bottom-right. The colour is straight alpha and tints the picture.
struct FlatVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

/// A run of flat triangles that share one picture and one clip rectangle.
struct FlatBatch {
    const Image* image = nullptr;  // null draws the vertex colour alone
    PixelRect clip;                // the whole target when width or height is 0
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What one frame draws, built by the engine each frame and handed to the renderer. The world is drawn
/// first with the camera and lighting, then the flat layer in the order it was added.
struct DrawList {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 sunDirection{0.45f, -1.0f, 0.4f};  // the way the light travels
    glm::vec3 sunColor{0.5f, 0.465f, 0.4f};
    glm::vec3 skyColor{0.62f, 0.66f, 0.74f};   // ambient from above
    glm::vec3 groundColor{0.42f, 0.4f, 0.4f};  // ambient from below
    glm::vec4 clearColor{0.53f, 0.78f, 0.42f, 1.0f};
    /// Maps the world into the sun's shadow map (x, y, z in -1..1); shadows are off when `shadows` is false.
    glm::mat4 shadowViewProjection{1};
    bool shadows = false;

    std::vector<MeshDraw> meshes;
    std::vector<ParticleVertex> particleVertices;  // triangles, three corners each, drawn after the meshes
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;
    std::vector<FlatBatch> flatBatches;

    void Clear() {
        meshes.clear();
        particleVertices.clear();
        flatVertices.clear();
        flatIndices.clear();
        flatBatches.clear();
    }

    /// Adds a textured quad of the flat layer, joining the last batch when picture and clip agree.
    /// Corners go bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Image* image, const PixelRect& clip, const FlatVertex (&corners)[4]) {
        if (flatBatches.empty() || flatBatches.back().image != image || flatBatches.back().clip != clip) {
            flatBatches.push_back({image, clip, static_cast<std::uint32_t>(flatIndices.size()), 0});
        }
        const auto base = static_cast<std::uint32_t>(flatVertices.size());
        flatVertices.insert(flatVertices.end(), std::begin(corners), std::end(corners));
        for (std::uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) flatIndices.push_back(base + offset);
        flatBatches.back().indexCount += 6;
    }
};
