#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/vehicle_driver.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Waypoint;

/// Drives a physics car (the `PhysicsVehicle` on the same node) along a waypoint route: trucks and the city's
/// light cars. It finds the route from the waypoint the car stands on, hands it to the engine's drive rule with
/// each waypoint's lane, speeds and flags, and calls back on arrival.
///
/// Every route arrives, also one that leads to the waypoint the car stands on; a route of no length reports
/// progress 1 and arrives at once.
class RefinedWaypointsVehicleAi : public Component {
public:
    explicit RefinedWaypointsVehicleAi(VehicleDriver::Settings settings = {}) : _settings(settings) {}

    /// When both are set, the car drives between them for ever, resting 10 s at each end, as a test drive.
    Handle<Waypoint> testCurrentWaypoint;
    Handle<Waypoint> testNextWaypoint;

    /// Puts the car at rest on a waypoint (plus a shift), with the waypoint's rotation.
    void PlaceAt(Waypoint* point, glm::vec3 positionShift = glm::vec3(0));
    /// Drives to `target`, turning to its rotation at the end when `specificLookAt`, then calls back.
    void GoTo(Waypoint& target, bool specificLookAt, std::function<void()> onArrived);
    void GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived);
    /// Stops where it is; the current drive never calls back.
    void Stop();

    /// Sets the motor's torque until the next drive step sets it again.
    void SetMotorTorque(float torque);
    /// Scales throttle and top speed, as the trucks' speed effect does.
    void SetSpeedMultiplier(double multiplier);
    double SpeedMultiplier() const { return _speedMultiplier; }

    /// The waypoint the car heads for, or stands on when parked.
    Waypoint* CurrentWaypoint() const;
    const std::vector<Waypoint*>& CurrentPath() const { return _path; }
    bool HasPath() const;
    glm::vec3 Position() const;
    double MovingTime() const;
    VehicleDriver& Driver() const { return *_driver; }

    /// The trip's progress in [0, 1] every second while driving, when the settings ask for it; 1 on arrival.
    Subject<float> TripProgressChanged;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    static RoutePoint ToRoutePoint(const Waypoint& waypoint);
    void DriveTestLoop();

    VehicleDriver::Settings _settings;
    VehicleDriver* _driver = nullptr;
    std::vector<Waypoint*> _path;  // the whole route, the waypoint the car set off from first
    std::size_t _skipped = 0;      // route waypoints not handed to the driver: the one the car stands on
    Handle<Waypoint> _current;
    double _speedMultiplier = 1;
    std::uint64_t _drives = 0;  // counts drives, so that a drive begun inside another's callback is kept
    Subscription _drive;
    Subscription _progress;
    Subscription _testRest;
};
