#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

/// The node at a path under a dressed scene; a missing one fails the test with its path.
inline Node& NodeAt(Node& root, std::string_view path) {
    Node* node = root.Find(path);
    if (!node) throw std::runtime_error(fmt::format("no node {}", path));
    return *node;
}

/// The world box of what a node and its active children draw.
inline Bounds DrawnExtent(Node& node) {
    std::vector<MeshRenderer*> renderers;
    node.GetAllInChildren(renderers);
    Bounds all;
    for (auto* renderer : renderers)
        if (renderer->GetNode().IsActive()) all.Add(renderer->WorldBounds());
    return all;
}
