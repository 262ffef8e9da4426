/*
 * Draws a `DrawList` with OpenGL ES 3: shadow maps, then the world and particles into `_scene`,
 * then edge smoothing into the target, then the flat layer on top. `Draw` runs these steps in that
 * order, and they share GL state, so a step may rely on what the one before left bound. Static
 * meshes and images are uploaded on first use, found again by address and dropped by `Evict` when
 * long unused; moving meshes are transformed on the processor and streamed anew. The panels that
 * `_occluders` finds let several steps skip what they cover.
 */
#include "platform/gl/gl_renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>

#include "engine/render/frame_builder.h"
#include "engine/render/mesh.h"
#include "platform/gl/gl_shaders.h"

namespace {

constexpr std::uint64_t EvictAfterFrames = 600;
constexpr GLuint EmissionAttribute = 3;  // per vertex in the moving stream, per submesh elsewhere

/// A vertex colour times a material's base colour, as the lit program would multiply them.
glm::u8vec4 Tinted(glm::u8vec4 color, const glm::vec4& base) {
    // Works in 0..255, rounded: a channel of 200 under a base of 0.5 gives 100, and a base above 1
    // stops at 255. The base's alpha plays no part.
    const glm::vec3 tinted = glm::clamp(glm::vec3(color) * glm::vec3(base), 0.0f, 255.0f);
    return {glm::u8vec3(glm::round(tinted)), color.a};
}

// Answers 0, which GL never gives to a shader, and puts the compiler's log in `error` when the
// source is refused. The caller owns the shader.
unsigned Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Compiles both stages and links them, stopping at the first failure, so `error` names that one.
// The caller owns the program; 0 means none.
unsigned Link(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader just marks it: it lives until the program goes, so nothing else
    // has to remember it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader program does not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Folds bytes into a running hash, so calls can be chained and the order of the parts matters: the
// same draws in another order give another value.
std::uint64_t Hash(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}

// Hashes the bytes of the value as they lie in memory, so the type must have no padding, whose
// contents are not defined.
template <class T>
std::uint64_t Hash(std::uint64_t hash, const T& value) {
    return Hash(hash, &value, sizeof value);
}

/// Feeds vertex attribute `index` from the bound array buffer; bytes are colours, scaled to 0..1.
void Attribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

/// Sets how the bound texture is read: filtered by `filter`, clamped at its edges.
void Sampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// With an index buffer bound, GL takes this pointer as a byte offset: index 6 becomes 24.
const void* IndexOffset(std::uint32_t first) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t));
}

}  // namespace

// Program names and their uniform locations. The ids start at 0 and GL ignores deleting 0, so the
// destructor also works after a build that stopped halfway.
struct GlRenderer::Programs {
    struct Lit {
        GLuint id = 0;
        GLint world, normalMatrix, viewProjection, shadowViewProjection, baseColor, toSun, sunColor, skyColor,
            groundColor, toCamera, shadows, shadowTexel, shadowNormalOffset, shadowMap, movingShadowMap, movingShadows;
    } lit;
    struct Depth {
        GLuint id = 0;
        GLint world, viewProjection;
    } depth;
    struct Particles {
        GLuint id = 0;
        GLint viewProjection;
    } particles;
    struct Flat {
        GLuint id = 0;
        GLint targetSize, image, depth;
    } flat;
    struct Fxaa {
        GLuint id = 0;
        GLint scene, texel;
    } fxaa;

    ~Programs() {
        for (GLuint id : {lit.id, depth.id, particles.id, flat.id, fxaa.id}) glDeleteProgram(id);
    }
};

GlRenderer::GlRenderer(const Options& options) : _options(options), _programs(std::make_unique<Programs>()) {}

// A failed `Build` destroys the renderer here, so what it had made by then is deleted and the
// caller gets null with `error` set.
std::unique_ptr<GlRenderer> GlRenderer::Create(const Options& options, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(options));
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

