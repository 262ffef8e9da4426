#include "factory/common/vehicle.h"

#include <glm/geometric.hpp>

void StraightMover::GoTo(InteractionPoint& target, std::optional<glm::quat> finalRotation,
                         std::function<void()> onArrived) {
    _target = &target;
    _finalRotation = finalRotation;
    _onArrived = std::move(onArrived);
    _legStart = GetNode().WorldPosition();
}

void StraightMover::PlaceAt(InteractionPoint& point) {
    _target = nullptr;
    GetNode().SetWorldPosition(point.Position());
}

void StraightMover::StopMovement(bool) {
    _target = nullptr;
    _onArrived = nullptr;
}

void StraightMover::Update(double seconds) {
    if (!_target) return;
    glm::vec3 position = GetNode().WorldPosition();
    glm::vec3 to = _target->Position();
    glm::vec3 way = to - position;
    float distance = glm::length(way);
    float step = static_cast<float>(seconds * movementSpeed * _speedMultiplier);
    float legLength = glm::length(to - _legStart);
    if (step < distance) {
        GetNode().SetWorldPosition(position + way / distance * step);
        _progress.Publish(legLength > 0 ? 1 - (distance - step) / legLength : 1.0f);
        return;
    }
    GetNode().SetWorldPosition(to);
    _target = nullptr;
    _progress.Publish(1.0f);
    // The arrival is this step's last use of the route: the callback may start the next one.
    if (auto arrived = std::exchange(_onArrived, nullptr)) arrived();
}
