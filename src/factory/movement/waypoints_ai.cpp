/*
 * Moves a node along a waypoint route by setting its position and rotation directly. GoTo plans
 * the path, TryToStartMovement sets _stepping, and Update then runs Move, which picks the waypoint
 * to head for and leaves the actual step to ProvideMovement, which a subclass can replace. Arrive
 * ends the route, turns the body if a final rotation was asked for, and only then calls back.
 * _stepping and _path are separate: disabling clears the first and keeps the second, and Move does
 * nothing on an empty path.
 */
#include "factory/movement/waypoints_ai.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/movement/pathfinder.h"
#include "factory/movement/steering.h"
#include "factory/movement/waypoint.h"

namespace {
constexpr float BackwardSpeedFactor = 0.75f;
constexpr float SharpTurnAngle = 140;      // degrees: the body turns on the spot at double rate
constexpr float FineTurnAngle = 10;        // degrees: the last correction is made at a quarter rate
constexpr float HeadingBlendStart = 0.1f;  // metres from the waypoint within which the heading is straight
}  // namespace

void WaypointsAi::GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, bool forcedBackward,
                       std::function<void()> onArrived) {
    // Keeps the speed and _stepping, so a mover redirected on its way goes on without dropping to
    // the slowest speed.
    StopMovement(false);
    _destination = &target;
    auto route = Pathfinder::FindRoute(CurrentWaypoint(), target);
    if (!route) return;
    _path = std::move(*route);
    _index = 0;
    _current = _path.front();
    _backward = forcedBackward;
    _finalRotation = finalRotation;
    _onArrived = std::move(onArrived);

    const float distance = target.DistanceTo(Position(), allowVerticalMovement);
    if (distance * distance < lastPointStoppingDistance || distance < GetMovementSpeed()) {
        // Already there: without a final rotation, onArrived runs before GoTo returns.
        Arrive();
    } else {
        TryToStartMovement();
    }
}

void WaypointsAi::PlaceAt(Waypoint* point) {
    _current = point;
    if (!point) return;
    GetNode().SetWorldPosition(point->Position());
    GetNode().SetWorldRotation(point->Rotation());
}

void WaypointsAi::StopMovement(bool dropSpeed) {
    _rotationTween = {};
    _speedingTween = {};
    _path.clear();
    _movingTime = 0;
    _moveState = MoveState::Idle;
    if (dropSpeed) {
        movementSpeed = minMovementSpeed;
        _stepping = false;
        OnMovementFinished();
    }
}

void WaypointsAi::LookAt(const glm::quat& rotation, std::function<void()> onTurned) {
    _rotationTween = {};
    const glm::quat from = GetNode().WorldRotation();
    const float angle = steering::AngleBetween(from, rotation);
    // StopMovement(true) calls this hook again, and Arrive has called it before, so overrides must
    // tolerate repeated calls.
    OnMovementFinished();
    StopMovement(true);
    // Started only after StopMovement, which clears _rotationTween. 90 degrees at a
    // finishTurnSpeed of 180 take 90 / 180 * 2 = 1 second.
    _rotationTween = Tween::Value<float>(
        0, 1, angle / finishTurnSpeed * 2,
        [this, from, rotation](float t) { GetNode().SetWorldRotation(glm::slerp(from, rotation, t)); },
        {.onComplete = std::move(onTurned), .link = &GetNode()});
}

float WaypointsAi::GetMovementSpeed() const {
    // A distance for this frame, not a speed: 2 metres per second over 0.02 seconds, with
    // multiplier 1, is 0.04 metres.
    return static_cast<float>(Time::Delta() * movementSpeed * _speedMultiplier);
}

glm::vec3 WaypointsAi::Position() const {
    return GetNode().WorldPosition();
}

void WaypointsAi::SetPosition(glm::vec3 position) {
    GetNode().SetWorldPosition(position);
}

void WaypointsAi::OnEnable() {
    TryToStartMovement();
}

void WaypointsAi::OnDisable() {
    // The route stays, so enabling again goes on with it.
    _stepping = false;
}

void WaypointsAi::OnDestroy() {
    _onArrived = nullptr;
    _rotationTween = {};
    _stepping = false;
}

void WaypointsAi::Update(double seconds) {
    if (_stepping) Move(seconds);
}

void WaypointsAi::TryToStartMovement() {
    // A mover already under way is left alone, so OnMovementStarted runs once per start.
    if (_path.empty() || _stepping) return;
    _stepping = true;
    OnMovementStarted();
}

void WaypointsAi::OnMovementStarted() {
    StartSpeedUp();
}

void WaypointsAi::StartSpeedUp() {
    if (movementSpeed >= maxMovementSpeed) return;
    _speedingTween = Tween::Value<float>(minMovementSpeed, maxMovementSpeed, speedUpTime,
                                         [this](float speed) { movementSpeed = speed; }, {.link = &GetNode()});
}