// Makes whatever does not depend on the frame or target size: programs, the white texel, both
// shadow maps and the vertex layouts of the streams. Buffers sized by the target wait for
// `PrepareScene`.
bool GlRenderer::Build(std::string& error) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Compares the first 11 characters, so `OpenGL ES 3.2` passes and `OpenGL ES 2.0` does not.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = std::string("OpenGL ES 3 is missing (the context says ") + (version ? version : "nothing") + ")";
        return false;
    }
    auto& p = *_programs;
    p.lit.id = Link(GlShaders::LitVertex, GlShaders::LitFragment, error);
    // Each link runs only if the one before worked, so `error` keeps the first failure and a
    // single check of the last id covers all five.
    p.depth.id = p.lit.id ? Link(GlShaders::DepthVertex, GlShaders::DepthFragment, error) : 0;
    p.particles.id = p.depth.id ? Link(GlShaders::ParticleVertex, GlShaders::ParticleFragment, error) : 0;
    p.flat.id = p.particles.id ? Link(GlShaders::FlatVertex, GlShaders::FlatFragment, error) : 0;
    p.fxaa.id = p.flat.id ? Link(GlShaders::ScreenVertex, GlShaders::FxaaFragment, error) : 0;
    if (!p.fxaa.id) return false;
    // A uniform the linker removed gives -1, and setting -1 is ignored, so an unused name does no
    // harm.
    auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
    p.lit.world = at(p.lit.id, "uWorld");
    p.lit.normalMatrix = at(p.lit.id, "uNormalMatrix");
    p.lit.viewProjection = at(p.lit.id, "uViewProjection");
    p.lit.shadowViewProjection = at(p.lit.id, "uShadowViewProjection");
    p.lit.baseColor = at(p.lit.id, "uBaseColor");
    p.lit.toSun = at(p.lit.id, "uToSun");
    p.lit.sunColor = at(p.lit.id, "uSunColor");
    p.lit.skyColor = at(p.lit.id, "uSkyColor");
    p.lit.groundColor = at(p.lit.id, "uGroundColor");
    p.lit.toCamera = at(p.lit.id, "uToCamera");
    p.lit.shadows = at(p.lit.id, "uShadows");
    p.lit.shadowTexel = at(p.lit.id, "uShadowTexel");
    p.lit.shadowMap = at(p.lit.id, "uShadowMap");
    p.lit.movingShadowMap = at(p.lit.id, "uMovingShadowMap");
    p.lit.movingShadows = at(p.lit.id, "uMovingShadows");
    p.lit.shadowNormalOffset = at(p.lit.id, "uShadowNormalOffset");
    p.depth.world = at(p.depth.id, "uWorld");
    p.depth.viewProjection = at(p.depth.id, "uViewProjection");
    p.particles.viewProjection = at(p.particles.id, "uViewProjection");
    p.flat.targetSize = at(p.flat.id, "uTargetSize");
    p.flat.image = at(p.flat.id, "uImage");
    p.flat.depth = at(p.flat.id, "uDepth");
    p.fxaa.scene = at(p.fxaa.id, "uScene");
    p.fxaa.texel = at(p.fxaa.id, "uTexel");

    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Four samples at most, fewer where the driver stops earlier: a maximum of 2 gives 2. The
    // other modes draw one sample.
    _samples = _options.smoothing == EdgeSmoothing::Multisample ? std::clamp(4, 1, std::max(maxSamples, 1)) : 1;
    glGenVertexArrays(1, &_screenArray);

    // A white texel stands in for "no picture", so the flat layer needs one program only.
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    Sampling(GL_NEAREST);

    const int size = _options.shadowMapSize;
    glGenTextures(2, _shadowMaps);
    glGenFramebuffers(2, _shadowFramebuffers);
    // Map 0 belongs to static casters and map 1 to moving ones; `UpdateShadows` and `DrawWorld`
    // rely on this order.
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, _shadowMaps[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        Sampling(GL_LINEAR);
        // Makes a lookup compare a depth with the stored one and answer how lit it is. Linear
        // filtering of a depth texture needs this mode: without it ES 3 treats the texture as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMaps[i], 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "the shadow map framebuffer is incomplete";
            return false;
        }
        // Fills the map with the farthest depth, so one that has had no caster drawn shadows
        // nothing.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // `Create` leaves the new array and vertex buffer bound, and the `Attribute` calls record into
    // that array.
    Create(_moving);
    Attribute(0, 3, GL_FLOAT, sizeof(MovingVertex), offsetof(MovingVertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(MovingVertex), offsetof(MovingVertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MovingVertex), offsetof(MovingVertex, color));
    Attribute(EmissionAttribute, 3, GL_FLOAT, sizeof(MovingVertex), offsetof(MovingVertex, emission));
    Create(_movingCasters);
    Attribute(0, 3, GL_FLOAT, sizeof(glm::vec3), 0);

    glGenVertexArrays(1, &_particleArray);
    glGenBuffers(1, &_particleBuffer);
    glBindVertexArray(_particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    Attribute(0, 3, GL_FLOAT, sizeof(ParticleVertex), offsetof(ParticleVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(ParticleVertex), offsetof(ParticleVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ParticleVertex), offsetof(ParticleVertex, color));

    glGenVertexArrays(1, &_flatArray);
    glGenBuffers(1, &_flatVertices);
    glGenBuffers(1, &_flatIndices);
    glBindVertexArray(_flatArray);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    // The index buffer binding is stored in the bound array, so `DrawFlat` needs to bind just the
    // array to get it back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices);
    Attribute(0, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL ES refused the renderer's set-up";
        return false;
    }
    return true;
}

GlRenderer::~GlRenderer() {
    for (auto& [mesh, gpu] : _meshes) {
        Delete(gpu.geometry);
    }
    for (auto& [image, gpu] : _images) glDeleteTextures(1, &gpu.texture);
    for (Buffer* buffer : {&_scene, &_picture}) {
        glDeleteFramebuffers(1, &buffer->framebuffer);
        glDeleteRenderbuffers(1, &buffer->color);
        glDeleteRenderbuffers(1, &buffer->depth);
        glDeleteTextures(1, &buffer->texture);
    }
    glDeleteVertexArrays(1, &_screenArray);
    glDeleteFramebuffers(2, _shadowFramebuffers);
    glDeleteTextures(2, _shadowMaps);
    glDeleteTextures(1, &_white);
    Delete(_moving);
    Delete(_movingCasters);
    glDeleteVertexArrays(1, &_particleArray);
    glDeleteBuffers(1, &_particleBuffer);
    glDeleteVertexArrays(1, &_flatArray);
    glDeleteBuffers(1, &_flatVertices);
    glDeleteBuffers(1, &_flatIndices);
}

void GlRenderer::Create(Geometry& geometry) {
    glGenVertexArrays(1, &geometry.array);
    glGenBuffers(1, &geometry.vertexBuffer);
    glGenBuffers(1, &geometry.indexBuffer);
    glBindVertexArray(geometry.array);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer);
}

void GlRenderer::Delete(const Geometry& geometry) {
    glDeleteVertexArrays(1, &geometry.array);
    glDeleteBuffers(1, &geometry.vertexBuffer);
    glDeleteBuffers(1, &geometry.indexBuffer);
}

// Gives the mesh's buffers, filling them when the mesh is new or has changed. Whoever edits a mesh
// in place must change its `version`, since equal version and counts mean no upload. On a hit
// nothing is bound, so callers bind the array themselves.
const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    GpuMesh& gpu = _meshes[&mesh];
    gpu.lastFrame = _frame;
    // The sizes guard against a new mesh that took a freed one's address and happens to share its version.
    if (gpu.geometry.array && gpu.version == mesh.version && gpu.vertexCount == mesh.vertices.size() &&
        gpu.indexCount == mesh.indices.size()) {
        return gpu;
    }
    if (!gpu.geometry.array) {
        Create(gpu.geometry);
        Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    } else {
        glBindVertexArray(gpu.geometry.array);
    }
    // The array remembers its index buffer but not this binding, so the vertex buffer is bound
    // again before it is filled while the index buffer is not.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.geometry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.version = mesh.version;
    gpu.vertexCount = mesh.vertices.size();
    gpu.indexCount = mesh.indices.size();
    ++_stats.meshUploads;
    return gpu;
}

