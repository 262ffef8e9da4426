#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/ray.h"

struct BulletWorld;
class Node;
class PhysicsVehicle;

/// What a ray found: the nearest collider, where and how far along the ray.
struct RaycastHit {
    Collider* collider = nullptr;  // valid for the rest of the step
    glm::vec3 point{0};
    float distance = 0;

    Node& GetNode() const { return collider->GetNode(); }
};

/// The engine's one physics world: the flat ground at height zero, the wheeled vehicles that drive on it, and
/// the colliders that rays and triggers find. The engine steps it after the component updates.
class PhysicsWorld {
public:
    /// The longest piece of time one simulation step takes; longer engine steps are cut into equal pieces.
    static constexpr double MaxSubstep = 1.0 / 60.0;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running engine's world.
    static PhysicsWorld& Current();

    /// Advances the vehicles by `seconds` of game time, then sweeps the moved colliders through the triggers.
    /// Nothing moves when `seconds` is zero.
    void Step(double seconds);

    /// The nearest non-trigger collider on a layer of `mask` that the ray meets within `maxDistance`.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t mask = PhysicsLayers::All) const;

private:
    friend class Collider;
    friend class PhysicsVehicle;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(PhysicsVehicle& vehicle);
    void Remove(PhysicsVehicle& vehicle);
    BulletWorld& Bullet() { return *_bullet; }
    void SweepTriggers();

    std::unique_ptr<BulletWorld> _bullet;
    std::vector<Collider*> _colliders;
    std::vector<PhysicsVehicle*> _vehicles;
    std::vector<std::pair<Collider*, Collider*>> _inside;  // (trigger, collider) pairs that overlap now
};
