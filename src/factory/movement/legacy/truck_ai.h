#pragma once

#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "factory/movement/vehicle_ai.h"

class TruckAi;

/// A trailer that hangs on the hitch of whatever pulls it and swings round after it; backing up, it
/// jack-knifes a little. An older component that a scene may still carry.
class VehicleTrailerView : public Component {
public:
    float rotationSpeed = 2;
    Handle<Node> followTransform;  // this trailer's own hitch, where the next one hangs

    void AddToChain(TruckAi& truck, Node& followPoint, Node& followRotation);

protected:
    void LateUpdate(double seconds) override;

private:
    void Follow(double seconds);

    Handle<TruckAi> _truck;
    Handle<Node> _followPoint;
    Handle<Node> _followRotation;
    glm::quat _smoothed{1, 0, 0, 0};
};

/// A kinematic truck with trailers, from before the trucks drove on their wheels. Nothing creates it; a
/// scene may still carry one.
class TruckAi : public VehicleAi {
public:
    Handle<Node> followTransform;  // the hitch
    std::vector<VehicleTrailerView*> trails;

protected:
    void OnStart() override;
    void ProvideMovement(glm::vec3 direction, float distance, double seconds) override;
};
