#pragma once

#include <glm/glm.hpp>

#include <cassert>
#include <string>
#include <vector>

#include "core/named_enum.h"
#include "engine/render/mesh.h"

class Node;

/// A model of the kit: a still body and the parts that move on their own (wheels, arms, forks, limbs) or
/// mark a spot (where cargo stacks, where a hook hangs). A part's mesh is built around its own pivot, and
/// the pivot sits at `pivot` in the model, so turning or lifting the part's node animates it in place.
/// Models stand on y = 0, centred on x and z, facing +z.
struct Model {
    struct Part {
        std::string name;
        Mesh mesh;  // empty for a spot
        glm::vec3 pivot{0};
    };

    Mesh body;
    std::vector<Part> parts;

    /// Adds the next part of a family's part enumeration, named after its member; parts are added in the
    /// enumeration's order, so `Part(member)` finds it by index.
    template <class E>
    Model& Add(E part, Mesh mesh, const glm::vec3& pivot) {
        assert(static_cast<std::size_t>(part) == parts.size());
        parts.push_back({std::string(ToString(part)), std::move(mesh), pivot});
        return *this;
    }
    template <class E>
    const Part& GetPart(E part) const {
        return parts[static_cast<std::size_t>(part)];
    }

    /// Everything the model draws, parts at rest included.
    Bounds Extent() const;
    std::size_t TriangleCount() const;
};

/// The model in one piece with its parts at rest, for what never moves (a parked car): one renderer, not one
/// per part.
Model Still(const Model& model);

/// The nodes of a model put into a scene: its own, and one per part in the model's order.
struct ModelNodes {
    Node* node = nullptr;
    std::vector<Node*> parts;

    template <class E>
    Node& Part(E part) const {
        return *parts[static_cast<std::size_t>(part)];
    }
};

/// Puts `model` under `parent` as a node called `name`: the body drawn by the node itself, each part by a
/// child named after it at its pivot. A static body is merged with the scene's other still things; parts are
/// never static, because they are there to move.
ModelNodes Spawn(Node& parent, std::string name, const Model& model, bool isStatic = false);

/// Sets the colour of a material on every renderer of a subtree: a truck's livery, a car's paint.
void SetColorInTree(Node& node, std::string_view material, const glm::vec4& color);
