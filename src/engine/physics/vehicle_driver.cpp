#include "engine/physics/vehicle_driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/physics/physics_vehicle.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace {
constexpr float Epsilon = 0.00001f;
constexpr float ThrottlePerSpeedUnit = 1.0f / 20;
constexpr float BrakeAngle = 35;  // degrees off the anchor above which a fast car brakes
constexpr float BrakeSpeed = 5;   // metres per second
// The brake coefficient in a sharp turn: BrakeBase, and BrakeGain more over the half turn from BrakeRampStart.
constexpr float BrakeBase = 0.2f;
constexpr float BrakeGain = 0.5f;
constexpr float BrakeRampStart = 20;
constexpr float NormalStopWidth = 1;  // metres added to the stopping distance at a last point that is not strict
constexpr float StrictReach = 0.3f;   // metres beyond a strict point's width at which it counts as reached
constexpr float AnchorReachSlack = 0.1f;
constexpr float PassingSlack = 1;  // metres beside a point at which crossing its line still reaches it
// Backing off a point inside the turning circle starts within this share of the radius and ends beyond the
// second, so the car does not dither at the edge.
constexpr float BackOffStart = 1.05f;
constexpr float BackOffEnd = 1.3f;
constexpr float BackOffThrottle = 0.5f;   // share of the point's full throttle
constexpr float ArrivalDeceleration = 4;  // metres per second squared of the slowing down at the last point
constexpr float ArrivalCreep = 1;         // metres per second at which the car may still reach it

glm::vec3 Direction(glm::vec3 v) {
    const float length = glm::length(v);
    return length > Epsilon ? v / length : glm::vec3(0);
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    return distance <= maxStep || distance <= 0 ? to : from + offset / distance * maxStep;
}

float DistanceToSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + ab * t);
}

/// Degrees between two directions; zero when either is too short to tell.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    if (glm::dot(a, a) * glm::dot(b, b) < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}
}  // namespace

VehicleDriver::VehicleDriver(Settings settings) : _settings(settings) {}

PhysicsVehicle& VehicleDriver::Vehicle() const {
    if (!_vehicle) _vehicle = GetNode().Get<PhysicsVehicle>();
    if (!_vehicle) throw std::logic_error("No PhysicsVehicle on " + GetNode().Path());
    return *_vehicle;
}

glm::vec3 VehicleDriver::Flat(glm::vec3 v) const {
    if (!_settings.allowVerticalMovement) v.y = 0;
    return v;
}

glm::vec3 VehicleDriver::CarPosition() const {
    return Flat(GetNode().WorldPosition());
}

void VehicleDriver::SetSpeedMultiplier(double multiplier) {
    _speedMultiplier = multiplier;
    Vehicle().SetSpeedMultiplier(static_cast<float>(multiplier));
}

Subscription VehicleDriver::Drive(std::vector<RoutePoint> route, std::optional<glm::quat> finalRotation,
                                  std::function<void()> onArrived) {
    StopMovement();
    const std::uint64_t drive = ++_drive;
    _route = std::move(route);
    _current = 0;
    _finalRotation = finalRotation;
    _onArrived = std::move(onArrived);
    _start = _previousPosition = CarPosition();
    _backingOff = false;
    _pathLength = RemainingLength();
    _previousProgress = 0;
    if (_settings.trackPathProgress) _progressTimer = Time::Every(1, [this] { ReportProgress(); });
    Subscription token([driver = Handle<VehicleDriver>(this), drive] {
        if (driver && driver->_drive == drive) driver->_onArrived = nullptr;
    });
    if (_route.empty()) Arrive();
    return token;
}

void VehicleDriver::Stop() {
    StopMovement();
    _onArrived = nullptr;
}

void VehicleDriver::PlaceAt(glm::vec3 position, glm::quat rotation) {
    Node& node = GetNode();
    node.SetWorldPosition(position);
    node.SetWorldRotation(rotation);
    _anchor = position;
    _previousPosition = CarPosition();
    Vehicle().FastStop();
}

