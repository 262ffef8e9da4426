#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

class Waypoint;

enum class MoveState { Idle, Forward, Backward };

/// Walks, drives or flies its node along a route of waypoints by setting its pose every step, without physics.
/// `GoTo` finds the route from the waypoint it stands on and calls back on arrival.
///
/// Every route arrives: a step that would carry the mover past its waypoint reaches it instead, at any time
/// scale, and the step in which it arrives does nothing more with the route, whatever the callback asks next.
/// This base steers as a plain wheeled body; people, loaders and jets steer their own way.
class WaypointsAi : public Component {
public:
    float minMovementSpeed = 4;  // metres per second at the start of every speed-up
    float maxMovementSpeed = 6;
    float speedUpTime = 1;        // seconds
    float turnSpeed = 100;        // degrees per second while moving
    float finishTurnSpeed = 100;  // degrees per second of the final turn, at half rate
    float lastPointStoppingDistance = 0.3f;
    float midPointStoppingDistance = 1;
    bool allowVerticalMovement = false;  // when false, distances and directions ignore height
    float movementSpeed = 4;             // metres per second now

    /// Heads for `target`, turns to `finalRotation` there when given, then calls `onArrived`. Without a route
    /// the mover stays where it is and never calls back.
    void GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, bool forcedBackward,
              std::function<void()> onArrived);
    /// Stands on a waypoint, taking its position and rotation.
    void PlaceAt(Waypoint* point);
    /// Drops the route; with `dropSpeed` the mover also stops stepping and speeds up from rest next time.
    void StopMovement(bool dropSpeed);
    /// Turns to a rotation in place, then calls back.
    void LookAt(const glm::quat& rotation, std::function<void()> onTurned);

    void SetSpeedMultiplier(double multiplier) { _speedMultiplier = multiplier; }
    /// Metres of this step.
    float GetMovementSpeed() const;

    Waypoint* CurrentWaypoint() const { return _current.Get(); }
    const std::vector<Waypoint*>& Path() const { return _path; }
    bool HasPath() const { return !_path.empty(); }
    bool IsBackwardMovement() const { return _backward; }
    MoveState GetMoveState() const { return _moveState; }
    double MovingTime() const { return _movingTime; }
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(double seconds) override;

    virtual void OnMovementStarted();
    virtual void OnMovementFinished() {}
    /// One step of steering towards the current waypoint: `direction` is a unit vector to it (or zero) and
    /// `distance` how far it is.
    virtual void ProvideMovement(glm::vec3 direction, float distance, double seconds);

    void StartSpeedUp();
    /// The steering terms most variants share.
    struct Heading {
        glm::vec3 forward;   // the body's forward, reversed when driving backwards
        float angle;         // degrees between the way to the waypoint and `forward`
        glm::vec3 smoothed;  // the way to go, blending in the body's own heading while far from the waypoint
    };
    Heading ComputeHeading(glm::vec3 direction, float distance, bool reverseForward) const;
    /// Turns towards `look` at `turnSpeed` times the variants' factor for `angle`.
    void TurnTowards(const glm::quat& look, float angle, double seconds);
    void SetMoveState(MoveState state) { _moveState = state; }

private:
    void TryToStartMovement();
    void Move(double seconds);
    void Arrive();

    std::vector<Waypoint*> _path;
    std::size_t _index = 0;  // of the current waypoint in the route
    Handle<Waypoint> _current;
    Handle<Waypoint> _destination;
    std::optional<glm::quat> _finalRotation;
    std::function<void()> _onArrived;
    bool _backward = false;
    bool _stepping = false;
    double _speedMultiplier = 1;
    double _movingTime = 0;
    MoveState _moveState = MoveState::Idle;
    Tween _speedingTween;
    Tween _rotationTween;
};
