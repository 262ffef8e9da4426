/*
 * Measures a model, flattens it into one mesh, or turns it into scene nodes. All three place a
 * part by shifting it to its pivot, with no turn, so they agree on the pose at rest.
 */
#include "art/models/model.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

Bounds Model::Extent() const {
    Bounds all = body.bounds;
    for (const auto& part : parts) {
        // A spot draws nothing, so it must not stretch the box.
        if (part.mesh.bounds.IsEmpty()) continue;
        all.Add(Bounds{part.mesh.bounds.min + part.pivot, part.mesh.bounds.max + part.pivot});
    }
    return all;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = body.TriangleCount();
    for (const auto& part : parts) count += part.mesh.TriangleCount();
    return count;
}

Model Still(const Model& model) {
    MeshBuilder builder;
    builder.Merge(model.body);
    // Spots, names and pivots are lost here, so `GetPart` cannot be used on the result.
    for (const auto& part : model.parts) builder.Merge(part.mesh, At(part.pivot));
    Model still;
    still.body = builder.Build();
    return still;
}

ModelNodes Spawn(Node& parent, std::string name, const Model& model, bool isStatic) {
    ModelNodes nodes;
    nodes.node = &parent.AddChild(std::move(name));
    if (!model.body.indices.empty()) nodes.node->Add<MeshRenderer>(model.body, isStatic);
    for (const auto& part : model.parts) {
        Node& child = nodes.node->AddChild(part.name);
        child.SetLocalPosition(part.pivot);
        if (!part.mesh.indices.empty()) child.Add<MeshRenderer>(part.mesh);
        // Spots get a node too; skipping them would shift the indexes `ModelNodes::Part` relies
        // on.
        nodes.parts.push_back(&child);
    }
    return nodes;
}

void SetColorInTree(Node& node, std::string_view material, const glm::vec4& color) {
    std::vector<MeshRenderer*> renderers;
    node.GetAllInChildren(renderers);
    for (MeshRenderer* renderer : renderers) renderer->SetColor(material, color);
}
