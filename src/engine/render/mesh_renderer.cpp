/*
 * Keeps a mesh together with private copies of its submesh materials, and counts changes in one
 * revision number. Each setter raises that number only for a real change, except SetMesh, which
 * always does. A reader can therefore compare revisions instead of contents.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/node.h"

MeshRenderer::MeshRenderer(const Mesh& mesh, bool isStatic) : _mesh(&mesh), _static(isStatic) {
    SetMesh(mesh);
}

// Materials are copied again in submesh order, so colours set earlier through SetColor or
// SetEmission are lost.
void MeshRenderer::SetMesh(const Mesh& mesh) {
    _mesh = &mesh;
    _materials.clear();
    for (const auto& submesh : mesh.submeshes) _materials.push_back(submesh.material);
    ++_revision;
}

template <class T>
bool MeshRenderer::SetByName(std::string_view material, T Material::*field, const T& value) {
    // Stays separate from the change test: a matching name returns true even when the value was
    // already set and the revision stands still.
    bool found = false;
    for (auto& own : _materials) {
        if (own.name != material) continue;
        found = true;
        if (own.*field != value) own.*field = value, ++_revision;
    }
    return found;
}

bool MeshRenderer::SetColor(std::string_view material, const glm::vec4& color) {
    return SetByName(material, &Material::color, color);
}

bool MeshRenderer::SetEmission(std::string_view material, const glm::vec3& emission) {
    return SetByName(material, &Material::emission, emission);
}

void MeshRenderer::SetStatic(bool isStatic) {
    if (_static == isStatic) return;
    _static = isStatic;
    ++_revision;
}

void MeshRenderer::SetCastsShadow(bool casts) {
    if (_castsShadow == casts) return;
    _castsShadow = casts;
    ++_revision;
}

// Worked out on each call from the node's current matrix, so the renderer must already be attached
// to a node.
Bounds MeshRenderer::WorldBounds() const {
    return _mesh->bounds.Transformed(GetNode().WorldMatrix());
}
