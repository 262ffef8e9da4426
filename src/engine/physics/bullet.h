#pragma once

// Bullet stays inside engine/physics: only the .cpp files of this folder include this header.

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

/// Collision groups: vehicles touch the ground only, never each other.
enum BulletGroup : int {
    GroundGroup = 1 << 6,
    VehicleGroup = 1 << 7,
};

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The dynamics world and the static ground it owns.
struct BulletWorld {
    BulletWorld();
    ~BulletWorld();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
    btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape)};
};

/// Wheels look for the ground only, so a car that drives through another never rides on its roof.
class GroundRaycaster : public btVehicleRaycaster {
public:
    explicit GroundRaycaster(btRigidBody& ground) : _ground(ground) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btRigidBody& _ground;
};
