/*
 * Simulates a car as one Bullet rigid body on raycast wheels and keeps it in step with its scene
 * node. Enabling places the body at the node's pose and enters it in the physics world. From then
 * on PhysicsWorld::Step takes over a pose that code gave the node, applies the controls before
 * each piece of simulation and writes the result back to the node and the wheel meshes. Move only
 * stores steering and torques, which take effect in the next step.
 */
#include "engine/physics/physics_vehicle.h"

#include <cmath>
#include <limits>

#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace {
constexpr float Gravity = 9.81f;
constexpr float RollingDamping = 0.05f;  // the share of its speed a coasting car loses each second

btRaycastVehicle::btVehicleTuning Tuning(const PhysicsVehicle::Settings& settings) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = settings.suspensionStiffness;
    tuning.m_suspensionCompression = settings.suspensionDamping;
    tuning.m_suspensionDamping = settings.suspensionDamping;
    // Bullet takes this in centimetres: a rest length of 0.25 m gives 25, so the suspension may
    // shorten to nothing or stretch to 0.5 m.
    tuning.m_maxSuspensionTravelCm = settings.suspensionRest * 100;
    tuning.m_frictionSlip = settings.frictionSlip;
    // The limit is for one wheel: 1200 kg gives 23544 newtons, twice the car's weight.
    tuning.m_maxSuspensionForce = settings.mass * Gravity * 2;
    return tuning;
}

// The inertia comes from the box because the compound shape is still empty when the body is built.
// There is no motion state, so the pose is set and read on the body itself.
btRigidBody::btRigidBodyConstructionInfo BodyInfo(const PhysicsVehicle::Settings& settings, btCollisionShape& shape,
                                                  const btBoxShape& box) {
    btVector3 inertia;
    box.calculateLocalInertia(settings.mass, inertia);
    return {settings.mass, nullptr, &shape, inertia};
}
}  // namespace

/// The Bullet side of one vehicle. The body's frame is the centre of mass.
struct PhysicsVehicle::Body {
    Body(const Settings& settings, btRigidBody& ground)
        : box(ToBullet(settings.chassisSize * 0.5f)),
          body(BodyInfo(settings, shape, box)),
          raycaster(ground),
          vehicle(Tuning(settings), &body, &raycaster) {
        shape.addChildShape(
            btTransform(btQuaternion::getIdentity(), ToBullet(settings.chassisCenter - settings.centerOfMass)), &box);
        // Bullet would put a resting body to sleep, and engine force alone does not wake it.
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setAngularFactor(btVector3(0, 1, 0));
        body.setDamping(RollingDamping, 0.5f);
        vehicle.setCoordinateSystem(0, 1, 2);
    }

    // The body needs the box and the shape, and the vehicle needs the body and the raycaster, so
    // this order of construction must stay.
    btBoxShape box;
    btCompoundShape shape;
    btRigidBody body;
    GroundRaycaster raycaster;
    btRaycastVehicle vehicle;
};

PhysicsVehicle::PhysicsVehicle(Settings settings)
    : _settings(std::move(settings)),
      _world(PhysicsWorld::Current()),
      _body(std::make_unique<Body>(_settings, _world.Bullet().ground)) {
    BuildWheels();
}

PhysicsVehicle::~PhysicsVehicle() {
    // Bullet's world points at the body and the vehicle, so both must leave it before _body is
    // freed.
    LeaveWorld();
}

// Wheel i in Bullet must stay wheel i of the settings, since ApplyControls and GiveNodePose use
// one index for both.
void PhysicsVehicle::BuildWheels() {
    btRaycastVehicle& vehicle = _body->vehicle;
    vehicle.m_wheelInfo.clear();
    const btRaycastVehicle::btVehicleTuning tuning = Tuning(_settings);
    for (const Wheel& wheel : _settings.wheels) {
        // Bullet hangs a wheel below its suspension's top, in the frame of the centre of mass.
        const glm::vec3 top = wheel.position - _settings.centerOfMass + glm::vec3(0, _settings.suspensionRest, 0);
        // A wheel centre at height 0.4, with the centre of mass at 0.5 and a rest length of 0.25,
        // hangs from 0.15.
        vehicle.addWheel(ToBullet(top), btVector3(0, -1, 0), btVector3(-1, 0, 0), _settings.suspensionRest,
                         _settings.wheelRadius, tuning, wheel.steers);
    }
    vehicle.resetSuspension();
}

void PhysicsVehicle::SetWheels(std::vector<Wheel> wheels) {
    _settings.wheels = std::move(wheels);
    BuildWheels();
}

void PhysicsVehicle::OnEnable() {
    if (_inWorld) return;
    Node& node = GetNode();
    _givenPosition = node.WorldPosition();
    _givenRotation = node.WorldRotation();
    btTransform pose(ToBullet(_givenRotation), ToBullet(_givenPosition + _givenRotation * _settings.centerOfMass));
    _body->body.setWorldTransform(pose);
    _body->body.setLinearVelocity(btVector3(0, 0, 0));
    _body->body.setAngularVelocity(btVector3(0, 0, 0));
    btDynamicsWorld& world = _world.Bullet().world;
    world.addRigidBody(&_body->body, VehicleGroup, GroundGroup);
    world.addAction(&_body->vehicle);
    _world.Add(*this);
    _inWorld = true;
}

void PhysicsVehicle::OnDisable() {
    LeaveWorld();
}

void PhysicsVehicle::LeaveWorld() {
    if (!_inWorld) return;
    btDynamicsWorld& world = _world.Bullet().world;
    world.removeAction(&_body->vehicle);
    world.removeRigidBody(&_body->body);
    _world.Remove(*this);
    _inWorld = false;
}

