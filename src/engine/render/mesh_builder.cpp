/*
 * Turns calls for simple solids into one indexed mesh. A shape fixes its transform in BeginShape,
 * feeds points in its own space through AddVertex, which moves them into model space, and joins
 * them through AddTriangle, which settles the winding. All shapes share one vertex array, while
 * indices gather per material in parts that Build lays out as submeshes. Material, tint and group
 * stay in force between calls, so call order decides how a shape looks and where it lands.
 */
#include "engine/render/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

glm::u8vec4 ToBytes(const glm::vec4& color) {
    // The cast drops the fraction, so adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 +
    // 0.5 = 128.
    const glm::vec4 clamped = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(clamped);
}

}  // namespace

// A point is scaled first, along the shape's own axes, then rolled, pitched, yawed and moved, so a
// cylinder laid on its side still takes scale.y along its length.
glm::mat4 Place::Matrix() const {
    const glm::quat rotation = glm::angleAxis(glm::radians(turn.y), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(turn.x), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(turn.z), glm::vec3(0, 0, 1));
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// Part 0 exists from the start, so a shape may come before the first Use; left empty, it yields no
// submesh.
MeshBuilder::MeshBuilder() {
    _parts.push_back({Material{.name = "default"}, {}});
}

// Returns to an earlier part when name, colour and emission all match, so A, B, A gives two
// submeshes, not three. Materials that differ only in name stay apart, which recolouring by name
// relies on.
MeshBuilder& MeshBuilder::Use(const Material& material) {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i].material == material) {
            _part = i;
            return *this;
        }
    }
    _parts.push_back({material, {}});
    _part = _parts.size() - 1;
    return *this;
}

// Touches only vertices added later and lasts through Use, Push and Pop. Merge ignores it and
// keeps the copied mesh's own colours.
MeshBuilder& MeshBuilder::Tint(const glm::vec4& color) {
    _tint = ToBytes(color);
    return *this;
}

// Stores the product of all open groups, so the last entry alone places a shape and Pop has
// nothing to undo.
MeshBuilder& MeshBuilder::Push(const Place& place) {
    const glm::mat4 outer = _groups.empty() ? glm::mat4(1) : _groups.back();
    _groups.push_back(outer * place.Matrix());
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (!_groups.empty()) _groups.pop_back();
    return *this;
}

MeshBuilder::Part& MeshBuilder::CurrentPart() {
    return _parts[_part];
}

// Must run before a shape's first AddVertex, which reads both matrices. Normals need the inverse
// transpose: under a scale of (2, 1, 1), the normal (1, 1, 0) must turn towards (0.5, 1, 0) to
// stay square to the stretched surface. A scale factor of 0 has no inverse.
void MeshBuilder::BeginShape(const Place& place) {
    _shape = (_groups.empty() ? glm::mat4(1) : _groups.back()) * place.Matrix();
    _shapeNormals = glm::transpose(glm::inverse(glm::mat3(_shape)));
}

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    _vertices.push_back({glm::vec3(_shape * glm::vec4(position, 1)), glm::normalize(_shapeNormals * normal), _tint});
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Wind every triangle so that its geometric normal agrees with its vertices' normals: shapes then never
    // need to care about corner order, and a mirroring scale cannot turn a model inside out.
    const glm::vec3 cross =
        glm::cross(_vertices[b].position - _vertices[a].position, _vertices[c].position - _vertices[a].position);
    // Drops triangles without area, which have no direction to compare. Lathe relies on this on
    // the axis, where a whole ring shares one position and half of each quad collapses.
    if (glm::dot(cross, cross) < 1e-14f) return;
    const glm::vec3 normal = _vertices[a].normal + _vertices[b].normal + _vertices[c].normal;
    auto& indices = CurrentPart().indices;
    if (glm::dot(cross, normal) >= 0) {
        indices.insert(indices.end(), {a, b, c});
    } else {
        indices.insert(indices.end(), {a, c, b});
    }
}

