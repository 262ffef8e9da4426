#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class PhysicsVehicle;

/// One point of a vehicle's route, with how to drive towards it.
struct RoutePoint {
    glm::vec3 position{0};
    /// Throttle towards this point, in twentieths: `maxSpeed` on a straight, `minSpeed` at full steer.
    float minSpeed = 0.1f;
    float maxSpeed = 1;
    /// Lane width: a strict point counts as reached from `width` + 0.3 metres.
    float width = 0;
    bool reversing = false;  // drive backwards towards this point
    bool strict = false;     // aim exactly at it and turn the body directly
    bool dropSpeed = false;  // brake to a standstill when it becomes the target
};

/// Drives the `PhysicsVehicle` on its node along a route: it steers towards an anchor that runs ahead of the car
/// towards the point it heads for, throttles by the point's speeds and the sharpness of the turn, brakes in sharp
/// turns, and stops at the last point, turning to a final heading there when asked.
///
/// Every route arrives: a car that overshoots a point within one step still reaches it, and a point inside the
/// car's turning circle is reached by backing off first.
class VehicleDriver : public Component {
public:
    struct Settings {
        float turnSpeed = 100;        // degrees per second of the body's direct turn towards a strict point
        float finishTurnSpeed = 100;  // degrees per second, at half rate, of the final turn
        float lastPointStoppingDistance = 0.3f;
        float midPointStoppingDistance = 1;
        bool allowVerticalMovement = false;  // when false, distances and directions ignore height
        float anchorSpeed = 20;              // metres per second; at least twice the car's top speed
        float anchorDistance = 5;            // metres ahead of the car
        bool trackPathProgress = false;      // publish `TripProgressChanged` every second
    };

    explicit VehicleDriver(Settings settings);
    VehicleDriver() : VehicleDriver(Settings{}) {}

    /// Sets off along `route` (the points after where the car stands), turns to `finalRotation` at its end when
    /// given, and then calls `onArrived`, unless the returned token was dropped first. An empty route arrives at
    /// once. A new drive or a stop replaces the current one.
    Subscription Drive(std::vector<RoutePoint> route, std::optional<glm::quat> finalRotation,
                       std::function<void()> onArrived);
    /// Stops the car where it is; the current drive never arrives. A final turn in progress ends at once.
    void Stop();
    /// Puts the car, at rest, at a place and heading.
    void PlaceAt(glm::vec3 position, glm::quat rotation);

    bool HasRoute() const { return !_route.empty(); }
    const std::vector<RoutePoint>& Route() const { return _route; }
    /// The index in the route of the point the car heads for.
    std::size_t CurrentPoint() const { return _current; }
    glm::vec3 Anchor() const { return _anchor; }
    /// Seconds of driving since the last stop.
    double MovingTime() const { return _movingTime; }
    /// Scales the throttle and the top speed, as a speed effect does.
    void SetSpeedMultiplier(double multiplier);

    /// The trip's progress in [0, 1], never less than the last report; 1 on arrival.
    Subject<float> TripProgressChanged;

protected:
    void Update(double seconds) override;

private:
    PhysicsVehicle& Vehicle() const;
    glm::vec3 Flat(glm::vec3 v) const;
    glm::vec3 CarPosition() const;
    /// Whether the car reached a route point during the last step: it came within `radius`, or crossed the line
    /// through the point square to the way into it, close enough beside it.
    bool Reached(std::size_t point, float radius) const;
    bool IsLast() const { return _current + 1 == _route.size(); }
    void Advance();
    void StepAnchor(double seconds);
    void ProvideMovement(double seconds);
    float StopDistance(const RoutePoint& point) const;
    /// The fastest the car may go now and still slow down in time for the last point.
    float ArrivalSpeed() const;
    /// Whether the car would circle round the current point for ever: it lies inside the turning circle on its side.
    std::optional<float> SideOfUnreachablePoint();
    void Arrive();
    void StopMovement();
    void FinishFinalTurn();
    float RemainingLength() const;
    void ReportProgress();

    Settings _settings;
    mutable PhysicsVehicle* _vehicle = nullptr;  // found on the node when first needed
    std::vector<RoutePoint> _route;
    std::size_t _current = 0;
    glm::vec3 _start{0};             // where the car set off
    glm::vec3 _previousPosition{0};  // where the car was at the last step
    glm::vec3 _anchor{0};
    double _movingTime = 0;
    double _speedMultiplier = 1;
    bool _backingOff = false;
    std::optional<glm::quat> _finalRotation;
    bool _turning = false;  // to the final rotation, after arriving
    Tween _finalTurn;
    std::function<void()> _onArrived;
    std::uint64_t _drive = 0;  // counts drives, so that a token cancels only its own
    float _pathLength = 0;
    float _previousProgress = 0;
    Subscription _progressTimer;
};
