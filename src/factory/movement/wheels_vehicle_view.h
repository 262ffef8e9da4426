#pragma once

#include <vector>

#include "core/named_enum.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Node;
class PhysicsVehicle;

NAMED_ENUM(CarDriveType, int, FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2);

/// The wheels of one body of a car: where they sit, which are driven, and the meshes that show them. The front
/// pair steers.
class WheelsVehicleView : public Component {
public:
    CarDriveType carType = CarDriveType::FourWheelDrive;
    Handle<Node> wheelMeshFrontLeft;
    Handle<Node> wheelMeshFrontRight;
    Handle<Node> wheelMeshRearLeft;
    Handle<Node> wheelMeshRearRight;
    /// Braked and posed, never driven or steered: the middle axle of a long truck.
    std::vector<Handle<Node>> additionalWheels;
    /// Turn as the rear right wheel does, without touching the ground.
    std::vector<Handle<Node>> wheelsToOnlyAnimate;

    /// Puts these wheels under the car, each where its mesh stands now.
    void ApplyTo(PhysicsVehicle& vehicle) const;

protected:
    void LateUpdate(double seconds) override;
};
