/*
 * Turns the wheel meshes of a body into the wheel list of a physics car, and keeps the meshes that
 * only animate turning with the rear right wheel.
 */
#include "factory/movement/wheels_vehicle_view.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/physics/physics_vehicle.h"
#include "engine/scene/node.h"

void WheelsVehicleView::ApplyTo(PhysicsVehicle& vehicle) const {
    const glm::mat4 toCar = glm::inverse(vehicle.GetNode().WorldMatrix());
    std::vector<PhysicsVehicle::Wheel> wheels;
    const auto add = [&](const Handle<Node>& mesh, bool front, bool driven) {
        // An unassigned mesh adds no wheel, so a body may have fewer than four.
        if (!mesh) return;
        wheels.push_back({
            .position = glm::vec3(toCar * glm::vec4(mesh->WorldPosition(), 1)),
            .steers = front,
            .drives = driven,
            .mesh = mesh,
        });
    };
    // Each axle is ruled out only by the opposite single-axle drive: FourWheelDrive passes both
    // tests, while FrontWheelDrive gives true here and false for the rear.
    const bool frontDriven = carType != CarDriveType::RearWheelDrive;
    const bool rearDriven = carType != CarDriveType::FrontWheelDrive;
    add(wheelMeshFrontLeft, true, frontDriven);
    add(wheelMeshFrontRight, true, frontDriven);
    add(wheelMeshRearLeft, false, rearDriven);
    add(wheelMeshRearRight, false, rearDriven);
    for (const Handle<Node>& wheel : additionalWheels) add(wheel, false, false);
    vehicle.SetWheels(std::move(wheels));
}

void WheelsVehicleView::LateUpdate(double) {
    const Node* rearRight = wheelMeshRearRight.Get();
    if (!rearRight) return;
    for (const Handle<Node>& wheel : wheelsToOnlyAnimate) {
        if (wheel) wheel->SetWorldRotation(rearRight->WorldRotation());
    }
}