void WaypointsAi::Move(double seconds) {
    if (_path.empty()) return;
    Waypoint* current = CurrentWaypoint();
    Waypoint* destination = _destination.Get();
    if (!current || !destination) {
        // The waypoints went with their scene.
        StopMovement(true);
        return;
    }
    const glm::vec3 position = Position();
    const float distance = current->DistanceTo(position, allowVerticalMovement);
    const float step = GetMovementSpeed();
    const bool last = _index + 1 == _path.size();
    // The step counts too: with a stopping distance of 0.05, a mover 0.08 away taking steps of 0.1
    // would otherwise overshoot and have to turn back.
    if (last && (distance < lastPointStoppingDistance || distance <= step)) {
        if (distance >= lastPointStoppingDistance) {
            // This step would carry the mover past: it ends on the waypoint instead.
            glm::vec3 landing = destination->Position();
            if (!allowVerticalMovement) landing.y = position.y;
            SetPosition(landing);
        }
        Arrive();
        return;
    }
    _movingTime += seconds;
    if (!last && distance < std::max(midPointStoppingDistance, step)) {
        // The path begins with the waypoint the mover set off from, so a mover standing on it
        // moves the index on in its first step. At most one waypoint is passed per step.
        _current = _path[++_index];
        current = _path[_index];
    }
    glm::vec3 offset = current->Position() - position;
    if (!allowVerticalMovement) offset.y = 0;
    // The distance to the waypoint headed for now, so that a loader does not stall for a step at each switch.
    ProvideMovement(steering::Direction(offset), current->DistanceTo(position, allowVerticalMovement), seconds);
}

void WaypointsAi::Arrive() {
    _path.clear();
    _moveState = MoveState::Idle;
    _stepping = false;
    OnMovementFinished();
    // Taken out before it runs, so that a GoTo made inside the callback can store its own.
    auto onArrived = std::exchange(_onArrived, nullptr);
    Handle<Waypoint> target = _destination;
    if (_finalRotation) {
        LookAt(*_finalRotation, [this, target, onArrived = std::move(onArrived)] {
            _current = target;
            if (onArrived) onArrived();
        });
        return;
    }
    // Set before the callback, which thus finds the mover already at its target.
    _current = target;
    if (onArrived) onArrived();
}

WaypointsAi::Heading WaypointsAi::ComputeHeading(glm::vec3 direction, float distance, bool reverseForward) const {
    const float sign = reverseForward && _backward ? -1.0f : 1.0f;
    const glm::vec3 forward = sign * GetNode().Forward();
    const float angle = steering::AngleBetween(direction, forward);
    const glm::vec3 blend = steering::Direction(direction + forward / 2.0f);
    // Up to 0.1 metres away t is 0 and the heading is straight at the waypoint; at 0.6 it is 0.5,
    // and from 1.1 the full blend with the body's forward applies.
    const float t = std::clamp(distance - HeadingBlendStart, 0.0f, 1.0f);
    const glm::vec3 smoothed{direction.x + t * (blend.x - direction.x), 0, direction.z + t * (blend.z - direction.z)};
    return {forward, angle, smoothed};
}

void WaypointsAi::TurnTowards(const glm::quat& look, float angle, double seconds) {
    // Driving backwards wins over the sharp rate. Forwards, with turnSpeed 120 and 0.02 seconds, 5
    // degrees off allows 0.6, 90 allows 2.4 and 150 allows 4.8.
    const float factor = angle < FineTurnAngle || _backward ? 0.25f : angle >= SharpTurnAngle ? 2.0f : 1.0f;
    const float maxDegrees = static_cast<float>(seconds) * turnSpeed * factor;
    GetNode().SetWorldRotation(steering::RotateTowards(GetNode().WorldRotation(), look, maxDegrees));
}

void WaypointsAi::ProvideMovement(glm::vec3 direction, float distance, double seconds) {
    if (glm::dot(direction, direction) <= 0.001f) return;
    const Heading heading = ComputeHeading(direction, distance, true);
    const float sign = _backward ? -1.0f : 1.0f;
    const glm::quat rotation = GetNode().WorldRotation();
    // Backwards the nose points directly away from the waypoint, without the blend.
    const glm::quat look = _backward ? steering::LookAlong(sign * direction, rotation)
                                     : steering::LookAlong(sign * heading.smoothed, rotation);
    TurnTowards(look, heading.angle, seconds);
    // In a sharp turn a plain wheeled body turns where it stands rather than swinging wide.
    const float step = heading.angle >= SharpTurnAngle ? 0.0f : GetMovementSpeed();
    SetPosition(Position() + heading.smoothed * step * (_backward ? BackwardSpeedFactor : 1.0f));
    _moveState = _backward ? MoveState::Backward : MoveState::Forward;
}