void VehicleDriver::Update(double seconds) {
    if (_route.empty()) return;
    const glm::vec3 position = CarPosition();
    if (IsLast() && Reached(_current, StopDistance(_route[_current]))) {
        // Nothing more happens with this route: not even the callback's next drive moves the car in this step.
        // The callback may also place the car elsewhere, so the position is noted first.
        _previousPosition = position;
        Arrive();
        return;
    }
    _movingTime += seconds;
    if (!IsLast() && Reached(_current, _settings.midPointStoppingDistance)) Advance();
    StepAnchor(seconds);
    ProvideMovement(seconds);
    _previousPosition = position;
}

bool VehicleDriver::Reached(std::size_t point, float radius) const {
    const glm::vec3 target = Flat(_route[point].position);
    const glm::vec3 position = CarPosition();
    if (DistanceToSegment(target, _previousPosition, position) < radius) return true;
    // A fast car may jump past a point within one step, and a point slightly off its line is still passed.
    const glm::vec3 way = Flat(target - (point > 0 ? Flat(_route[point - 1].position) : _start));
    const float before = glm::dot(_previousPosition - target, way);
    const float after = glm::dot(position - target, way);
    if (before >= 0 || after < 0) return false;
    const glm::vec3 crossing = glm::mix(_previousPosition, position, before / (before - after));
    return glm::distance(crossing, target) < radius + (_route[point].strict ? 0 : PassingSlack);
}

void VehicleDriver::Advance() {
    ++_current;
    _backingOff = false;
    if (_route[_current].dropSpeed) Vehicle().FastStop();
}

void VehicleDriver::StepAnchor(double seconds) {
    const RoutePoint& point = _route[_current];
    const glm::vec3 car = GetNode().WorldPosition();
    if (point.strict) {
        _anchor = point.position;
    } else {
        const glm::vec3 goal = car + Direction(point.position - car) * _settings.anchorDistance;
        _anchor = MoveTowards(_anchor, goal, _settings.anchorSpeed * static_cast<float>(seconds));
    }
    const float reach = (point.strict ? point.width + StrictReach : _settings.anchorDistance) + AnchorReachSlack;
    if (!IsLast() && Reached(_current, reach)) Advance();
}

void VehicleDriver::ProvideMovement(double seconds) {
    const RoutePoint& point = _route[_current];
    if (glm::length(Flat(point.position) - CarPosition()) <= Epsilon) return;
    PhysicsVehicle& vehicle = Vehicle();
    Node& node = GetNode();
    const float direction = point.reversing ? -1.0f : 1.0f;
    const glm::vec3 heading = direction * node.Forward();
    const glm::vec3 toAnchor = _anchor - node.WorldPosition();
    const glm::vec3 n = Direction(toAnchor);

    const float angle = AngleBetween(heading, toAnchor);
    const bool brake = angle > BrakeAngle && vehicle.Speed() > BrakeSpeed;
    vehicle.SetBrakeCoefficient(brake ? BrakeGain * std::clamp((angle - BrakeRampStart) / 180, 0.0f, 1.0f) + BrakeBase
                                      : 0.0f);

    float steer = heading.z * n.x - heading.x * n.z;
    // Beyond a right angle the cross product shrinks again; an anchor behind the car wants a full turn.
    if (angle > 90) steer = steer < 0 ? -1.0f : 1.0f;

    const float dt = static_cast<float>(seconds);
    if (point.strict) {
        const float yaw = steer * dt * _settings.turnSpeed;
        if (yaw != 0) {
            const glm::quat rotation = node.WorldRotation();
            const glm::quat turned = rotation * glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
            node.SetWorldRotation(glm::slerp(rotation, turned, std::clamp(dt * _settings.turnSpeed, 0.0f, 1.0f)));
        }
    }

    const float full = (IsLast() ? 0.5f : 1.0f) * static_cast<float>(_speedMultiplier) * ThrottlePerSpeedUnit;
    if (!point.strict) {
        if (const auto side = SideOfUnreachablePoint()) {
            // Back off along the other circle, which swings the car's nose (or tail) towards the point.
            vehicle.Move(-*side, -direction * full * point.maxSpeed * BackOffThrottle);
            return;
        }
    }
    const float throttle = full * glm::mix(point.maxSpeed, point.minSpeed, std::min(std::abs(steer), 1.0f));
    // Too fast to stop at the target: brake (which holds the motor back), so the car comes to rest there rather
    // than halting dead.
    if (IsLast() && vehicle.Speed() > ArrivalSpeed()) vehicle.SetBrakeCoefficient(1);
    vehicle.Move(steer * direction, throttle * direction);
}

