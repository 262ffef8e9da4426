#pragma once

#include "factory/movement/waypoints_ai.h"

/// Walks a person along waypoints: citizens, office workers and visitors. The person's model reads
/// `IsWalking` to choose between its walk and its stand.
class HumanAi : public WaypointsAi {
public:
    bool IsWalking() const { return _walking; }

protected:
    void OnMovementFinished() override;
    void ProvideMovement(glm::vec3 direction, float distance, double seconds) override;

private:
    bool _walking = false;
};