// Works as for meshes, with version and size as the test. It uses the active texture unit, and on
// a hit binds nothing, so the caller binds the name it gets.
unsigned GlRenderer::Upload(const Image& image) {
    GpuImage& gpu = _images[&image];
    gpu.lastFrame = _frame;
    if (gpu.texture && gpu.version == image.version && gpu.width == image.width && gpu.height == image.height) {
        return gpu.texture;
    }
    if (!gpu.texture) {
        glGenTextures(1, &gpu.texture);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        Sampling(GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // Images hold straight alpha; the texture holds it premultiplied.
    _scratch.resize(image.pixels.size());
    // Adding 127 rounds to nearest: a channel of 200 with alpha 128 gives (25600 + 127) / 255 =
    // 100. Blending with `GL_ONE` later expects colour already scaled by alpha.
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            _scratch[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
        _scratch[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _scratch.empty() ? nullptr : _scratch.data());
    gpu.version = image.version;
    gpu.width = image.width;
    gpu.height = image.height;
    ++_stats.imageUploads;
    return gpu.texture;
}

void GlRenderer::Evict() {
    // Looks once in 60 frames, so an entry goes between 600 and 659 frames after its last use: one
    // last used in frame 30 survives the look at 600 and goes at 660.
    if (_frame % 60 != 0) return;
    std::erase_if(_meshes, [this](auto& entry) {
        if (entry.second.lastFrame + EvictAfterFrames > _frame) return false;
        Delete(entry.second.geometry);
        return true;
    });
    std::erase_if(_images, [this](auto& entry) {
        if (entry.second.lastFrame + EvictAfterFrames > _frame) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

// Fits the off-screen buffers to the target; an unchanged size costs nothing. The names are made
// once and their storage is replaced on a new size, so a picture drawn at another size than the
// screen reallocates here, and the next screen frame does so again.
void GlRenderer::PrepareScene(int width, int height) {
    if (_scene.framebuffer && _scene.width == width && _scene.height == height) return;
    if (!_scene.framebuffer) {
        glGenFramebuffers(1, &_scene.framebuffer);
        glGenRenderbuffers(1, &_scene.color);
        glGenRenderbuffers(1, &_scene.depth);
        glGenTextures(1, &_scene.texture);
    }
    // 0 asks for plain single-sample storage; colour and depth must agree on the count or the
    // framebuffer is incomplete.
    const int samples = _samples > 1 ? _samples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.framebuffer);
    if (_options.smoothing == EdgeSmoothing::Fxaa) {
        // The filter reads the world back as a texture.
        glBindTexture(GL_TEXTURE_2D, _scene.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        Sampling(GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scene.texture, 0);
    } else {
        glBindRenderbuffer(GL_RENDERBUFFER, _scene.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _scene.color);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _scene.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _scene.depth);
    _scene.width = width;
    _scene.height = height;
}

// Replaces the stream's contents and draws them in one call. The program and its uniforms must be
// set beforehand. `glBufferData` with fresh data lets the driver give new storage instead of
// waiting for a draw that still reads the old.
template <class Vertex>
void GlRenderer::DrawStream(const Geometry& stream, const std::vector<Vertex>& vertices,
                            const std::vector<std::uint32_t>& indices) {
    if (indices.empty()) return;
    glBindVertexArray(stream.array);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<std::int64_t>(indices.size() / 3);
}

// `UpdateShadows` asks this for the key and `DrawShadowCasters` for the drawing; both must get the
// same answer, or the key would not describe what the map shows.
bool GlRenderer::ShadowHidden(const MeshDraw& draw, const DrawList& frame) const {
    // The static shadow is kept while the panels come and go; a moving caster's is drawn every frame, and not
    // where both it and its shadow lie under a panel.
    if (draw.isStatic || _occluders.Rects().empty()) return false;
    const Bounds box = draw.mesh->bounds.Transformed(draw.world).WithShadow(glm::normalize(frame.sunDirection));
    return _occluders.Hides(box, frame.projection * frame.view);
}

// Draws one kind of caster into the bound shadow map; the depth program, its `viewProjection` and
// the viewport are set by `UpdateShadows`. Static casters are drawn mesh by mesh from uploaded
// buffers, moving ones from a single stream.
void GlRenderer::DrawShadowCasters(const DrawList& frame, bool isStatic) {
    const auto& depth = _programs->depth;
    if (!isStatic) {
        // Whatever moves goes into one stream of world positions, drawn at once.
        _casterPositions.clear();
        _streamIndices.clear();
        for (const MeshDraw& draw : frame.meshes) {
            if (!draw.castsShadow || draw.isStatic || !draw.mesh || ShadowHidden(draw, frame)) continue;
            // Indices are shifted by the vertices already gathered: after a mesh of 100 vertices,
            // index 5 of the next becomes 105.
            const auto base = static_cast<std::uint32_t>(_casterPositions.size());
            for (const Vertex& vertex : draw.mesh->vertices)
                _casterPositions.push_back(glm::vec3(draw.world * glm::vec4(vertex.position, 1)));
            for (std::uint32_t index : draw.mesh->indices) _streamIndices.push_back(base + index);
        }
        glUniformMatrix4fv(depth.world, 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
        DrawStream(_movingCasters, _casterPositions, _streamIndices);
        return;
    }
    for (const MeshDraw& draw : frame.meshes) {
        if (!draw.castsShadow || !draw.isStatic || !draw.mesh || draw.mesh->indices.empty()) continue;
        const GpuMesh& gpu = Upload(*draw.mesh);
        glBindVertexArray(gpu.geometry.array);
        glUniformMatrix4fv(depth.world, 1, GL_FALSE, glm::value_ptr(draw.world));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_stats.drawCalls;
        _stats.triangles += static_cast<std::int64_t>(draw.mesh->indices.size() / 3);
    }
}

// Fills `_movingVertices` and `_streamIndices` with the moving draws in view, in world space and
// with material colours and emission in the vertices. `_streamIndices` also served the moving
// shadow casters, which were drawn before this runs, so it may be overwritten.
void GlRenderer::GatherMoving(const DrawList& frame) {
    _movingVertices.clear();
    _streamIndices.clear();
    const glm::mat4 viewProjection = frame.projection * frame.view;
    for (const MeshDraw& draw : frame.meshes) {
        if (!draw.inView || draw.isStatic || !draw.mesh) continue;
        if (_occluders.Hides(draw.mesh->bounds.Transformed(draw.world), viewProjection)) {
            ++_stats.hidden;
            continue;
        }
        const Mesh& mesh = *draw.mesh;
        const glm::mat3 linear(draw.world);
        const glm::vec3 offset(draw.world[3]);
        // The inverse transpose keeps normals at right angles to their surfaces under uneven
        // scaling.
        const glm::mat3 normals = glm::transpose(glm::inverse(linear));
        // A mirroring matrix turns each triangle's winding round; the second and third corners are
        // swapped back below, or culling would drop the outer faces.
        const bool mirrored = glm::determinant(linear) < 0;
        for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
            const Submesh& submesh = mesh.submeshes[s];
            if (submesh.indexCount < 3) continue;
            // A draw may replace materials by position; submeshes past the end of its list keep
            // their own.
            const Material& material = s < draw.materials.size() ? draw.materials[s] : submesh.material;
            // Each submesh copies the run of vertices its triangles use, in its own colours: models keep a
            // submesh's vertices together, and a vertex two submeshes share is simply copied twice.
            const std::uint32_t* first = &mesh.indices[submesh.firstIndex];
            const auto [low, high] = std::minmax_element(first, first + submesh.indexCount);
            // May wrap below 0 and back: with 10 vertices gathered and a lowest index of 40, base
            // is 10 - 40, and index 42 lands on 12, where its copy is.
            const auto base = static_cast<std::uint32_t>(_movingVertices.size()) - *low;
            glm::u8vec4 plain{255}, tinted = Tinted(plain, material.color);
            for (std::uint32_t v = *low; v <= *high; ++v) {
                const Vertex& vertex = mesh.vertices[v];
                if (vertex.color != plain) plain = vertex.color, tinted = Tinted(plain, material.color);
                _movingVertices.push_back(
                    {linear * vertex.position + offset, normals * vertex.normal, tinted, material.emission});
            }
            for (std::uint32_t i = 0; i + 2 < submesh.indexCount; i += 3) {
                const std::uint32_t a = base + first[i], b = base + first[i + 1], c = base + first[i + 2];
                _streamIndices.insert(_streamIndices.end(), {a, mirrored ? c : b, mirrored ? b : c});
            }
        }
    }
}

// Brings the two shadow maps up to date before the world is drawn. When neither key changed it
// touches no GL state. Otherwise it leaves the viewport and framebuffer on a shadow map, and
// `Draw` sets both again afterwards.
void GlRenderer::UpdateShadows(const DrawList& frame) {
    if (!frame.shadows) return;
    // The keys sum up what each shadow map shows; a map is drawn again only when its key changes.
    std::uint64_t staticKey = Hash(0xCBF29CE484222325ull, frame.shadowViewProjection);
    // Taken before a mesh is added, so a static change leaves the moving key alone, while a new
    // light matrix changes both.
    std::uint64_t movingKey = staticKey;
    bool moving = false;
    for (const MeshDraw& draw : frame.meshes) {
        if (!draw.castsShadow || !draw.mesh || ShadowHidden(draw, frame)) continue;
        std::uint64_t& key = draw.isStatic ? staticKey : movingKey;
        // Address, version and place: a mesh that is edited, moved or swapped for another changes
        // the key.
        key = Hash(Hash(Hash(key, reinterpret_cast<std::uintptr_t>(draw.mesh)), draw.mesh->version), draw.world);
        moving = moving || !draw.isStatic;
    }
    const bool staticChanged = staticKey != _staticShadowKey;
    // With no moving caster left the map is not cleared; `_hasMovingCasters` goes false instead
    // and `DrawWorld` passes that on. When casters return, the map is drawn again even if the key
    // is the old one.
    const bool movingChanged = moving && (movingKey != _movingShadowKey || !_hasMovingCasters);
    if (!staticChanged && !movingChanged) {
        _hasMovingCasters = moving;
        return;
    }
    const int size = _options.shadowMapSize;
    glViewport(0, 0, size, size);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);  // thin parts cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on slopes, so that a surface does not
    // shade itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(_programs->depth.id);
    glUniformMatrix4fv(_programs->depth.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.shadowViewProjection));
    if (staticChanged) {
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffers[0]);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawShadowCasters(frame, true);
        _staticShadowKey = staticKey;
        _stats.shadowRedrawn = true;
    }
    if (movingChanged) {
        // Moving casters have a map of their own, which the lit program reads beside the static one: clearing
        // it is far cheaper than copying the static map under them, let alone drawing the hall again.
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffers[1]);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawShadowCasters(frame, false);
        _movingShadowKey = movingKey;
    }
    _hasMovingCasters = moving;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Writes near depth under the panels, with colour off, so that `DrawWorld` and `DrawParticles`
// fail the depth test there and those pixels are not shaded. It must run after the clear, which
// would wipe it, and before the world.
void GlRenderer::HideUnderPanels() {
    if (_occluders.Rects().empty()) return;
    _occluderCorners.clear();
    for (const PixelRect& r : _occluders.Rects()) {
        const glm::vec2 a{r.x, r.y}, b{r.x + r.width, r.y + r.height};
        for (glm::vec2 corner : {a, glm::vec2(b.x, a.y), b, a, b, glm::vec2(a.x, b.y)})
            _occluderCorners.push_back({corner, {0, 0}, glm::u8vec4(255)});
    }
    glUseProgram(_programs->flat.id);
    glUniform2f(_programs->flat.targetSize, static_cast<float>(_scene.width), static_cast<float>(_scene.height));
    glUniform1f(_programs->flat.depth, -1);
    glBindVertexArray(_flatArray);
    // Borrows the flat layer's vertex buffer; `DrawFlat` fills it anew later in the frame.
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_occluderCorners.size() * sizeof(FlatVertex)),
                 _occluderCorners.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_occluderCorners.size()));
    // The colour mask and depth function must be put back: the world would otherwise draw no
    // colour, and `glClear` obeys the mask too.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LESS);
    // `DrawFlat` uses the same program and does not set this uniform, so it is returned to 0 here.
    glUniform1f(_programs->flat.depth, 0);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<std::int64_t>(_occluderCorners.size() / 3);
}

