/*
 * Turns a scene tree into the draw list of one frame, and a single model into the list for a
 * portrait. A frame goes through a fixed order: gathering, refreshing the static batches if their
 * signature changed, setting up the view and sun matrices, culling, then particles. The sun matrix
 * needs the static casters' box, and culling needs both matrices. Static batches and their
 * signature are kept between frames, while the gathered pointers are collected afresh. A portrait
 * shares the sun fitting but leaves that kept state alone.
 */
#include "engine/render/frame_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace {

constexpr float PortraitPitch = 32;  // a three-quarter view shows a model's top and two sides
constexpr float PortraitYaw = -38;
constexpr float PortraitMargin = 1.06f;

// Folds one value into a running hash. The result depends on the order of the values, so the same
// renderers met in another order give another signature.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// The bits of `i` choose max over min for x, y and z: corner 5 takes max x, min y and max z.
std::array<glm::vec3, 8> Corners(const Bounds& bounds) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<std::size_t>(i)] = {(i & 1) ? bounds.max.x : bounds.min.x,
                                                (i & 2) ? bounds.max.y : bounds.min.y,
                                                (i & 4) ? bounds.max.z : bounds.min.z};
    }
    return corners;
}

/// An orthographic view along the sun that holds a world box.
glm::mat4 FitSun(const glm::vec3& sunDirection, const Bounds& box) {
    const glm::vec3 sun = glm::normalize(sunDirection);
    // With the sun almost straight up or down, the y axis would be nearly parallel to the view
    // direction and lookAt could not build a stable basis, so z takes its place.
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 center = box.Center();
    // Standing back by more than the box's diagonal puts the whole box in front of the eye, and
    // the added 1 keeps the distance above zero for a box without size.
    const float reach = glm::length(box.Size()) + 1;
    const glm::mat4 view = glm::lookAtLH(center - sun * reach, center, up);
    Bounds local;
    for (const auto& corner : Corners(box)) local.Add(glm::vec3(view * glm::vec4(corner, 1)));
    return glm::orthoLH_NO(local.min.x, local.max.x, local.min.y, local.max.y, local.min.z - 1, local.max.z + 1) * view;
}

// An inactive node ends the walk there, so its active children are skipped too.
void GatherRenderers(const Node& node, std::vector<const MeshRenderer*>& found) {
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) found.push_back(renderer);
    }
    for (const auto& child : node.Children()) GatherRenderers(*child, found);
}

}  // namespace

// Fits the sun's box to the ground the view can see, and widens it to hold `keep` when the result
// stays within `maxExtent`.
glm::mat4 ShadowViewProjection(const glm::mat4& viewProjection, const glm::vec3& sunDirection, float height,
                               const Bounds& keep, float maxExtent) {
    // The view's footprint: where the rays through the picture's corners cross the ground and `height`.
    const glm::mat4 inverse = glm::inverse(viewProjection);
    Bounds footprint;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1, 1);
            const glm::vec4 farPoint = inverse * glm::vec4(x, y, 1, 1);
            const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
            const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
            for (float level : {0.0f, height}) {
                const float dy = to.y - from.y;
                // A ray from y = 20 down to y = -20 meets level 0 at t = 0.5 and level 10 at t =
                // 0.25. Clamping keeps the point between the near and far planes, and a level ray
                // uses its near end rather than divide by almost zero.
                const float t = std::abs(dy) > 1e-6f ? glm::clamp((level - from.y) / dy, 0.0f, 1.0f) : 0.0f;
                footprint.Add(glm::mix(from, to, t));
            }
        }
    }
    // Snapping the footprint to a coarse grid keeps the box, and so the kept shadow, still while a view pans a little.
    constexpr float Snap = 8;
    // Min goes down and max goes up, so snapping cannot cut the footprint: 3 to 21 becomes 0 to
    // 24.
    footprint.min = glm::floor(footprint.min / Snap) * Snap;
    footprint.max = glm::ceil(footprint.max / Snap) * Snap;
    footprint.min.y = 0;
    footprint.max.y = height;
    Bounds box = footprint;
    box.Add(keep);
    const glm::vec3 size = box.Size();
    // The limit decides whether `keep` is included; it does not shrink a footprint that is itself
    // larger. An empty `keep` adds nothing.
    if (std::max(size.x, size.z) > maxExtent) box = footprint;
    return FitSun(sunDirection, box);
}

