/*
 * Steers a truck by setting its position and rotation directly, and drags a chain of trailers
 * behind it. `OnStart` links the chain, each movement step records whether the truck is backing
 * up, and the trailers read that state in their own late update to choose how they swing.
 */
#include "factory/movement/legacy/truck_ai.h"

#include <cmath>

#include "engine/scene/node.h"
#include "factory/movement/steering.h"

namespace {
constexpr float BackwardTurnFactor = 1.55f;
constexpr float BackwardSpeedFactor = 0.55f;
constexpr float JackKnifeDegrees = 15;
}  // namespace

void TruckAi::OnStart() {
    Node* hitch = followTransform.Get();
    Node* rotation = &GetNode();
    for (VehicleTrailerView* trailer : trails) {
        // A trailer without a hitch ends the chain, as the next one would have nowhere to hang.
        if (!hitch) break;
        trailer->AddToChain(*this, *hitch, *rotation);
        hitch = trailer->followTransform.Get();
        rotation = &trailer->GetNode();
    }
}

void TruckAi::ProvideMovement(glm::vec3 direction, float distance, double seconds) {
    const bool backward = IsBackwardMovement();
    const float sign = backward ? -1.0f : 1.0f;
    SetMoveState(backward ? MoveState::Backward : MoveState::Forward);
    // Aims halfway between the current facing and the travel direction: facing north and heading
    // east, the target is north-east. Backing up, the signs flip so that the nose points away from
    // the travel.
    const glm::quat rotation = GetNode().WorldRotation();
    const glm::quat look =
        steering::LookAlong(sign * steering::Direction(direction + sign * GetNode().Forward()), rotation);
    const float maxDegrees = static_cast<float>(seconds) * turnSpeed * (backward ? BackwardTurnFactor : 1.0f);
    GetNode().SetWorldRotation(steering::RotateTowards(rotation, look, maxDegrees));
    glm::vec3 step =
        glm::vec3(direction.x, 0, direction.z) * GetMovementSpeed() * (backward ? BackwardSpeedFactor : 1.0f);
    // Caps the step at the remaining distance so the truck does not overshoot.
    if (glm::length(step) > distance) step = steering::Direction(step) * distance;
    SetPosition(Position() + step);
}

void VehicleTrailerView::AddToChain(TruckAi& truck, Node& followPoint, Node& followRotation) {
    _truck = truck;
    _followPoint = followPoint;
    _followRotation = followRotation;
    // Starting from the puller's rotation lines the trailer up at once; `Follow(0)` then places it
    // without any swing.
    _smoothed = followRotation.WorldRotation();
    Follow(0);
}

void VehicleTrailerView::LateUpdate(double seconds) {
    if (_truck && _truck->IsActive()) Follow(seconds);
}

void VehicleTrailerView::Follow(double seconds) {
    const Node* point = _followPoint.Get();
    const Node* rotation = _followRotation.Get();
    if (!point || !rotation || !_truck) return;
    GetNode().SetWorldPosition(point->WorldPosition());
    const bool backward = _truck->GetMoveState() == MoveState::Backward;
    glm::quat wanted = rotation->WorldRotation();
    if (backward) {
        const glm::vec3 forward = wanted * glm::vec3(0, 0, 1);
        float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        if (yaw < 0) yaw += 360;
        // Rebuilding from yaw alone drops pitch and roll. A yaw of -90 becomes 270, and 255 after
        // the offset.
        wanted = glm::angleAxis(glm::radians(yaw - JackKnifeDegrees), steering::Up);
    }
    // At `rotationSpeed` 2 and a 0.1 s frame the blend is 0.2 backing up and 0.1 otherwise; the
    // cap at 1 stops long frames from overshooting.
    const float rate = rotationSpeed / (backward ? 1.0f : 2.0f) * static_cast<float>(seconds);
    _smoothed = glm::slerp(_smoothed, wanted, std::min(rate, 1.0f));
    GetNode().SetWorldRotation(_smoothed);
}
