#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/render/mesh.h"

/// Where a shape goes inside a model: moved, then turned (degrees: pitch about x, yaw about y, roll about z,
/// applied roll first), then scaled, all relative to the enclosing `Push`.
struct Place {
    glm::vec3 position{0};
    glm::vec3 turn{0};
    glm::vec3 scale{1};

    Place Turned(float pitch, float yaw, float roll) const {
        Place place = *this;
        place.turn = {pitch, yaw, roll};
        return place;
    }
    Place Scaled(const glm::vec3& factor) const {
        Place place = *this;
        place.scale = factor;
        return place;
    }
    glm::mat4 Matrix() const;
};

inline Place At(float x, float y, float z) {
    return Place{.position = {x, y, z}};
}
inline Place At(const glm::vec3& position) {
    return Place{.position = position};
}

/// Builds low-poly models out of bevelled shapes. Every shape stands on its place: its base at y = 0,
/// centred on x and z, so stacking is a matter of heights. Bevels catch the light on edges, which is
/// what makes flat colours read as solid toys; sizes and bevels are in world units.
///
///     MeshBuilder b;
///     b.Use(body).Box({2.3f, 1.4f, 4.0f}, 0.12f, At(0, 0.4f, 0));
///     b.Use(tyre).Cylinder(0.4f, 0.3f, 0.05f, 12, At(1.1f, 0, 1.3f).Turned(0, 0, 90));
///     Mesh truck = b.Build();
class MeshBuilder {
public:
    MeshBuilder();

    /// What follows is drawn with this material; shapes with equal materials share one submesh.
    MeshBuilder& Use(const Material& material);
    /// Multiplies the material's colour on what follows; white by default.
    MeshBuilder& Tint(const glm::vec4& color);

    /// Opens a group: what follows is placed relative to it until the matching `Pop`.
    MeshBuilder& Push(const Place& place);
    MeshBuilder& Pop();

    MeshBuilder& Box(const glm::vec3& size, float bevel = 0, const Place& place = {});
    /// A disc standing on its base; `bevel` rounds both rims.
    MeshBuilder& Cylinder(float radius, float height, float bevel = 0, int segments = 16, const Place& place = {});
    /// A cone, or a frustum when `topRadius` is above 0.
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height, int segments = 16, const Place& place = {});
    /// A ball resting on its place, `2 * radius` tall; scale its place for an egg or a pebble.
    MeshBuilder& Sphere(float radius, int segments = 12, const Place& place = {});
    /// A pill standing upright, `height` tall with rounded ends: limbs, bodies, bollards.
    MeshBuilder& Capsule(float radius, float height, int segments = 12, const Place& place = {});
    /// A ramp: full height at -z falling to nothing at +z, across the whole width in x.
    MeshBuilder& Wedge(const glm::vec3& size, const Place& place = {});
    /// A box whose corners seen from above are rounded with `cornerRadius`, and whose top edge is bevelled.
    MeshBuilder& Slab(const glm::vec3& size, float cornerRadius, float bevel = 0, const Place& place = {});
    /// A pipe standing upright, open through its middle.
    MeshBuilder& Tube(float outerRadius, float innerRadius, float height, int segments = 16, const Place& place = {});
    /// Copies another mesh in, each submesh with its own material.
    MeshBuilder& Merge(const Mesh& mesh, const Place& place = {});
    MeshBuilder& Merge(const Mesh& mesh, const glm::mat4& matrix);

    /// The model so far; the builder can go on from there.
    Mesh Build() const;

private:
    struct Part {
        Material material;
        std::vector<std::uint32_t> indices;
    };

    /// A surface of revolution around y from a profile of (radius, height) points, bottom to top.
    /// Smooth profiles share normals between profile segments (spheres); others keep each band flat.
    void Lathe(std::span<const glm::vec2> profile, int segments, bool smooth, const Place& place);
    void BeginShape(const Place& place);
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    /// Adds a flat polygon (a triangle fan over convex points), wound to face `outward`.
    void AddFace(std::span<const glm::vec3> points, const glm::vec3& outward);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    Part& CurrentPart();

    std::vector<Vertex> _vertices;
    std::vector<Part> _parts;
    std::size_t _part = 0;
    glm::u8vec4 _tint{255};
    std::vector<glm::mat4> _groups;  // the open `Push`es, outermost first
    glm::mat4 _shape{1};             // the current shape's full matrix
    glm::mat3 _shapeNormals{1};
};
