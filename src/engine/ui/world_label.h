#pragma once

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

/// Keeps the widget on its node over a point of the world, as the camera shows it, each step. The widget
/// must sit directly in a screen canvas; it hides while the point is behind the camera.
class WorldLabel : public Component {
public:
    /// A fixed point of the world, or the offset from the node it follows.
    glm::vec3 point{0};
    /// Follows a node; the label hides once that node is gone.
    void Follow(Node& node, glm::vec3 offset = glm::vec3{0});
    /// Moves the label on the screen from the projected point, in units.
    glm::vec2 screenOffset{0};

    void LateUpdate(double seconds) override;

private:
    Handle<Node> _target;
    bool _following = false;
};
