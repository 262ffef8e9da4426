#pragma once

#include <functional>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/reactive/subject.h"
#include "factory/common/interaction_point.h"

/// What loaders and trucks ask of whatever moves them: a forklift on waypoints, a physics truck, a crane.
class IVehicle {
public:
    virtual ~IVehicle() = default;
    /// Heads for the point, turns to `finalRotation` there when given, then calls `onArrived` once.
    virtual void GoTo(InteractionPoint& target, std::optional<glm::quat> finalRotation,
                      std::function<void()> onArrived) = 0;
    /// Stands on the point at once.
    virtual void PlaceAt(InteractionPoint& point) = 0;
    virtual void StopMovement(bool dropSpeed) = 0;
    virtual void SetSpeedMultiplier(double multiplier) = 0;
    /// The current leg as a fraction from 0 to 1.
    virtual const Subject<float>& ProgressChanged() const = 0;
};

/// Slides its node in a straight line at a steady speed, without turning: the gantry crane's way of moving,
/// and a stand-in for any vehicle. A step that would pass the target ends on it, at any time scale.
class StraightMover : public Component, public IVehicle {
public:
    explicit StraightMover(float metresPerSecond = 6) : movementSpeed(metresPerSecond) {}

    float movementSpeed;

    void GoTo(InteractionPoint& target, std::optional<glm::quat> finalRotation,
              std::function<void()> onArrived) override;
    void PlaceAt(InteractionPoint& point) override;
    void StopMovement(bool dropSpeed) override;
    void SetSpeedMultiplier(double multiplier) override { _speedMultiplier = multiplier; }
    const Subject<float>& ProgressChanged() const override { return _progress; }
    bool IsMoving() const { return _target != nullptr; }

protected:
    void Update(double seconds) override;

private:
    InteractionPoint* _target = nullptr;
    std::optional<glm::quat> _finalRotation;
    std::function<void()> _onArrived;
    glm::vec3 _legStart{0};
    double _speedMultiplier = 1;
    Subject<float> _progress;
};
