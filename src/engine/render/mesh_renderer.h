#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

/// Draws a mesh at its node. It keeps its own copy of the mesh's materials, so recolouring one truck leaves
/// the others alone. A static renderer promises that its node never moves: the frame builder merges it with
/// its static neighbours and the renderer keeps its shadow. The mesh must outlive the renderer.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(const Mesh& mesh, bool isStatic = false);

    const Mesh& GetMesh() const { return *_mesh; }
    void SetMesh(const Mesh& mesh);

    std::span<const Material> Materials() const { return _materials; }
    /// Sets the base colour of every material of this name; false when there is none.
    bool SetColor(std::string_view material, const glm::vec4& color);
    bool SetEmission(std::string_view material, const glm::vec3& emission);

    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic);
    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool casts);

    /// Counts every change a static batch must follow: mesh, materials, flags, activation.
    std::uint32_t Revision() const { return _revision; }
    Bounds WorldBounds() const;

    void OnEnable() override { ++_revision; }
    void OnDisable() override { ++_revision; }

private:
    template <class T>
    bool SetByName(std::string_view material, T Material::*field, const T& value);

    const Mesh* _mesh;
    std::vector<Material> _materials;
    bool _static;
    bool _castsShadow = true;
    std::uint32_t _revision = 0;
};
