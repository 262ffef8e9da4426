/*
 * Turns a request to drive to a waypoint into route points for the VehicleDriver and tracks which
 * waypoint the car belongs to meanwhile. GoTo plans from CurrentWaypoint, and the driver's arrival
 * callback moves _current to the target before telling the caller. _path and _skipped together
 * translate the driver's point index back into a waypoint, so they must match the route it was
 * given. OnAwake has to run first, because _driver is null until then.
 */
#include "factory/movement/refined_waypoints_vehicle_ai.h"

#include <utility>

#include "engine/physics/physics_vehicle.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/movement/pathfinder.h"
#include "factory/movement/waypoint.h"

namespace {
constexpr double TestLoopRestSeconds = 10;
}

void RefinedWaypointsVehicleAi::OnAwake() {
    _driver = GetNode().Get<VehicleDriver>();
    if (!_driver) _driver = &GetNode().Add<VehicleDriver>(_settings);
    _progress =
        _driver->TripProgressChanged.Subscribe([this](float progress) { TripProgressChanged.Publish(progress); });
}

void RefinedWaypointsVehicleAi::OnStart() {
    if (testCurrentWaypoint && testNextWaypoint) {
        PlaceAt(testCurrentWaypoint.Get());
        DriveTestLoop();
    }
}

void RefinedWaypointsVehicleAi::DriveTestLoop() {
    Waypoint* to = testNextWaypoint.Get();
    if (!to) return;
    GoTo(*to, true, [this] {
        // Swapped before the rest, so that the next run takes the end the car has just left as its
        // goal.
        std::swap(testCurrentWaypoint, testNextWaypoint);
        _testRest = Time::After(TestLoopRestSeconds, [this] { DriveTestLoop(); });
    });
}

void RefinedWaypointsVehicleAi::PlaceAt(Waypoint* point, glm::vec3 positionShift) {
    // Stop may set _current to the waypoint headed for, so it has to come before the assignment. A
    // null point only stops the car and clears _current.
    Stop();
    _current = point;
    if (point) _driver->PlaceAt(point->Position() + positionShift, point->Rotation());
}

void RefinedWaypointsVehicleAi::GoTo(Waypoint& target, bool specificLookAt, std::function<void()> onArrived) {
    GoTo(target, specificLookAt ? std::optional<glm::quat>(target.Rotation()) : std::nullopt, std::move(onArrived));
}

void RefinedWaypointsVehicleAi::GoTo(Waypoint& target, std::optional<glm::quat> finalRotation,
                                     std::function<void()> onArrived) {
    Stop();
    auto route = Pathfinder::FindRoute(CurrentWaypoint(), target);
    // Without a route the car stays stopped and onArrived is never called.
    if (!route) return;
    _path = std::move(*route);
    // The car stands on the first waypoint, unless it was moved away from it: then it drives there too.
    const bool onFirst = _path.size() > 1 || _path.front()->DistanceTo(Position(), _settings.allowVerticalMovement) <
                                                 _settings.lastPointStoppingDistance + 1;
    _skipped = onFirst ? 1 : 0;
    std::vector<RoutePoint> points;
    for (std::size_t i = _skipped; i < _path.size(); ++i) points.push_back(ToRoutePoint(*_path[i]));
    // A route of no length arrives inside `Drive`, and its callback may already have started the next drive.
    const std::uint64_t drive = ++_drives;
    Subscription token =
        _driver->Drive(std::move(points), finalRotation,
                       [this, arrivedAt = Handle<Waypoint>(&target), onArrived = std::move(onArrived)] {
                           // Both are updated before the callback, so that a GoTo made from it
                           // plans from the target.
                           _path.clear();
                           _current = arrivedAt;
                           if (onArrived) onArrived();
                       });
    // If the callback of drive 1 has already begun drive 2, _drives is 2 here: storing this token
    // would replace the newer drive's subscription.
    if (drive == _drives) _drive = std::move(token);
}

void RefinedWaypointsVehicleAi::Stop() {
    // Read while the driver still has its route and _path is filled; afterwards only the older
    // _current would be left.
    if (Waypoint* heading = CurrentWaypoint()) _current = heading;
    _drive.Cancel();
    _driver->Stop();
    _path.clear();
}

void RefinedWaypointsVehicleAi::SetMotorTorque(float torque) {
    if (auto* vehicle = GetNode().Get<PhysicsVehicle>()) vehicle->SetMotorTorque(torque);
}

void RefinedWaypointsVehicleAi::SetSpeedMultiplier(double multiplier) {
    _speedMultiplier = multiplier;
    _driver->SetSpeedMultiplier(multiplier);
}

Waypoint* RefinedWaypointsVehicleAi::CurrentWaypoint() const {
    if (_driver && _driver->HasRoute()) {
        // For a route A, B, C with A skipped, driver point 0 gives index 1, which is B.
        const std::size_t index = _driver->CurrentPoint() + _skipped;
        if (index < _path.size()) return _path[index];
    }
    return _current.Get();
}

bool RefinedWaypointsVehicleAi::HasPath() const {
    return _driver->HasRoute();
}

glm::vec3 RefinedWaypointsVehicleAi::Position() const {
    return GetNode().WorldPosition();
}

double RefinedWaypointsVehicleAi::MovingTime() const {
    return _driver->MovingTime();
}

RoutePoint RefinedWaypointsVehicleAi::ToRoutePoint(const Waypoint& waypoint) {
    return {
        .position = waypoint.Position(),
        .minSpeed = waypoint.minSpeed,
        .maxSpeed = waypoint.maxSpeed,
        .width = waypoint.width,
        .reversing = waypoint.isReversing,
        .strict = waypoint.isStrict,
        .dropSpeed = waypoint.dropSpeed,
    };
}