// Reads the brake coefficient now, so it has to be set before this call. The speed limit compares
// whole km/h without a sign: with a top speed of 30, a car at 29.6 counts as 30 and gets no
// torque, in reverse as well.
void PhysicsVehicle::Move(float steer, float throttle) {
    _tireAngle = steer * _settings.maxSteeringAngle;
    _brakeLights = throttle < 0;
    _brakeTorque = _brakeCoefficient * _settings.brakePower;
    _motorTorque = static_cast<float>(SpeedKmh()) < _settings.maxSpeed * _speedMultiplier
                       ? throttle * _settings.maxMotorTorque
                       : 0.0f;
}

// The stored brake torque stays until the next Move, so the car is held and not just halted.
void PhysicsVehicle::FastStop() {
    _motorTorque = 0;
    _brakeTorque = _settings.brakePower;
    _body->body.setLinearVelocity(btVector3(0, 0, 0));
    _body->body.setAngularVelocity(btVector3(0, 0, 0));
}

float PhysicsVehicle::Speed() const {
    return _body->body.getLinearVelocity().length();
}

int PhysicsVehicle::SpeedKmh() const {
    return static_cast<int>(std::nearbyint(Speed() * 3.6f));
}

void PhysicsVehicle::TakeNodePose() {
    const Node& node = GetNode();
    const glm::vec3 position = node.WorldPosition();
    const glm::quat rotation = node.WorldRotation();
    // The exact comparison works because GiveNodePose stores what the node itself returns: an
    // untouched node matches, and the body keeps its simulated pose.
    if (position == _givenPosition && rotation == _givenRotation) return;
    btRigidBody& body = _body->body;
    // A car turned on the spot keeps its speed, along its new heading.
    const glm::quat turn = rotation * glm::inverse(_givenRotation);
    body.setLinearVelocity(ToBullet(turn * FromBullet(body.getLinearVelocity())));
    body.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(position + rotation * _settings.centerOfMass)));
    _givenPosition = position;
    _givenRotation = rotation;
}

// `seconds` is the length of one piece of simulation, not of the whole engine step. Torque over
// radius is the force at the tread: 1000 Nm on a 0.4 m wheel pulls with 2500 N, and a brake torque
// of 2500 Nm over 1/60 s allows an impulse of about 104 Ns.
void PhysicsVehicle::ApplyControls(double seconds) {
    btRaycastVehicle& vehicle = _body->vehicle;
    const float radius = _settings.wheelRadius;
    // Bullet ignores a wheel's brake while its motor pulls, so braking takes the motor's place.
    const bool braking = _brakeTorque > 0;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        const Wheel& wheel = _settings.wheels[static_cast<std::size_t>(i)];
        vehicle.setSteeringValue(wheel.steers ? glm::radians(_tireAngle) : 0.0f, i);
        vehicle.applyEngineForce(wheel.drives && !braking ? _motorTorque / radius : 0.0f, i);
        // Bullet's brake is the most impulse the wheel's rolling friction may give in one step.
        vehicle.setBrake(braking ? _brakeTorque / radius * static_cast<float>(seconds) : 0.0f, i);
    }
}

void PhysicsVehicle::GiveNodePose() {
    const btTransform& pose = _body->body.getWorldTransform();
    const glm::quat rotation = FromBullet(pose.getRotation());
    Node& node = GetNode();
    node.SetWorldRotation(rotation);
    node.SetWorldPosition(FromBullet(pose.getOrigin()) - rotation * _settings.centerOfMass);
    _givenPosition = node.WorldPosition();
    _givenRotation = node.WorldRotation();

    btRaycastVehicle& vehicle = _body->vehicle;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        // Works out the wheel's world pose from the body's new one; WheelPosition and
        // WheelRotation below only read the result.
        vehicle.updateWheelTransform(i, false);
        Node* mesh = _settings.wheels[static_cast<std::size_t>(i)].mesh.Get();
        if (!mesh) continue;
        mesh->SetWorldPosition(WheelPosition(static_cast<std::size_t>(i)));
        mesh->SetWorldRotation(WheelRotation(static_cast<std::size_t>(i)));
    }
}

glm::vec3 PhysicsVehicle::WheelPosition(std::size_t wheel) const {
    return FromBullet(_body->vehicle.getWheelInfo(static_cast<int>(wheel)).m_worldTransform.getOrigin());
}

glm::quat PhysicsVehicle::WheelRotation(std::size_t wheel) const {
    return FromBullet(_body->vehicle.getWheelInfo(static_cast<int>(wheel)).m_worldTransform.getRotation());
}

glm::vec3 PhysicsVehicle::RearAxle() const {
    glm::vec3 sum(0);
    int count = 0;
    for (const Wheel& wheel : _settings.wheels) {
        if (wheel.steers) continue;
        sum += wheel.position;
        ++count;
    }
    return count ? sum / static_cast<float>(count) : glm::vec3(0);
}

// Treats the car as one front and one rear wheel: a wheelbase of 2.6 m at 40 degrees gives 2.6 /
// tan 40, about 3.1 m. The result is infinite when nothing can steer, so a caller has to test for
// that before reckoning with it.
float PhysicsVehicle::TurningRadius() const {
    glm::vec3 front(0);
    int count = 0;
    for (const Wheel& wheel : _settings.wheels) {
        if (!wheel.steers) continue;
        front += wheel.position;
        ++count;
    }
    const float lock = std::tan(glm::radians(_settings.maxSteeringAngle));
    if (!count || lock <= 0) return std::numeric_limits<float>::infinity();
    const float wheelbase = std::abs(front.z / static_cast<float>(count) - RearAxle().z);
    return wheelbase / lock;
}
