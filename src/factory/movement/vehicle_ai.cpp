#include "factory/movement/vehicle_ai.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/node.h"
#include "factory/movement/steering.h"

namespace {
constexpr double WheelTurnSeconds = 0.1;  // one full turn of a wheel
constexpr float ReverseTurnAngle = 75;    // degrees off the route beyond which a loader turns about
constexpr float ReverseTurnRate = 1.5f;   // of the turn speed
constexpr float CreepFactor = 0.75f;      // of the slowest speed, while turning about
constexpr float MinCreepShare = 0.1f;     // of the creeping speed, right beside the waypoint
constexpr float BackwardSpeedFactor = 0.75f;
}  // namespace

void VehicleAi::OnMovementStarted() {
    WaypointsAi::OnMovementStarted();
    if (!_wheelSpins.empty()) return;
    for (const Handle<Node>& wheel : wheels) {
        if (!wheel || !wheel->IsActive()) continue;
        _wheelSpins.push_back(Tween::Spin(*wheel, {1, 0, 0}, 2 * std::numbers::pi_v<float>, WheelTurnSeconds,
                                          {.ease = Ease::Linear, .loops = -1}));
    }
}

void VehicleAi::OnMovementFinished() {
    _wheelSpins.clear();
}

void LoaderAi::ProvideMovement(glm::vec3 direction, float distance, double seconds) {
    const Heading heading = ComputeHeading(direction, distance, true);
    if (heading.angle > ReverseTurnAngle) {
        ReverseTurn(direction, heading.forward, distance, seconds);
        return;
    }
    const float sign = IsBackwardMovement() ? -1.0f : 1.0f;
    const glm::quat rotation = GetNode().WorldRotation();
    const glm::quat look = IsBackwardMovement() ? steering::LookAlong(sign * direction, rotation)
                                                : steering::LookAlong(sign * heading.smoothed, rotation);
    TurnTowards(look, heading.angle, seconds);
    glm::vec3 step = heading.smoothed * GetMovementSpeed() * (IsBackwardMovement() ? BackwardSpeedFactor : 1.0f);
    // Never past the waypoint: a step that would reach it ends on it.
    if (glm::length(step) >= distance) step = direction * distance;
    SetPosition(Position() + step);
    SetMoveState(IsBackwardMovement() ? MoveState::Backward : MoveState::Forward);
}

void LoaderAi::ReverseTurn(glm::vec3 direction, glm::vec3 forward, float distance, double seconds) {
    const float cosine = glm::dot(direction, forward);
    // The swing grows over the first two seconds, so a loader facing away creeps round rather than spinning.
    const float yaw = (90 - 90 * cosine) * std::clamp(static_cast<float>(MovingTime()) * 0.5f, 0.0f, 1.0f);
    const glm::vec3 swung = glm::angleAxis(glm::radians(yaw), steering::Up) * GetNode().Forward();
    glm::vec3 blend = direction + cosine * swung;
    // Straight behind, a full swing cancels the way out: the loader then swings round to its right.
    if (glm::dot(blend, blend) < 1e-6f) blend = GetNode().WorldRotation() * glm::vec3(1, 0, 0);
    const glm::vec3 way = steering::Direction(blend / 2.0f);
    const glm::quat rotation = GetNode().WorldRotation();
    const float maxDegrees = static_cast<float>(seconds) * turnSpeed * ReverseTurnRate;
    GetNode().SetWorldRotation(steering::RotateTowards(rotation, steering::LookAlong(way, rotation), maxDegrees));
    // A waypoint inside the creeping circle is never reached by creeping round it: close to it the loader
    // slows down and turns more on the spot.
    const float creep = minMovementSpeed * CreepFactor;
    const float circle = creep / glm::radians(turnSpeed * ReverseTurnRate);
    const float slow = std::clamp(distance / (2 * circle), MinCreepShare, 1.0f);
    SetPosition(Position() + way * static_cast<float>(seconds) * creep * slow);
}