// Draws the moving meshes in one streamed call and then the static ones near to far, both with the
// lit program. It needs the scene framebuffer bound and the shadow maps up to date.
void GlRenderer::DrawWorld(const DrawList& frame) {
    const auto& lit = _programs->lit;
    glUseProgram(lit.id);
    const glm::mat4 viewProjection = frame.projection * frame.view;
    // One direction for the whole frame: the camera's forward axis, z in view space, turned into
    // the world and reversed.
    const glm::vec3 toCamera = -glm::normalize(glm::vec3(glm::inverse(frame.view) * glm::vec4(0, 0, 1, 0)));
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit.shadowViewProjection, 1, GL_FALSE, glm::value_ptr(frame.shadowViewProjection));
    glUniform3fv(lit.toSun, 1, glm::value_ptr(-glm::normalize(frame.sunDirection)));
    glUniform3fv(lit.sunColor, 1, glm::value_ptr(frame.sunColor));
    glUniform3fv(lit.skyColor, 1, glm::value_ptr(frame.skyColor));
    glUniform3fv(lit.groundColor, 1, glm::value_ptr(frame.groundColor));
    glUniform3fv(lit.toCamera, 1, glm::value_ptr(toCamera));
    glUniform1i(lit.shadows, frame.shadows ? 1 : 0);
    glUniform1f(lit.shadowTexel, 1.0f / static_cast<float>(_options.shadowMapSize));
    // A texel of the shadow map measured in the world: the map's width over its texels.
    const glm::mat4& shadow = frame.shadowViewProjection;
    // For a parallel light the first row of the matrix has length 2 / width, as the map spans -1
    // to 1. A row length of 0.05 gives a width of 40, and with 2048 texels the offset is 1.5 * 40
    // / 2048, about 0.03.
    const float mapWidth = 2.0f / glm::length(glm::vec3(shadow[0][0], shadow[1][0], shadow[2][0]));
    glUniform1f(lit.shadowNormalOffset, 1.5f * mapWidth / static_cast<float>(_options.shadowMapSize));
    // Unit 1 is set first so that unit 0 stays active for the texture binds that follow.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMaps[1]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowMaps[0]);
    glUniform1i(lit.shadowMap, 0);
    glUniform1i(lit.movingShadowMap, 1);
    glUniform1i(lit.movingShadows, _hasMovingCasters ? 1 : 0);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Models wind their triangles so that the cross product of the edges points out of the surface, which
    // in this left-handed world shows as clockwise on screen.
    glFrontFace(GL_CW);
    // Whatever moves, already in the world with its materials baked in, goes first and in one call: cars,
    // people and products stand in front of the scenery more often than behind it.
    GatherMoving(frame);
    // Identity matrices and a white base colour, because `GatherMoving` has already applied the
    // world matrix and the material colours.
    glUniformMatrix4fv(lit.world, 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
    glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
    glUniform3f(lit.baseColor, 1, 1, 1);
    DrawStream(_moving, _movingVertices, _streamIndices);
    // The scenery near first, so that the depth test spares the shading of what it hides; a draw's far end
    // decides, which puts a floor under everything last.
    _order.clear();
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        if (!draw.inView || !draw.isStatic || !draw.mesh || draw.mesh->indices.empty()) continue;
        if (_occluders.Hides(draw.mesh->bounds.Transformed(draw.world), viewProjection)) {
            ++_stats.hidden;
            continue;
        }
        const Bounds bounds = draw.mesh->bounds.Transformed(frame.view * draw.world);
        // `max.z` is the far end in view space: a crate from 10 to 12 sorts before a floor from 2
        // to 50, though the floor starts nearer.
        _order.push_back({bounds.max.z, static_cast<std::uint32_t>(i)});
    }
    std::sort(_order.begin(), _order.end());
    for (const auto& [depth, index] : _order) {
        const MeshDraw& draw = frame.meshes[index];
        const GpuMesh& gpu = Upload(*draw.mesh);
        glBindVertexArray(gpu.geometry.array);
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.world)));
        glUniformMatrix4fv(lit.world, 1, GL_FALSE, glm::value_ptr(draw.world));
        glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        const auto& submeshes = draw.mesh->submeshes;
        for (std::size_t i = 0; i < submeshes.size(); ++i) {
            const Material& material = i < draw.materials.size() ? draw.materials[i] : submeshes[i].material;
            glUniform3fv(lit.baseColor, 1, glm::value_ptr(glm::vec3(material.color)));
            // Uploaded meshes have no array enabled for this attribute, so GL gives the value set
            // here to every vertex of the draw.
            glVertexAttrib3fv(EmissionAttribute, glm::value_ptr(material.emission));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(submeshes[i].indexCount), GL_UNSIGNED_INT,
                           IndexOffset(submeshes[i].firstIndex));
            ++_stats.drawCalls;
            _stats.triangles += submeshes[i].indexCount / 3;
        }
    }
    glDisable(GL_CULL_FACE);
}