// Gives each face its own vertices, so edges stay hard. Points must follow the outline in order,
// either way round: a, b, c, d become a-b-c and a-c-d.
void MeshBuilder::AddFace(std::span<const glm::vec3> points, const glm::vec3& outward) {
    const std::uint32_t first = static_cast<std::uint32_t>(_vertices.size());
    for (const auto& point : points) AddVertex(point, outward);
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) AddTriangle(first, first + i, first + i + 1);
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& size, float bevel, const Place& place) {
    BeginShape(place);
    const glm::vec3 half = size * 0.5f;
    // Stopping at 95% of the smallest half size leaves some of each face: a box 2 wide, 2 deep and
    // 1 tall gets at most 0.475.
    const float b = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.95f);
    const glm::vec3 center{0, half.y, 0};
    // Each corner of the box is cut into three points, one on each face that meets there: point (corner, axis)
    // lies on the face across `axis`, inset by the bevel along the other two.
    auto point = [&](glm::vec3 sign, int axis) {
        // With size 2 on each side and bevel 0.25, sign (1, 1, 1) and axis 0 give (1, 0.75, 0.75),
        // which the centre lifts to (1, 1.75, 0.75).
        glm::vec3 p = sign * (half - b);
        p[axis] = sign[axis] * half[axis];
        return center + p;
    };
    auto faceNormal = [&](std::span<const glm::vec3> points) {
        glm::vec3 sum{0};
        for (const auto& p : points) sum += p - center;
        return glm::normalize(sum);
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Cyclic order pairs x with y, y with z and z with x, so the chamfers below meet no edge
        // twice: 3 axes, 2 values of s and 2 of t make 12.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            // The face itself.
            std::array<glm::vec3, 4> face;
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 sign{0};
                sign[axis] = s;
                sign[u] = corners[i][0];
                sign[v] = corners[i][1];
                face[i] = point(sign, axis);
            }
            glm::vec3 normal{0};
            normal[axis] = s;
            AddFace(face, normal);
            if (b <= 0) continue;
            // The chamfer along the edge this face shares with the face across `u` (each edge once).
            for (float t : {-1.0f, 1.0f}) {
                glm::vec3 a{0}, c{0};
                a[axis] = s;
                a[u] = t;
                a[v] = -1;
                c = a;
                c[v] = 1;
                const std::array<glm::vec3, 4> chamfer{point(a, axis), point(c, axis), point(c, u), point(a, u)};
                AddFace(chamfer, faceNormal(chamfer));
            }
        }
    }
    if (b > 0) {
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                for (float sz : {-1.0f, 1.0f}) {
                    const glm::vec3 sign{sx, sy, sz};
                    const std::array<glm::vec3, 3> corner{point(sign, 0), point(sign, 1), point(sign, 2)};
                    AddFace(corner, faceNormal(corner));
                }
            }
        }
    }
    return *this;
}

