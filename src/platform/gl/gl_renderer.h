#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/flat_occluders.h"

class Node;

/// Where a frame goes: an OpenGL framebuffer (0 is the window's) and its size in pixels.
struct RenderTarget {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
};

/// What the last frame cost, counted as it was drawn.
struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    std::int64_t shadowTriangles = 0;  // of them, drawn into the shadow maps
    int hidden = 0;                    // meshes in view left out, wholly under the flat layer's panels
    bool shadowRedrawn = false;        // the static casters' shadow map was drawn again
    int meshUploads = 0;
    int imageUploads = 0;
};

/// How the world's edges are smoothed.
enum class EdgeSmoothing {
    None,
    Fxaa,         // one filtering pass after drawing: cheap where pixels are dear
    Multisample,  // four samples a pixel: the best edges, at about 1.6 times the cost in software
};

/// Draws draw lists with OpenGL ES 3.0 into whatever context is current: lit meshes with a soft sun shadow,
/// particles, then the flat layer. The world is drawn into a buffer of its own, smoothed into the target,
/// and the flat layer goes straight onto the target. Static meshes and images are uploaded when first drawn
/// and again when their version changes; what is not static is gathered anew into one stream every frame.
/// The shadow map of the static casters is kept until they or the sun's view change, and the moving casters
/// have a second map, drawn again only while they move.
///
/// In a window: create the renderer once its context is current, then each frame
/// `Draw(frame, {0, drawableWidth, drawableHeight})` and swap. Off screen: `HeadlessGlContext` and `DrawToImage`.
class GlRenderer {
public:
    struct Options {
        EdgeSmoothing smoothing = EdgeSmoothing::Fxaa;  // measured: the cheapest smoothing in software
        int shadowMapSize = 2048;
    };

    /// A renderer for the current context; null with `error` set when its programs do not build.
    static std::unique_ptr<GlRenderer> Create(const Options& options, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const DrawList& frame, const RenderTarget& target);
    /// Draws into a picture of `size` pixels, rows from the top, straight alpha; a clear background stays clear.
    void DrawToImage(const DrawList& frame, const glm::ivec2& size, Image& out);
    /// A model's meshes alone, seen three-quarter on a clear background: a card's picture of an object.
    void DrawPortrait(const Node& model, const glm::ivec2& size, Image& out);

    const FrameStats& LastStats() const { return _stats; }

private:
    struct Programs;
    /// A vertex array and the two buffers it reads.
    struct Geometry {
        unsigned array = 0, vertexBuffer = 0, indexBuffer = 0;
    };
    struct GpuMesh {
        Geometry geometry;
        std::uint32_t version = 0;
        std::size_t vertexCount = 0, indexCount = 0;
        std::uint64_t lastFrame = 0;
    };
    struct GpuImage {
        unsigned texture = 0;
        std::uint32_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    /// A corner of the moving meshes, in the world, with its material's colour and emission baked in.
    struct MovingVertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::u8vec4 color;
        glm::vec3 emission;
    };
    struct Buffer {
        unsigned framebuffer = 0, color = 0, depth = 0;
        unsigned texture = 0;  // the colour as a texture, where a filter reads it
        int width = 0, height = 0;
    };

    explicit GlRenderer(const Options& options);
    /// Makes a vertex array and its buffers, and leaves them bound.
    static void Create(Geometry& geometry);
    static void Delete(const Geometry& geometry);
    bool Build(std::string& error);

    const GpuMesh& Upload(const Mesh& mesh);
    unsigned Upload(const Image& image);
    void Evict();
    void PrepareScene(int width, int height);
    void UpdateShadows(const DrawList& frame);
    /// Draws the stream's triangles in one call, after uploading them.
    template <class Vertex>
    void DrawStream(const Geometry& stream, const std::vector<Vertex>& vertices,
                    const std::vector<std::uint32_t>& indices);
    void DrawShadowCasters(const DrawList& frame, bool isStatic);
    /// Whether a caster's shadow need not be drawn this frame: a moving one that lies, shadow and all, under
    /// the flat layer's panels.
    bool ShadowHidden(const MeshDraw& draw, const DrawList& frame) const;
    /// Fills `_movingVertices` and `_streamIndices` with the meshes in view that are not static.
    void GatherMoving(const DrawList& frame);
    /// Marks the world's depth buffer nearest of all where the flat layer's opaque panels will cover it.
    void HideUnderPanels();
    void DrawWorld(const DrawList& frame);
    void DrawParticles(const DrawList& frame);
    /// Fills `_flatGroups` and `_flatOrder`: the frame's flat batches joined where the drawing order allows.
    void GroupFlat(const DrawList& frame);
    void DrawFlat(const DrawList& frame, const RenderTarget& target);
    void Smooth(const RenderTarget& target);

    Options _options;
    std::unique_ptr<Programs> _programs;
    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::unordered_map<const Image*, GpuImage> _images;
    unsigned _white = 0;
    Buffer _scene;                             // multisampled colour and depth of the world
    Buffer _picture;                           // single-sampled target for `DrawToImage`
    unsigned _shadowFramebuffers[2] = {0, 0};  // static casters, then moving ones
    unsigned _shadowMaps[2] = {0, 0};
    std::uint64_t _staticShadowKey = 0;
    std::uint64_t _movingShadowKey = 0;
    bool _hasMovingCasters = false;
    unsigned _particleArray = 0, _particleBuffer = 0;
    unsigned _flatArray = 0, _flatVertices = 0, _flatIndices = 0;
    unsigned _screenArray = 0;
    int _samples = 1;
    std::vector<std::pair<float, std::uint32_t>> _order;  // the scenery's draws by depth
    // What moves is not drawn mesh by mesh but gathered each frame into two streams: the meshes in view, and
    // the positions of every moving caster for the shadow map.
    Geometry _moving, _movingCasters;
    std::vector<MovingVertex> _movingVertices;
    std::vector<glm::vec3> _casterPositions;
    std::vector<std::uint32_t> _streamIndices;
    FlatOccluders _occluders;                  // where the flat layer hides the world this frame
    std::vector<FlatVertex> _occluderCorners;  // their triangles
    std::vector<PixelRect> _open;              // the rest of the target
    std::vector<FlatBatch> _flatGroups;        // their first index and count are into `_flatOrder`
    std::vector<glm::vec4> _flatGroupAreas;    // what each group covers: left, bottom, right, top in pixels
    std::vector<std::uint32_t> _flatGroupOf;   // per batch of the frame, the group it joined
    std::vector<std::uint32_t> _flatOrder;     // the flat layer's indices, group after group
    std::vector<std::uint8_t> _scratch;        // an image premultiplied for upload, or a picture read back
    std::uint64_t _frame = 0;
    FrameStats _stats;
};
