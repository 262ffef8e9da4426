#pragma once

#include "factory/movement/waypoints_ai.h"

/// Flies straight at each waypoint, height included when `allowVerticalMovement` is set, banking round at
/// `turnSpeed`.
class JetAi : public WaypointsAi {
protected:
    void OnMovementStarted() override;
    void ProvideMovement(glm::vec3 direction, float distance, double seconds) override;
};