// Runs after the world so that particles are tested against its depth, relying on the depth test
// `DrawWorld` left on. The list holds finished triangles, three vertices each, drawn in the order
// given.
void GlRenderer::DrawParticles(const DrawList& frame) {
    if (frame.particleVertices.empty()) return;
    glUseProgram(_programs->particles.id);
    const glm::mat4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(_programs->particles.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(_particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.particleVertices.size() * sizeof(ParticleVertex)),
                 frame.particleVertices.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Colour is added as it is and the background dimmed by alpha, which suits premultiplied
    // colour; a colour with alpha 0 adds light without hiding anything.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);  // see-through particles must not hide each other
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.particleVertices.size()));
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<std::int64_t>(frame.particleVertices.size() / 3);
}

// Sorts batches into groups that one draw call can cover, without changing the picture.
// `_flatGroupOf` notes each batch's group; then `_flatOrder` lists the indices group by group,
// keeping batch order inside a group.
void GlRenderer::GroupFlat(const DrawList& frame) {
    // A batch joins the latest group of its picture and clip unless something drawn since overlaps it, so
    // that the cards of a list, each a panel, an icon and a text, cost three calls and not three a card.
    _flatGroups.clear();
    _flatGroupAreas.clear();
    _flatGroupOf.clear();
    for (const FlatBatch& batch : frame.flatBatches) {
        // Starts inside out, so the first corner sets all four sides; a batch with no indices
        // keeps it and overlaps nothing.
        glm::vec4 area{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const glm::vec2 at = frame.flatVertices[frame.flatIndices[i]].position;
            area = {std::min(area.x, at.x), std::min(area.y, at.y), std::max(area.z, at.x), std::max(area.w, at.y)};
        }
        auto group = static_cast<std::ptrdiff_t>(_flatGroups.size()) - 1;
        // Goes back from the newest group. A match ends the search; an overlap ends it too, since
        // joining an older group would draw the batch under what it must cover. For two cards side
        // by side, the second panel passes the first card's text and icon and joins the first
        // panel.
        for (; group >= 0; --group) {
            const FlatBatch& other = _flatGroups[static_cast<std::size_t>(group)];
            if (other.image == batch.image && other.clip == batch.clip) break;
            const glm::vec4& drawn = _flatGroupAreas[static_cast<std::size_t>(group)];
            // Touching edges do not count as overlap. The value -1 falls to -2 in the loop's own
            // step, which is why the test below is `< 0`.
            if (area.x < drawn.z && drawn.x < area.z && area.y < drawn.w && drawn.y < area.w) group = -1;
        }
        if (group < 0) {
            group = static_cast<std::ptrdiff_t>(_flatGroups.size());
            _flatGroups.push_back({batch.image, batch.clip, 0, 0});
            _flatGroupAreas.push_back(area);
        } else {
            glm::vec4& grown = _flatGroupAreas[static_cast<std::size_t>(group)];
            grown = {std::min(grown.x, area.x), std::min(grown.y, area.y), std::max(grown.z, area.z),
                     std::max(grown.w, area.w)};
        }
        _flatGroupOf.push_back(static_cast<std::uint32_t>(group));
    }
    _flatOrder.clear();
    for (std::size_t group = 0; group < _flatGroups.size(); ++group) {
        _flatGroups[group].firstIndex = static_cast<std::uint32_t>(_flatOrder.size());
        for (std::size_t b = 0; b < frame.flatBatches.size(); ++b) {
            if (_flatGroupOf[b] != group) continue;
            const FlatBatch& batch = frame.flatBatches[b];
            _flatOrder.insert(_flatOrder.end(), frame.flatIndices.begin() + batch.firstIndex,
                              frame.flatIndices.begin() + batch.firstIndex + batch.indexCount);
        }
        _flatGroups[group].indexCount = static_cast<std::uint32_t>(_flatOrder.size()) - _flatGroups[group].firstIndex;
    }
}