float VehicleDriver::ArrivalSpeed() const {
    const RoutePoint& point = _route[_current];
    const float left = glm::distance(Flat(point.position), CarPosition()) - StopDistance(point);
    return std::sqrt(2 * ArrivalDeceleration * std::max(left, 0.0f)) + ArrivalCreep;
}

float VehicleDriver::StopDistance(const RoutePoint& point) const {
    return _settings.lastPointStoppingDistance + (point.strict ? point.width : NormalStopWidth);
}

std::optional<float> VehicleDriver::SideOfUnreachablePoint() {
    const PhysicsVehicle& vehicle = Vehicle();
    const float radius = vehicle.TurningRadius();
    if (!std::isfinite(radius)) return std::nullopt;
    const Node& node = GetNode();
    const glm::quat rotation = node.WorldRotation();
    const glm::vec3 axle = node.WorldPosition() + rotation * vehicle.RearAxle();
    glm::vec3 local = glm::inverse(rotation) * (_route[_current].position - axle);
    const float side = local.x >= 0 ? 1.0f : -1.0f;
    const float fromCentre = glm::length(glm::vec2(local.x - side * radius, local.z));
    _backingOff = fromCentre < radius * (_backingOff ? BackOffEnd : BackOffStart);
    return _backingOff ? std::optional<float>(side) : std::nullopt;
}

void VehicleDriver::Arrive() {
    _route.clear();
    _progressTimer.Cancel();
    Vehicle().FastStop();
    if (_settings.trackPathProgress) TripProgressChanged.Publish(1.0f);
    if (_finalRotation) {
        Node& node = GetNode();
        const double seconds = DegreesBetween(node.WorldRotation(), *_finalRotation) / _settings.finishTurnSpeed * 2;
        const glm::quat local =
            node.Parent() ? glm::inverse(node.Parent()->WorldRotation()) * *_finalRotation : *_finalRotation;
        _turning = true;
        // A turn that someone kills ends where it is, and the car still arrives.
        _finalTurn =
            Tween::Rotate(node, local, seconds,
                          {.onComplete = [this] { FinishFinalTurn(); }, .onKill = [this] { FinishFinalTurn(); }});
        return;
    }
    if (auto arrived = std::exchange(_onArrived, nullptr)) arrived();
}

void VehicleDriver::FinishFinalTurn() {
    if (!std::exchange(_turning, false)) return;
    StopMovement();
    if (auto arrived = std::exchange(_onArrived, nullptr)) arrived();
}

void VehicleDriver::StopMovement() {
    Vehicle().FastStop();
    _route.clear();
    _movingTime = 0;
    _anchor = GetNode().WorldPosition();
    _progressTimer.Cancel();
    _backingOff = false;
    Vehicle().SetBrakeCoefficient(1);
    if (_turning) _finalTurn.Complete();  // which finishes the turn, and calls back
}

float VehicleDriver::RemainingLength() const {
    // As the trip's progress counts it: the legs beyond the one the car drives now.
    float length = 0;
    for (std::size_t i = _current + 2; i < _route.size(); ++i) {
        length += glm::distance(_route[i - 1].position, _route[i].position);
    }
    return length;
}

void VehicleDriver::ReportProgress() {
    const float progress = _pathLength > 0 ? 1 - RemainingLength() / _pathLength : 1;
    TripProgressChanged.Publish(std::max(progress, _previousProgress));
    _previousProgress = progress;
}
