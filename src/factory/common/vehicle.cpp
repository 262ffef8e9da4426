/*
 * Gives vehicles three ways to move behind the same calls. `StraightMover` moves its own node in a
 * straight line, step by step in `Update`; `WaypointsVehicle` and `DrivenVehicle` hand each call
 * on to the walker or driver they hold.
 */
#include "factory/common/vehicle.h"

#include <glm/geometric.hpp>

#include "engine/scene/node.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/waypoints_ai.h"

void StraightMover::GoTo(Waypoint& target, std::optional<glm::quat>, std::function<void()> onArrived) {
    _target = &target;
    _onArrived = std::move(onArrived);
    _legStart = GetNode().WorldPosition();
}

void StraightMover::PlaceAt(Waypoint& point) {
    // Ends a drive under way without reporting an arrival.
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
    // Read anew at each step, so a target that moves is followed.
    glm::vec3 to = _target->Position();
    glm::vec3 way = to - position;
    float distance = glm::length(way);
    float step = static_cast<float>(seconds * movementSpeed * _speedMultiplier);
    float legLength = glm::length(to - _legStart);
    // A step short of the target means the distance is above zero, so the division is sound. On a
    // leg of 10 with 4 left, a step of 1 publishes 1 - 3 / 10 = 0.7.
    if (step < distance) {
        GetNode().SetWorldPosition(position + way / distance * step);
        _progress.Publish(legLength > 0 ? 1 - (distance - step) / legLength : 1.0f);
        return;
    }
    GetNode().SetWorldPosition(to);
    // Cleared before the arrival callback runs, because a `GoTo` made there sets a new target that
    // must survive.
    _target = nullptr;
    _progress.Publish(1.0f);
    // The arrival is this step's last use of the route: the callback may start the next one.
    if (auto arrived = std::exchange(_onArrived, nullptr)) arrived();
}

void WaypointsVehicle::GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived) {
    _mover.GoTo(target, finalRotation, false, std::move(onArrived));
}

void WaypointsVehicle::PlaceAt(Waypoint& point) {
    _mover.PlaceAt(&point);
}
void WaypointsVehicle::StopMovement(bool dropSpeed) {
    _mover.StopMovement(dropSpeed);
}
void WaypointsVehicle::SetSpeedMultiplier(double multiplier) {
    _mover.SetSpeedMultiplier(multiplier);
}

void DrivenVehicle::GoTo(Waypoint& target, std::optional<glm::quat> finalRotation, std::function<void()> onArrived) {
    _driver.GoTo(target, finalRotation, std::move(onArrived));
}

void DrivenVehicle::PlaceAt(Waypoint& point) {
    _driver.PlaceAt(&point);
}
// The flag is dropped here, so both kinds of stop are the same to the driver.
void DrivenVehicle::StopMovement(bool) {
    _driver.Stop();
}
void DrivenVehicle::SetSpeedMultiplier(double multiplier) {
    _driver.SetSpeedMultiplier(multiplier);
}
const Subject<float>* DrivenVehicle::ProgressChanged() const {
    // Listeners subscribe to the driver's own subject, so the pointer holds for as long as the
    // driver lives.
    return &_driver.TripProgressChanged;
}
Waypoint* DrivenVehicle::CurrentWaypoint() const {
    return _driver.CurrentWaypoint();
}