// Draws the flat layer over the smoothed picture, so text and icons are not filtered. `Smooth` has
// left the target bound with its viewport set, and this relies on it.
void GlRenderer::DrawFlat(const DrawList& frame, const RenderTarget& target) {
    if (frame.flatBatches.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_programs->flat.id);
    glUniform2f(_programs->flat.targetSize, static_cast<float>(target.width), static_cast<float>(target.height));
    glUniform1i(_programs->flat.image, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_flatArray);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.flatVertices.size() * sizeof(FlatVertex)),
                 frame.flatVertices.data(), GL_STREAM_DRAW);
    GroupFlat(frame);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_flatOrder.size() * sizeof(std::uint32_t)),
                 _flatOrder.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const FlatBatch& batch : _flatGroups) {
        if (batch.indexCount == 0) continue;
        // An empty clip means no clipping. Otherwise the box grows to whole pixels: x 10.4 with
        // width 20.3 reaches 30.7, so the scissor runs from 10 to 31.
        if (batch.clip.width > 0 && batch.clip.height > 0) {
            const auto x = static_cast<GLint>(std::floor(batch.clip.x));
            const auto y = static_cast<GLint>(std::floor(batch.clip.y));
            const auto right = static_cast<GLint>(std::ceil(batch.clip.x + batch.clip.width));
            const auto top = static_cast<GLint>(std::ceil(batch.clip.y + batch.clip.height));
            glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
        } else {
            glScissor(0, 0, target.width, target.height);
        }
        glBindTexture(GL_TEXTURE_2D, batch.image ? Upload(*batch.image) : _white);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       IndexOffset(batch.firstIndex));
        ++_stats.drawCalls;
        _stats.triangles += batch.indexCount / 3;
    }
    // `glClear` and `glBlitFramebuffer` obey the scissor, so leaving it on would cut the next
    // frame.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Moves the world from `_scene` to the target and leaves the target bound with a full viewport on