void FrameBuilder::Gather(const Node& node) {
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        Component* c = component.get();
        if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            (renderer->IsStatic() ? _staticRenderers : _dynamic).push_back(renderer);
        } else if (auto* system = dynamic_cast<const ParticleSystem*>(c)) {
            if (!system->Particles().empty()) _particleSystems.push_back(system);
        } else if (auto* light = dynamic_cast<const Light*>(c)) {
            // The first light met wins, a node's own components coming before its children.
            if (!_light) _light = light;
        }
    }
    for (const auto& child : node.Children()) Gather(*child);
}

void FrameBuilder::Build(const Node& root, const Camera& camera, DrawList& out) {
    out.Clear();
    _dynamic.clear();
    _staticRenderers.clear();
    _particleSystems.clear();
    _light = nullptr;
    Gather(root);

    // A change in a static renderer reaches the batches through one of these values: the count,
    // its address, its revision or its mesh's version. Whatever alters none of them keeps the old
    // batches.
    std::uint64_t signature = _staticRenderers.size();
    for (const MeshRenderer* renderer : _staticRenderers) {
        signature = Mix(signature, reinterpret_cast<std::uintptr_t>(renderer));
        signature = Mix(signature, renderer->Revision());
        signature = Mix(signature, renderer->GetMesh().version);
    }
    // The check on `rebuilds` forces the first build even if the signature happens to equal the
    // stored one, as it could in a scene without static renderers.
    if (signature != _staticSignature || _stats.rebuilds == 0) {
        _static.Rebuild(_staticRenderers);
        _staticSignature = signature;
        _staticCasters = {};
        for (const auto& batch : _static.Batches()) {
            if (batch.castsShadow) _staticCasters.Add(batch.mesh.bounds);
        }
        ++_stats.rebuilds;
    }

    out.view = camera.View();
    out.projection = camera.Projection();
    out.shadows = true;
    // Without a light, the list keeps the sun and ambient values it already holds, since Clear
    // does not touch them.
    if (_light) {
        out.sunDirection = _light->direction;
        out.sunColor = _light->sunColor * _light->sunIntensity;
        out.skyColor = _light->skyColor;
        out.groundColor = _light->groundColor;
        out.shadows = _light->castsShadows;
    }
    const glm::mat4 viewProjection = out.projection * out.view;
    out.shadowViewProjection =
        ShadowViewProjection(viewProjection, out.sunDirection, ShadowHeight, _staticCasters, MaxShadowExtent);
    const Frustum view(viewProjection);
    const Frustum shadow(out.shadowViewProjection);

    _stats.renderers = static_cast<int>(_dynamic.size() + _staticRenderers.size());
    _stats.culled = 0;
    _stats.staticBatches = static_cast<int>(_static.Batches().size());
    const glm::vec3 sun = glm::normalize(out.sunDirection);
    auto submit = [&](const Mesh& mesh, const glm::mat4& world, const Bounds& bounds,
                      std::span<const Material> materials, bool casts, bool isStatic) {
        // A mesh outside the view is still submitted when its shadow counts; the renderer then
        // gets `inView` false and `caster` true.
        const bool inView = view.Intersects(bounds);
        // The static casters' shadow is kept while the view pans, so it holds all of them in the sun's box; a
        // moving caster's shadow is drawn every frame, and only where it can fall into the view.
        const bool caster =
            casts && out.shadows && (isStatic ? shadow.Intersects(bounds) : view.Intersects(bounds.WithShadow(sun)));
        if (!inView && !caster) {
            ++_stats.culled;
            return;
        }
        // The entry refers to the mesh and materials without owning them, so both must stay in
        // place until the list is drawn.
        out.meshes.push_back({&mesh, world, materials, caster, inView, isStatic});
    };
    for (const auto& batch : _static.Batches()) {
        // Batch geometry is already in world space, hence the identity matrix and the
        // untransformed bounds.
        submit(batch.mesh, glm::mat4(1), batch.mesh.bounds, batch.materials, batch.castsShadow, true);
    }
    for (const MeshRenderer* renderer : _dynamic) {
        const glm::mat4& world = renderer->GetNode().WorldMatrix();
        submit(renderer->GetMesh(), world, renderer->GetMesh().bounds.Transformed(world), renderer->Materials(),
               renderer->CastsShadow(), false);
    }

    const glm::vec3 right = camera.Pose().rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = camera.Pose().rotation * glm::vec3(0, 1, 0);
    _stats.particles = 0;
    for (const ParticleSystem* system : _particleSystems) AddParticles(*system, out, right, up);
}

