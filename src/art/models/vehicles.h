#pragma once

#include <array>

#include "art/models/model.h"
#include "core/named_enum.h"

/// Every vehicle's first four parts are its wheels, which the physics vehicle spins and steers; the front
/// pair is at +z. `Cargo` marks where carried boxes stack.
NAMED_ENUM(ForkliftPart, int, WheelFrontLeft = 0, WheelFrontRight = 1, WheelRearLeft = 2, WheelRearRight = 3, Forks = 4,
           Cargo = 5);
/// `Back` is the middle of the rear axle: the point a truck's driver puts on its waypoints.
NAMED_ENUM(TruckPart, int, WheelFrontLeft = 0, WheelFrontRight = 1, WheelRearLeft = 2, WheelRearRight = 3, Cargo = 4,
           Back = 5);
NAMED_ENUM(CarPart, int, WheelFrontLeft = 0, WheelFrontRight = 1, WheelRearLeft = 2, WheelRearRight = 3);

enum class CarShape { Hatchback, Sedan, Van, Pickup };

/// The four looks of each upgradable vehicle, from patched-up (0) to gleaming (3).
constexpr int StageCount = 4;

namespace Vehicles {

/// 2 long and 1.3 wide, forks at +z; the forks' node rises by up to `ForkLift`.
constexpr float ForkliftLength = 2.0f;
constexpr float ForkliftWidth = 1.3f;
constexpr float ForkLift = 1.0f;
/// 6 long and 2.3 wide, cab at +z; its cargo door is at the back.
constexpr float TruckLength = 6.0f;
constexpr float TruckWidth = 2.3f;

Model Forklift(int stage);
/// A box truck; its box is painted in the materials "livery" and "liveryTrim", which take a contract's colours.
Model BoxTruck(int stage);
/// A town car painted in the material "CarChangeMaterial".
Model Car(CarShape shape);

/// A tyre on its hub, centred on its pivot with its axle along x.
Mesh WheelMesh(float radius, float width, const glm::vec4& hub, int segments = 10);

/// Adds the four wheels, which are every vehicle's first four parts, front pair at `front`; hubs stand
/// `radius` above the ground.
template <class Part>
void AddWheels(Model& model, float radius, float width, const glm::vec4& hub, float halfTrack, float front, float rear,
               int segments = 10) {
    const Mesh wheel = WheelMesh(radius, width, hub, segments);
    model.Add(Part::WheelFrontLeft, wheel, {-halfTrack, radius, front});
    model.Add(Part::WheelFrontRight, wheel, {halfTrack, radius, front});
    model.Add(Part::WheelRearLeft, wheel, {-halfTrack, radius, rear});
    model.Add(Part::WheelRearRight, wheel, {halfTrack, radius, rear});
}

}  // namespace Vehicles
