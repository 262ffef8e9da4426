#pragma once

#include <functional>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/reactive/subject.h"
#include "factory/movement/waypoint.h"

class WaypointsAi;
class RefinedWaypointsVehicleAi;

/// What loaders and trucks ask of whatever moves them: a forklift on waypoints, a truck on its wheels, a crane.
class IVehicle {
public:
    virtual ~IVehicle() = default;
    /// Heads for the waypoint, turns to `finalRotation` there when given, then calls `onArrived` once.
    virtual void GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived) = 0;
    /// Stands on the waypoint at once.
    virtual void PlaceAt(Waypoint& point) = 0;
    virtual void StopMovement(bool dropSpeed) = 0;
    /// Scales how fast it goes: a truck's throttle and top speed alike.
    virtual void SetSpeedMultiplier(double multiplier) = 0;
    /// The current leg as a fraction from 0 to 1; none for movers that do not report it.
    virtual const Subject<float>* ProgressChanged() const { return nullptr; }
};

/// Slides its node in a straight line at a steady speed, without turning: the gantry crane's way of moving.
/// A step that would pass the target ends on it, at any time scale.
class StraightMover : public Component, public IVehicle {
public:
    explicit StraightMover(float metresPerSecond = 6) : movementSpeed(metresPerSecond) {}

    float movementSpeed;

    void GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived) override;
    void PlaceAt(Waypoint& point) override;
    void StopMovement(bool dropSpeed) override;
    void SetSpeedMultiplier(double multiplier) override { _speedMultiplier = multiplier; }
    const Subject<float>* ProgressChanged() const override { return &_progress; }
    bool IsMoving() const { return _target != nullptr; }

protected:
    void Update(double seconds) override;

private:
    Waypoint* _target = nullptr;
    std::function<void()> _onArrived;
    glm::vec3 _legStart{0};
    double _speedMultiplier = 1;
    Subject<float> _progress;
};

/// A forklift (or any kinematic mover) on the waypoint graph, beside its mover on the same node.
class WaypointsVehicle : public Component, public IVehicle {
public:
    explicit WaypointsVehicle(WaypointsAi& mover) : _mover(mover) {}

    void GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived) override;
    void PlaceAt(Waypoint& point) override;
    void StopMovement(bool dropSpeed) override;
    void SetSpeedMultiplier(double multiplier) override;

private:
    WaypointsAi& _mover;
};

/// A truck that really drives on its wheels, beside its driver on the same node.
class DrivenVehicle : public Component, public IVehicle {
public:
    explicit DrivenVehicle(RefinedWaypointsVehicleAi& driver) : _driver(driver) {}

    void GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived) override;
    void PlaceAt(Waypoint& point) override;
    void StopMovement(bool dropSpeed) override;
    void SetSpeedMultiplier(double multiplier) override;
    const Subject<float>* ProgressChanged() const override;

private:
    RefinedWaypointsVehicleAi& _driver;
};
