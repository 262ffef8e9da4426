/*
 * Shows, moves and hides an arrow whose inner part bobs for as long as the node is enabled.
 */
#include "progression/pointers/passive_arrow_view.h"

#include "engine/scene/node.h"

void PassiveArrowView::OnAwake() {
    _restPosition = GetNode().LocalPosition();
    _rootRestPosition = _settings.animatedRoot.LocalPosition();
}

void PassiveArrowView::OnEnable() {
    // The old tween stops before the positions are reset, so each bob starts from rest and not
    // from wherever the last one was cut off.
    _bob = Tween();
    GetNode().SetLocalPosition(_restPosition);
    _settings.animatedRoot.SetLocalPosition(_rootRestPosition);
    const glm::vec3 top = _rootRestPosition + glm::vec3(0, _settings.yShift, 0);
    _bob = Tween::Move(_settings.animatedRoot, top, _settings.effectDuration,
                       {.ease = Ease::InOutQuad, .loops = -1, .loopType = LoopType::Yoyo});
}

void PassiveArrowView::ShowPointer(const glm::vec3& worldPosition) {
    // Activation comes first, because OnEnable returns the node to its rest position and would
    // undo a position set earlier.
    GetNode().SetActive(true);
    GetNode().SetWorldPosition(worldPosition);
}

void PassiveArrowView::HidePointer() {
    GetNode().SetActive(false);
}

bool PassiveArrowView::IsVisible() const {
    return GetNode().IsActiveSelf();
}
