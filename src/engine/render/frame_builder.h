#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/static_batches.h"

class Camera;
class Light;
class MeshRenderer;
class Node;
class ParticleSystem;

/// Fills a frame's draw list from a scene tree: the camera and the light, the meshes in view (and the casters
/// whose shadows reach it), static renderers merged into batches, and particles turned to face the camera.
/// After the first frames it allocates nothing unless the scene grows.
class FrameBuilder {
public:
    struct Stats {
        int renderers = 0;  // active mesh renderers found
        int culled = 0;     // drawn neither in the view nor in the shadow map
        int staticBatches = 0;
        int particles = 0;
        int rebuilds = 0;  // times the static batches were merged again, in all frames so far
    };

    /// Replaces `out`'s contents. The flat layer is left empty for the widgets to fill.
    void Build(const Node& root, const Camera& camera, DrawList& out);

    /// A draw list of one model alone, fitted into a picture of `size` pixels and seen from the game's angle,
    /// on a clear background: what an upgrade card shows.
    static void BuildPortrait(const Node& model, const glm::ivec2& size, DrawList& out);

    const Stats& LastStats() const { return _stats; }

    /// How far above the ground shadows are gathered from, in world units.
    static constexpr float ShadowHeight = 12;
    /// The widest the shadow map may stretch before it keeps to the view alone.
    static constexpr float MaxShadowExtent = 140;

private:
    void Gather(const Node& node);
    void AddParticles(const ParticleSystem& system, DrawList& out, const glm::vec3& right, const glm::vec3& up);

    StaticBatches _static;
    std::vector<MeshRenderer*> _dynamic;
    std::vector<MeshRenderer*> _staticRenderers;
    std::vector<const ParticleSystem*> _particleSystems;
    const Light* _light = nullptr;
    std::uint64_t _staticSignature = 0;
    Bounds _staticCasters;
    Stats _stats;
};

/// The sun's view of the ground seen by `viewProjection`: a box that follows the sun and holds the view's
/// footprint from the ground up to `height`, grown to `keep` when that fits `maxExtent`, so that a view that
/// pans inside the kept area keeps the same shadow map.
glm::mat4 ShadowViewProjection(const glm::mat4& viewProjection, const glm::vec3& sunDirection, float height,
                               const Bounds& keep, float maxExtent);
