/*
 * Moves one widget between slots by making it a child of the slot's widget and centring it there,
 * at once or in a glide. The single `_move` tween belongs to the latest call.
 */
#include "ui/framework/buttons/positions_view.h"

#include <stdexcept>

#include "engine/ui/widget.h"

void PositionsView::PlaceContentAt(ViewPositionId id, bool withAnimation) {
    const auto slot = std::find_if(_positions.begin(), _positions.end(), [id](const Slot& s) { return s.id == id; });
    // An unknown id throws before anything has moved.
    if (slot == _positions.end()) throw std::invalid_argument(fmt::format("No slot {} for the content", id));
    // Read before the parent changes, since the glide needs the old place on the screen.
    const glm::vec2 onScreen = _content.CanvasPosition();
    _content.GetNode().SetParent(slot->rect.GetNode());
    _content.anchorMin = _content.anchorMax = glm::vec2{0.5f};
    // A glide still running would go on writing the position, so it is dropped on both paths.
    _move = Tween();
    if (!withAnimation) {
        _content.position = {0, 0};
        _content.GetNode().SetLocalPosition(glm::vec3{0});
        _content.GetNode().SetLocalScale(1);
        return;
    }
    // From where it stood, in the new slot's terms, to the slot's middle.
    const glm::vec2 from = onScreen - slot->rect.CanvasPosition();
    // Content at x 100 that joins a slot at x 300 starts at -200 and glides to 0, so it does not
    // jump.
    _content.position = from;
    _move = Tween::Value<glm::vec2>(from, glm::vec2{0}, MoveSeconds,
                                    [content = Handle<Widget>(_content)](glm::vec2 at) {
                                        if (content) content->position = at;
                                    },
                                    {.link = _content.GetNode()});
}
