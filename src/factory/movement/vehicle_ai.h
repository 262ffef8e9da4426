#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "factory/movement/waypoints_ai.h"

/// A kinematic wheeled mover whose wheels spin while it drives.
class VehicleAi : public WaypointsAi {
public:
    /// The wheel meshes; each turns about its own x axis.
    std::vector<Handle<Node>> wheels;

    bool AreWheelsSpinning() const { return !_wheelSpins.empty(); }

protected:
    void OnMovementStarted() override;
    void OnMovementFinished() override;

private:
    std::vector<Tween> _wheelSpins;
};

/// The factory's loader: drives along its route without ever passing a waypoint, and turns about in a creeping
/// arc when its next waypoint lies well behind it.
class LoaderAi : public VehicleAi {
protected:
    void ProvideMovement(glm::vec3 direction, float distance, double seconds) override;

private:
    void ReverseTurn(glm::vec3 direction, glm::vec3 forward, float distance, double seconds);
};
