/*
 * Steps the vehicles through Bullet, and answers rays and trigger overlaps from its own list of
 * colliders without asking Bullet. Step moves the cars' nodes first and sweeps the triggers last,
 * so the sweep sees where the cars ended up. The lists hold plain pointers, which colliders and
 * vehicles enter and leave through Add and Remove.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics_vehicle.h"

BulletWorld::BulletWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.addRigidBody(&ground, GroundGroup, VehicleGroup);
}

BulletWorld::~BulletWorld() {
    world.removeRigidBody(&ground);
}

void* GroundRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    // The ground is the plane at height zero, so a wheel's ray needs no search of the world.
    if (from.y() < 0 || to.y() > 0 || from.y() == to.y()) return nullptr;
    // The test above leaves a start at or over the ground and an end at or under it, so the
    // fraction lies in [0, 1]: from 0.6 down to -0.05 it is 0.6 / 0.65, about 0.92.
    const btScalar fraction = from.y() / (from.y() - to.y());
    result.m_hitPointInWorld = from.lerp(to, fraction);
    result.m_hitNormalInWorld = btVector3(0, 1, 0);
    result.m_distFraction = fraction;
    return &_ground;
}

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<BulletWorld>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Physics();
}

void PhysicsWorld::Step(double seconds) {
    if (seconds <= 0) return;
    // The small subtraction keeps rounding from adding a piece to a whole multiple of MaxSubstep.
    // A step of 0.04 s is 2.4 substeps long and gives three pieces.
    const int pieces = std::max(1, static_cast<int>(std::ceil(seconds / MaxSubstep - 1e-9)));
    const double piece = seconds / pieces;
    for (PhysicsVehicle* vehicle : _vehicles) vehicle->TakeNodePose();
    for (int i = 0; i < pieces; ++i) {
        for (PhysicsVehicle* vehicle : _vehicles) vehicle->ApplyControls(piece);
        // With zero as its substep limit Bullet advances by exactly this piece and keeps no fixed
        // clock of its own.
        _bullet->world.stepSimulation(static_cast<btScalar>(piece), 0);
    }
    for (PhysicsVehicle* vehicle : _vehicles) vehicle->GiveNodePose();
    SweepTriggers();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t mask) const {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : _colliders) {
        if (collider->IsTrigger() || !collider->IsLive() || !(collider->layers & mask)) continue;
        // Each hit shortens the reach for the rest; of two at the same distance the first in the
        // list stays.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (auto distance = collider->Cast(ray, reach); distance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

void PhysicsWorld::SweepTriggers() {
    struct Event {
        Handle<Collider> trigger;
        Handle<Collider> other;
        bool entered;
    };
    std::vector<Event> events;
    // A pair with a collider that is no longer live ends here without an Exited event.
    std::erase_if(_inside, [](const auto& pair) { return !pair.first->IsLive() || !pair.second->IsLive(); });
    for (Collider* mover : _colliders) {
        if (mover->IsTrigger()) continue;
        if (!mover->IsLive()) {
            // Once live again, the collider starts from where it is instead of sweeping across the
            // gap.
            mover->_sweptFrom.reset();
            continue;
        }
        const glm::vec3 to = mover->WorldCenter();
        const glm::vec3 from = mover->_sweptFrom.value_or(to);
        mover->_sweptFrom = to;
        // The mover is swept as a point, against a trigger grown by the mover's own box.
        const glm::vec3 margin = mover->WorldHalfExtents();
        const float travel = glm::length(to - from);
        for (Collider* trigger : _colliders) {
            if (!trigger->IsTrigger() || !trigger->IsLive() || !(trigger->TriggerMask() & mover->layers)) continue;
            if (&trigger->GetNode() == &mover->GetNode()) continue;
            const auto pair = std::make_pair(trigger, mover);
            const auto found = std::find(_inside.begin(), _inside.end(), pair);
            const bool wasInside = found != _inside.end();
            const bool isInside = trigger->Contains(to, margin);
            // A 10 m move across a 2 m trigger has both ends outside. The cast finds it, and
            // Entered and then Exited are queued while _inside stays as it was.
            const bool passed = !wasInside && !isInside && travel > 0 &&
                                trigger->Cast(Ray{from, (to - from) / travel}, travel, margin).has_value();
            if (!wasInside && (isInside || passed)) events.push_back({trigger, mover, true});
            if ((wasInside && !isInside) || passed) events.push_back({trigger, mover, false});
            if (wasInside && !isInside) _inside.erase(found);
            if (!wasInside && isInside) _inside.push_back(pair);
        }
    }
    // Handlers may move, switch off or destroy colliders: publish only once the sweep is over.
    for (const Event& event : events) {
        Collider* trigger = event.trigger.Get();
        Collider* other = event.other.Get();
        // An earlier handler may have destroyed or switched off either collider, which drops the
        // event.
        if (!trigger || !other || !trigger->IsLive() || !other->IsLive()) continue;
        (event.entered ? trigger->Entered : trigger->Exited).Publish(*other);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    collider._world = this;
    collider._sweptFrom.reset();
    _colliders.push_back(&collider);
}

// Its overlap pairs go too, so no pointer to the collider stays behind; no Exited is published for
// them.
void PhysicsWorld::Remove(Collider& collider) {
    collider._world = nullptr;
    std::erase(_colliders, &collider);
    std::erase_if(_inside, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

void PhysicsWorld::Add(PhysicsVehicle& vehicle) {
    _vehicles.push_back(&vehicle);
}

void PhysicsWorld::Remove(PhysicsVehicle& vehicle) {
    std::erase(_vehicles, &vehicle);
}