void FrameBuilder::AddParticles(const ParticleSystem& system, DrawList& out, const glm::vec3& right,
                                const glm::vec3& up) {
    const ParticleSettings& settings = system.Settings();
    for (const Particle& particle : system.Particles()) {
        const float t = particle.age / particle.lifetime;
        // `endSize` is a factor on the starting size: size 2 with `endSize` 0.5 is 1.5 halfway
        // through life.
        const float size = particle.size * glm::mix(1.0f, settings.endSize, t);
        float alpha = particle.color.a;
        // Fades are fractions of the lifetime: with `fadeIn` 0.2, t = 0.1 halves the alpha. When
        // the two fades overlap, both factors apply.
        if (settings.fadeIn > 0 && t < settings.fadeIn) alpha *= t / settings.fadeIn;
        if (settings.fadeOut > 0 && t > 1 - settings.fadeOut) alpha *= (1 - t) / settings.fadeOut;
        ++_stats.particles;
        if (settings.mesh) {
            // Mesh particles tumble around the picture's diagonal. They skip culling, cast no
            // shadow and use the mesh's own materials.
            const glm::mat4 world = glm::scale(glm::rotate(glm::translate(glm::mat4(1), particle.position),
                                                           particle.angle, glm::normalize(right + up)),
                                               glm::vec3(size));
            out.meshes.push_back({settings.mesh, world, {}, false, true, false});
            continue;
        }
        const float c = std::cos(particle.angle), s = std::sin(particle.angle);
        const glm::vec3 across = (right * c + up * s) * (size * 0.5f);
        const glm::vec3 along = (up * c - right * s) * (size * 0.5f);
        // Adding 0.5 before the cast rounds to nearest, and the clamp keeps values within a byte:
        // 1.0 gives 255.5, stored as 255.
        const glm::u8vec4 color(glm::clamp(glm::vec4(glm::vec3(particle.color), alpha), 0.0f, 1.0f) * 255.0f + 0.5f);
        const float uv = settings.round ? 1.0f : 0.0f;
        const ParticleVertex corners[4] = {{particle.position - across - along, {-uv, -uv}, color},
                                           {particle.position + across - along, {uv, -uv}, color},
                                           {particle.position + across + along, {uv, uv}, color},
                                           {particle.position - across + along, {-uv, uv}, color}};
        for (int i : {0, 1, 2, 0, 2, 3}) out.particleVertices.push_back(corners[i]);
    }
}

void FrameBuilder::BuildPortrait(const Node& model, const glm::ivec2& size, DrawList& out) {
    out.Clear();
    std::vector<const MeshRenderer*> renderers;
    GatherRenderers(model, renderers);
    const glm::quat rotation = CameraRotation(PortraitPitch, PortraitYaw);
    // Rotation alone is enough to measure the model along the picture's axes; the shift waits
    // until its extent is known.
    const glm::mat4 turn = glm::mat4_cast(glm::inverse(rotation));
    Bounds world, local;
    for (const MeshRenderer* renderer : renderers) {
        world.Add(renderer->WorldBounds());
        // The vertices themselves, not their box: a round model then fills its picture.
        const glm::mat4 toView = turn * renderer->GetNode().WorldMatrix();
        for (const auto& vertex : renderer->GetMesh().vertices)
            local.Add(glm::vec3(toView * glm::vec4(vertex.position, 1)));
        out.meshes.push_back({&renderer->GetMesh(), renderer->GetNode().WorldMatrix(), renderer->Materials(),
                              renderer->CastsShadow(), true, false});
    }
    // Set before the early return, so a model with nothing to show still clears to full
    // transparency.
    out.clearColor = glm::vec4(0);
    if (world.IsEmpty()) return;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    const glm::vec3 extent = local.Size() * 0.5f;
    // The larger need wins: half extents of 3 across and 2 up need 3 in a square picture, but 6 at
    // aspect 0.5, before the margin. The small addend keeps the height above zero.
    const float halfHeight = std::max(extent.y, extent.x / aspect) * PortraitMargin + 1e-3f;
    const glm::vec3 center = local.Center();
    // Moves the nearest vertex to z = 1 and the farthest to the depth plus 1, which leaves one
    // unit free before each of the planes at 0 and depth plus 2.
    const glm::mat4 view = glm::translate(glm::mat4(1), -glm::vec3(center.x, center.y, local.min.z - 1)) * turn;
    out.view = view;
    out.projection =
        glm::orthoLH_NO(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, 0.0f, local.Size().z + 2);
    out.shadows = true;
    out.shadowViewProjection = FitSun(out.sunDirection, world);
}