// Each band between two profile points gets two rings of its own, so bands can meet at a hard
// edge. The profile needs at least two points, and its direction decides which side is out. A
// plain 16-sided cylinder has 3 bands of 2 rings of 17 vertices, 102 in all.
void MeshBuilder::Lathe(std::span<const glm::vec2> profile, int segments, bool smooth, const Place& place) {
    BeginShape(place);
    segments = std::max(segments, 3);
    const std::size_t bands = profile.size() - 1;
    // The outward normal of each profile segment, in the (radius, height) plane.
    std::vector<glm::vec2> bandNormals(bands);
    for (std::size_t i = 0; i < bands; ++i) {
        const glm::vec2 along = profile[i + 1] - profile[i];
        // A quarter turn clockwise points outward: going up, (0, 1) gives (1, 0); going out along
        // the base, (1, 0) gives (0, -1). Equal points take a fixed normal, since normalizing zero
        // would give NaN.
        bandNormals[i] = glm::length(along) > 0 ? glm::normalize(glm::vec2(along.y, -along.x)) : glm::vec2(0, 1);
    }
    auto ring = [&](glm::vec2 at, glm::vec2 normal) {
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        // One vertex more than segments: the last repeats the first position, so s + 1 below never
        // has to wrap.
        for (int s = 0; s <= segments; ++s) {
            const float angle = Tau * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), n = std::sin(angle);
            AddVertex({at.x * c, at.y, at.x * n}, {normal.x * c, normal.y, normal.x * n});
        }
        return first;
    };
    for (std::size_t i = 0; i < bands; ++i) {
        glm::vec2 lower = bandNormals[i], upper = bandNormals[i];
        // Neighbouring bands average the same two normals at their shared point, so no seam shows.
        // The profile's two ends keep their only band's normal.
        if (smooth) {
            if (i > 0) lower = glm::normalize(bandNormals[i - 1] + bandNormals[i]);
            if (i + 1 < bands) upper = glm::normalize(bandNormals[i] + bandNormals[i + 1]);
        }
        const std::uint32_t a = ring(profile[i], lower);
        const std::uint32_t b = ring(profile[i + 1], upper);
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            AddTriangle(a + s, a + s + 1, b + s + 1);
            AddTriangle(a + s, b + s + 1, b + s);
        }
    }
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float bevel, int segments, const Place& place) {
    const float b = std::clamp(bevel, 0.0f, std::min(radius, height * 0.5f) * 0.95f);
    if (b <= 0) {
        const std::array<glm::vec2, 4> profile{{{0, 0}, {radius, 0}, {radius, height}, {0, height}}};
        Lathe(profile, segments, false, place);
    } else {
        const std::array<glm::vec2, 6> profile{
            {{0, 0}, {radius - b, 0}, {radius, b}, {radius, height - b}, {radius - b, height}, {0, height}}};
        Lathe(profile, segments, false, place);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, int segments, const Place& place) {
    const std::array<glm::vec2, 4> profile{{{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}};
    Lathe(profile, segments, false, place);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments, const Place& place) {
    return Capsule(radius, 2 * radius, segments, place);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int segments, const Place& place) {
    // Two half balls, `stretch` apart; a ball is a capsule with nothing between them.
    const float r = std::clamp(radius, 0.0f, height * 0.5f);
    const float stretch = height - 2 * r;
    const int rings = std::max(segments / 2, 3) & ~1;  // even, so the equator is a ring of its own
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
        const float lift = i > rings / 2 ? stretch : 0;
        profile.push_back({r * std::sin(angle), r - r * std::cos(angle) + lift});
        // Radius 0.5 and height 2 leave a stretch of 1: the equator sits at 0.5, this adds its
        // twin at 1.5, and the top pole lands at 2. A ball skips it, as a repeated point would
        // make an empty band whose fixed normal skews the smooth shading.
        if (i == rings / 2 && stretch > 0) profile.push_back({r, r + stretch});
    }
    Lathe(profile, segments, true, place);
    return *this;
}

MeshBuilder& MeshBuilder::Tube(float outerRadius, float innerRadius, float height, int segments, const Place& place) {
    const float inner = std::clamp(innerRadius, 0.0f, outerRadius);
    // Coming back to the first point closes the wall. That last band runs down, so its normal
    // faces the axis.
    const std::array<glm::vec2, 5> profile{
        {{inner, 0}, {outerRadius, 0}, {outerRadius, height}, {inner, height}, {inner, 0}}};
    Lathe(profile, segments, false, place);
    return *this;
}

MeshBuilder& MeshBuilder::Wedge(const glm::vec3& size, const Place& place) {
    BeginShape(place);
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 back0{-h.x, 0, -h.z}, back1{h.x, 0, -h.z}, top0{-h.x, size.y, -h.z}, top1{h.x, size.y, -h.z};
    const glm::vec3 tip0{-h.x, 0, h.z}, tip1{h.x, 0, h.z};
    const std::array<glm::vec3, 4> bottom{back0, back1, tip1, tip0}, back{back0, back1, top1, top0},
        slope{top0, top1, tip1, tip0};
    const std::array<glm::vec3, 3> left{back0, top0, tip0}, right{back1, top1, tip1};
    AddFace(bottom, {0, -1, 0});
    AddFace(back, {0, 0, -1});
    // Square to a slope that falls size.y over a run of size.z: height 3 and depth 4 give (0, 0.8,
    // 0.6).
    AddFace(slope, glm::normalize(glm::vec3(0, size.z, size.y)));
    AddFace(left, {-1, 0, 0});
    AddFace(right, {1, 0, 0});
    return *this;
}

MeshBuilder& MeshBuilder::Slab(const glm::vec3& size, float cornerRadius, float bevel, const Place& place) {
    BeginShape(place);
    const glm::vec2 half{size.x * 0.5f, size.z * 0.5f};
    const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    // A rounded corner also caps the bevel, so its inset arc keeps some radius: height 1, corner
    // radius 0.3 and bevel 0.5 give 0.285 on a wide slab.
    const float b = std::clamp(bevel, 0.0f, std::min(size.y * 0.5f, r > 0 ? r : std::min(half.x, half.y)) * 0.95f);
    constexpr int CornerSegments = 4;
    // The outline seen from above, with the outward normal of each point.
    std::vector<glm::vec2> outline, normals;
    const glm::vec2 centres[4] = {
        {half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r}, {half.x - r, -half.y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the quarter turn count, so a corner has 5 points and the outline 20. The
        // step from one corner to the next is a flat side, with equal normals at its ends.
        for (int s = 0; s <= CornerSegments; ++s) {
            const float angle =
                Tau * 0.25f * (static_cast<float>(corner) + static_cast<float>(s) / static_cast<float>(CornerSegments));
            const glm::vec2 direction{std::cos(angle), std::sin(angle)};
            outline.push_back(centres[corner] + direction * r);
            normals.push_back(direction);
        }
    }
    const auto count = static_cast<std::uint32_t>(outline.size());
    // Rings from bottom to top: (inset, height, normal's upward part).
    struct Ring {
        float inset, y, up;
    };
    std::vector<Ring> rings{{0, 0, 0}, {0, size.y - b, 0}};
    if (b > 0) rings.push_back({0, size.y - b, 1}), rings.push_back({b, size.y, 1});
    std::uint32_t previous = 0;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            const glm::vec2 p = outline[i] - normals[i] * rings[k].inset;
            const glm::vec3 normal = rings[k].up > 0 ? glm::normalize(glm::vec3(normals[i].x, 1, normals[i].y))
                                                     : glm::vec3(normals[i].x, 0, normals[i].y);
            AddVertex({p.x, rings[k].y, p.y}, normal);
        }
        // Rings 0-1 make the wall, 2-3 the bevel; ring 2 only restarts the normals.
        if (k == 1 || k == 3) {
            for (std::uint32_t i = 0; i < count; ++i) {
                // Wraps round, unlike Lathe's rings: the outline does not repeat its first point,
                // and the last quad is the +x side.
                const std::uint32_t j = (i + 1) % count;
                AddTriangle(previous + i, previous + j, first + j);
                AddTriangle(previous + i, first + j, first + i);
            }
        }
        previous = first;
    }
    std::vector<glm::vec3> cap;
    for (std::uint32_t i = 0; i < count; ++i)
        cap.push_back({outline[i].x - normals[i].x * b, size.y, outline[i].y - normals[i].y * b});
    AddFace(cap, {0, 1, 0});
    cap.clear();
    for (std::uint32_t i = 0; i < count; ++i) cap.push_back({outline[i].x, 0, outline[i].y});
    AddFace(cap, {0, -1, 0});
    return *this;
}

