#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/ray.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

/// Collision layers are bits: a collider lies on the layers of its `layers` mask, and a ray or a trigger sees
/// the colliders whose layers meet its own mask.
namespace PhysicsLayers {
inline constexpr std::uint32_t Default = 1;
inline constexpr std::uint32_t All = ~std::uint32_t{0};
}  // namespace PhysicsLayers

/// A shape on a node, for rays and triggers. It follows its node's world transform, scale included, and
/// takes part while its node is active and it is enabled.
///
/// A trigger is found by no ray. Instead it reports every other collider that moves into or out of it. Moves are
/// swept from one physics step to the next, so a collider that crosses a trigger within one step still enters it
/// (and leaves it again in the same step).
class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    std::uint32_t layers = PhysicsLayers::Default;
    /// The shape's centre in the node's space.
    glm::vec3 center{0};

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    /// Whether rays and triggers see this collider now.
    bool IsLive() const { return _enabled && IsActive(); }

    /// Makes this collider a trigger for the colliders whose layers meet `mask`.
    void SetTrigger(bool trigger, std::uint32_t mask = PhysicsLayers::All);
    bool IsTrigger() const { return _trigger; }
    std::uint32_t TriggerMask() const { return _triggerMask; }

    /// Published by a trigger with the collider that came in or went out.
    Subject<Collider&> Entered;
    Subject<Collider&> Exited;

    glm::vec3 WorldCenter() const;
    /// Half the size of the world-space box around the shape.
    virtual glm::vec3 WorldHalfExtents() const = 0;
    /// The distance along `ray` at which it enters the shape grown by `margin` (world half extents), within
    /// `maxDistance`; zero when the ray starts inside.
    virtual std::optional<float> Cast(const Ray& ray, float maxDistance, glm::vec3 margin = glm::vec3(0)) const = 0;
    virtual bool Contains(glm::vec3 point, glm::vec3 margin = glm::vec3(0)) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool _enabled = true;
    bool _trigger = false;
    PhysicsWorld* _world = nullptr;  // the world this collider is in, while it is in one
    std::uint32_t _triggerMask = PhysicsLayers::All;
    std::optional<glm::vec3> _sweptFrom;  // the centre at the last physics step; none until the first
};

/// A box of `size` (in the node's space) around `center`, turned and scaled with its node.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(glm::vec3 size, glm::vec3 boxCenter = glm::vec3(0)) : size(size) { center = boxCenter; }

    glm::vec3 size;

    glm::vec3 WorldHalfExtents() const override;
    std::optional<float> Cast(const Ray& ray, float maxDistance, glm::vec3 margin) const override;
    bool Contains(glm::vec3 point, glm::vec3 margin) const override;

private:
    /// The box's half size in the node's space, grown by a world-space margin.
    glm::vec3 LocalHalfSize(glm::vec3 margin) const;
};

/// A ball of `radius` (in the node's space; the largest axis of the node's scale applies).
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, glm::vec3 ballCenter = glm::vec3(0)) : radius(radius) { center = ballCenter; }

    float radius;

    glm::vec3 WorldHalfExtents() const override;
    std::optional<float> Cast(const Ray& ray, float maxDistance, glm::vec3 margin) const override;
    bool Contains(glm::vec3 point, glm::vec3 margin) const override;

private:
    float WorldRadius(glm::vec3 margin) const;
};
