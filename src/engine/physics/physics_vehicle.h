#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Node;
class PhysicsWorld;

/// A car body on raycast wheels, driven by the physics world. The node is the car: the world moves it after every
/// physics step, and a pose that code gives the node (placing the car, turning it on the spot) moves the body.
/// Only the ground holds it up; vehicles pass through each other. Pitch and roll are locked, so it drives flat.
class PhysicsVehicle : public Component {
public:
    struct Wheel {
        glm::vec3 position{0};  // the wheel's centre with the suspension at rest, in the node's space
        bool steers = false;
        bool drives = true;
        Handle<Node> mesh;  // takes the wheel's world pose after every physics step; may be empty
    };

    struct Settings {
        glm::vec3 chassisCenter{0, 0.9f, 0};  // in the node's space
        glm::vec3 chassisSize{1.8f, 0.9f, 4.2f};
        glm::vec3 centerOfMass{0, 0.5f, 0};
        float mass = 1200;  // kilograms
        float wheelRadius = 0.4f;
        float suspensionRest = 0.25f;  // metres
        float suspensionStiffness = 40;
        float suspensionDamping = 4;
        float frictionSlip = 4;
        float maxMotorTorque = 1000;  // newton metres on each driven wheel at full throttle
        float maxSteeringAngle = 40;  // degrees of the steering wheels at full steer
        float maxSpeed = 30;          // km/h, above which the motor gives no torque
        float brakePower = 2500;      // newton metres on each wheel at brake coefficient 1
        std::vector<Wheel> wheels;
    };

    explicit PhysicsVehicle(Settings settings);
    ~PhysicsVehicle() override;

    /// One step of driving: `steer` in [-1, 1] (positive turns right) and `throttle` in [-1, 1] (negative drives
    /// backwards and lights the brake lights). Brakes with the current brake coefficient; the motor gives no
    /// torque above the top speed.
    void Move(float steer, float throttle);
    /// Motor off, full brakes, and the body stands still at once.
    void FastStop();

    void SetBrakeCoefficient(float coefficient) { _brakeCoefficient = coefficient; }
    float BrakeCoefficient() const { return _brakeCoefficient; }
    void SetMotorTorque(float torque) { _motorTorque = torque; }
    float MotorTorque() const { return _motorTorque; }
    float BrakeTorque() const { return _brakeTorque; }
    /// Degrees of the steering wheels; positive turns right.
    float TireAngle() const { return _tireAngle; }
    bool BrakeLightsOn() const { return _brakeLights; }
    /// Scales the top speed, as a speed effect does.
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }

    /// Metres per second, in any direction.
    float Speed() const;
    /// Kilometres per hour, to the nearest whole number.
    int SpeedKmh() const;

    const Settings& GetSettings() const { return _settings; }
    /// Puts on another set of wheels, as a new appearance of the car brings.
    void SetWheels(std::vector<Wheel> wheels);
    std::size_t WheelCount() const { return _settings.wheels.size(); }
    glm::vec3 WheelPosition(std::size_t wheel) const;
    glm::quat WheelRotation(std::size_t wheel) const;
    /// The middle of the wheels that do not steer, in the node's space: the car turns about a point beside it.
    glm::vec3 RearAxle() const;
    /// Metres from the rear axle to the centre of the tightest turn.
    float TurningRadius() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Body;

    void BuildWheels();
    /// Takes the body out of the simulation; the destructor's way too, which must not call a virtual.
    void LeaveWorld();
    /// Moves the body to where code put the node since the last step.
    void TakeNodePose();
    void ApplyControls(double seconds);
    void GiveNodePose();

    Settings _settings;
    PhysicsWorld& _world;
    std::unique_ptr<Body> _body;
    bool _inWorld = false;
    float _tireAngle = 0;
    float _motorTorque = 0;
    float _brakeCoefficient = 0;
    float _brakeTorque = 0;
    float _speedMultiplier = 1;
    bool _brakeLights = false;
    glm::vec3 _givenPosition{0};  // the node's pose as the last step left it
    glm::quat _givenRotation{1, 0, 0, 0};
};
