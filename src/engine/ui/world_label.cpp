/*
 * Projects a world point on each late update and writes it into the widget's anchors and position
 * for layout to use, hiding the widget when there is no pixel.
 */
#include "engine/ui/world_label.h"

#include "engine/engine.h"

void WorldLabel::Follow(Node& node, glm::vec3 offset) {
    _target = node;
    _following = true;
    point = offset;
}

void WorldLabel::LateUpdate(double /*seconds*/) {
    Widget* widget = GetNode().Get<Widget>();
    if (!widget) return;
    const UserInterface& ui = Engine::Current().Ui();
    std::optional<glm::vec2> pixel;
    if (!_following) {
        pixel = ui.WorldToScreen(point);
    } else if (Node* target = _target.Get()) {
        // A target that is gone leaves the pixel empty.
        pixel = ui.WorldToScreen(target->WorldPosition() + point);
    }
    widget->SetHidden(!pixel);
    if (!pixel) return;
    widget->anchorMin = widget->anchorMax = glm::vec2{0};
    widget->position = ui.PixelsToUnits(*pixel) + screenOffset;
}