// both paths. With the filter, pixels under the panels are not written at all, so `DrawFlat` has
// to cover them.
void GlRenderer::Smooth(const RenderTarget& target) {
    if (_options.smoothing == EdgeSmoothing::Fxaa) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(_programs->fxaa.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _scene.texture);
        glUniform1i(_programs->fxaa.scene, 0);
        glUniform2f(_programs->fxaa.texel, 1.0f / static_cast<float>(target.width),
                    1.0f / static_cast<float>(target.height));
        glBindVertexArray(_screenArray);
        // Only where the flat layer's panels leave the world open: under them it would be filtered for nothing.
        _occluders.Uncovered(_open);
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& open : _open) {
            glScissor(static_cast<GLint>(open.x), static_cast<GLint>(open.y), static_cast<GLsizei>(open.width),
                      static_cast<GLsizei>(open.height));
            // The empty vertex array feeds nothing in, so the vertex program must place the three
            // corners by itself. The scissor cuts the triangle to the open rectangle.
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++_stats.drawCalls;
        }
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Resolving the samples (or copying the one) is what smooths the edges.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

void GlRenderer::Draw(const DrawList& frame, const RenderTarget& target) {
    ++_frame;
    _stats = {};
    if (target.width <= 0 || target.height <= 0) return;
    // Found first, since the shadows, the world and the smoothing all ask `_occluders`.
    _occluders.Find(frame, {target.width, target.height});
    UpdateShadows(frame);
    _stats.shadowTriangles = _stats.triangles;

    PrepareScene(target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    HideUnderPanels();
    DrawWorld(frame);
    DrawParticles(frame);

    Smooth(target);
    DrawFlat(frame, target);
    glBindVertexArray(0);
    Evict();
}

// Draws into `_picture` and reads the pixels back, which waits for the GPU to finish. A size of 0
// or less leaves `out` untouched. After a drawing, framebuffer 0 is bound.
void GlRenderer::DrawToImage(const DrawList& frame, const glm::ivec2& size, Image& out) {
    if (size.x <= 0 || size.y <= 0) return;
    if (!_picture.framebuffer) {
        glGenFramebuffers(1, &_picture.framebuffer);
        // Colour alone is enough, as the world is drawn in `_scene` with that buffer's own depth.
        glGenRenderbuffers(1, &_picture.color);
    }
    if (_picture.width != size.x || _picture.height != size.y) {
        glBindRenderbuffer(GL_RENDERBUFFER, _picture.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, _picture.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _picture.color);
        _picture.width = size.x;
        _picture.height = size.y;
    }
    Draw(frame, {_picture.framebuffer, size.x, size.y});
    glBindFramebuffer(GL_FRAMEBUFFER, _picture.framebuffer);
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    // Resized after `Draw`, because `Upload` uses the same `_scratch` for images.
    _scratch.resize(rowBytes * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _scratch.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // The buffer holds premultiplied colour with rows from the bottom; pictures want straight alpha from the top.
    out.Resize(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        // With 4 rows, row 0 of the picture comes from row 3 of the buffer.
        const std::uint8_t* from = &_scratch[static_cast<std::size_t>(size.y - 1 - y) * rowBytes];
        std::uint8_t* to = &out.pixels[static_cast<std::size_t>(y) * rowBytes];
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            const unsigned alpha = from[x + 3];
            if (alpha == 255) {
                std::memcpy(&to[x], &from[x], 4);
                continue;
            }
            // Divides the alpha out again, rounded: 100 at alpha 128 gives (25500 + 64) / 128 =
            // 199. Alpha 0 has no colour to recover, and blending may leave a colour above its
            // alpha, such as 90 at 60, which stops at 255.
            for (int c = 0; c < 3; ++c) {
                to[x + c] = alpha == 0
                                ? 0
                                : static_cast<std::uint8_t>(std::min(255u, (from[x + c] * 255u + alpha / 2) / alpha));
            }
            to[x + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

// Takes the same path as any other picture: the list is built for one model, lives for this call
// and is drawn at the size it was built for.
void GlRenderer::DrawPortrait(const Node& model, const glm::ivec2& size, Image& out) {
    DrawList frame;
    FrameBuilder::BuildPortrait(model, size, frame);
    DrawToImage(frame, size, out);
}
