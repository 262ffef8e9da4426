/*
 * Refits a mesh's bounds from scratch, so removed vertices stop counting.
 */
#include "engine/render/mesh.h"

void Mesh::Changed() {
    bounds = {};
    for (const auto& vertex : vertices) bounds.Add(vertex.position);
    ++version;
}
