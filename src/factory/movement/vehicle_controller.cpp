#include "factory/movement/vehicle_controller.h"

#include "engine/physics/physics_vehicle.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace {
/// A gear, up to `toKmh`: the pitch is `base`, and 0.4 more for every `spanKmh` above `startKmh`.
struct Gear {
    int toKmh;
    float startKmh;
    float spanKmh;
    float base;
};
// The top gear starts from 125 km/h, not 145, so its note runs from 1.1 to 1.5.
constexpr Gear Gears[] = {
    {45, 5, 40, 0.1f}, {85, 45, 40, 0.3f}, {115, 85, 30, 0.4f}, {145, 115, 30, 0.5f}, {165, 125, 20, 0.7f}};
constexpr float TopPitch = 1.5f;
constexpr float IdlePitch = 0.15f;
constexpr int IdleKmh = 5;
constexpr int CoastKmh = 30;
constexpr float CoastVolume = 0.5f;
constexpr float CoastFloor = 0.35f;
constexpr float CoastDrop = 0.1f;  // of pitch per second
}  // namespace

VehicleController::EngineNote VehicleController::NextNote(EngineNote now, int kmh, bool throttling, double seconds) {
    now.volume = 0.8f;
    if (!throttling && kmh > CoastKmh) {
        now.volume = CoastVolume;
        if (now.pitch >= CoastFloor) now.pitch -= CoastDrop * static_cast<float>(seconds);
        return now;
    }
    if (kmh <= IdleKmh) {
        now.pitch = IdlePitch;
        return now;
    }
    if (!throttling) return now;
    for (const Gear& gear : Gears) {
        if (kmh <= gear.toKmh) {
            now.pitch = (static_cast<float>(kmh) - gear.startKmh) / gear.spanKmh * 0.4f + gear.base;
            return now;
        }
    }
    now.pitch = TopPitch;
    return now;
}

PhysicsVehicle* VehicleController::Vehicle() {
    if (!_vehicle) _vehicle = GetNode().Get<PhysicsVehicle>();
    return _vehicle;
}

void VehicleController::LateUpdate(double seconds) {
    PhysicsVehicle* vehicle = Vehicle();
    if (!vehicle) return;
    if (audioEnabled) _note = NextNote(_note, vehicle->SpeedKmh(), vehicle->MotorTorque() != 0, seconds);
    const bool lit = vehicle->BrakeLightsOn();
    if (lit == _lit) return;
    _lit = lit;
    for (MeshRenderer* light : brakeLights) light->SetEmission(BrakeLightMaterial, lit ? BrakeColor : glm::vec3(0));
}