MeshBuilder& MeshBuilder::Merge(const Mesh& mesh, const Place& place) {
    return Merge(mesh, place.Matrix());
}

// Copies triangles without AddTriangle, so the source's winding must already agree with its
// normals. A mirroring matrix reverses the winding while the normals still point outward, so two
// corners of each triangle are swapped to match.
MeshBuilder& MeshBuilder::Merge(const Mesh& mesh, const glm::mat4& matrix) {
    _shape = (_groups.empty() ? glm::mat4(1) : _groups.back()) * matrix;
    _shapeNormals = glm::transpose(glm::inverse(glm::mat3(_shape)));
    // An index stays valid when Use grows _parts and moves its elements; a reference would not.
    // Restoring it lets the caller go on with the material chosen before.
    const std::size_t keep = _part;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const auto& vertex : mesh.vertices) {
        _vertices.push_back({glm::vec3(_shape * glm::vec4(vertex.position, 1)),
                             glm::normalize(_shapeNormals * vertex.normal), vertex.color});
    }
    const bool mirrored = glm::determinant(glm::mat3(_shape)) < 0;
    for (const auto& submesh : mesh.submeshes) {
        Use(submesh.material);
        auto& indices = CurrentPart().indices;
        for (std::uint32_t i = 0; i + 2 < submesh.indexCount; i += 3) {
            const std::uint32_t* t = &mesh.indices[submesh.firstIndex + i];
            if (mirrored) {
                indices.insert(indices.end(), {base + t[0], base + t[2], base + t[1]});
            } else {
                indices.insert(indices.end(), {base + t[0], base + t[1], base + t[2]});
            }
        }
    }
    _part = keep;
    return *this;
}

// Index runs lie end to end: parts of 36 and 12 indices start at 0 and 36. Changed comes last, as
// the bounds need the vertices in place.
Mesh MeshBuilder::Build() const {
    Mesh mesh;
    mesh.vertices = _vertices;
    for (const auto& part : _parts) {
        if (part.indices.empty()) continue;
        mesh.submeshes.push_back({part.material, static_cast<std::uint32_t>(mesh.indices.size()),
                                  static_cast<std::uint32_t>(part.indices.size())});
        mesh.indices.insert(mesh.indices.end(), part.indices.begin(), part.indices.end());
    }
    mesh.Changed();
    return mesh;
}
