#include "factory/movement/vehicle_controller.h"

#include <algorithm>

#include "core/sound/sounds_manager.h"
#include "engine/physics/physics_vehicle.h"
#include "engine/render/camera.h"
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

// How the engine is heard. Zoomed in to `CloseView` (world units of half the view's height) it is heard in full;
// drawn back, softer, down to `FarthestGain`. An engine the view's half height beyond `Reach` of it fades away,
// and one that stands idling is heard at `IdleGain`, its full pull from `PullKmh`.
constexpr float CloseView = 20;
constexpr float FarthestGain = 0.5f;
constexpr float Reach = 0.6f;
constexpr float Falloff = 4;
constexpr float IdleGain = 0.3f;
constexpr float PullKmh = 20;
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

float VehicleController::Heard(float distance, float viewHalfHeight, int kmh) {
    const float view = std::max(viewHalfHeight, 1e-3f);
    const float zoom = std::clamp(CloseView / view, FarthestGain, 1.0f);
    const float beyond = std::max(0.0f, distance / view - Reach);
    const float away = 1 / (1 + Falloff * beyond * beyond);
    const float pull = IdleGain + (1 - IdleGain) * std::clamp(static_cast<float>(kmh) / PullKmh, 0.0f, 1.0f);
    return zoom * away * pull;
}

float VehicleController::HeardNow(const PhysicsVehicle& vehicle) const {
    if (!listener) return Heard(0, CloseView, vehicle.SpeedKmh());
    // The view's centre is where the camera's line of sight meets the ground.
    const CameraPose& pose = listener->Pose();
    const glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    glm::vec3 centre = pose.position;
    if (forward.y < -1e-3f) centre += forward * (-pose.position.y / forward.y);
    const glm::vec3 offset = GetNode().WorldPosition() - centre;
    return Heard(glm::length(glm::vec2(offset.x, offset.z)), pose.orthographicSize, vehicle.SpeedKmh());
}

void VehicleController::OnStart() {
    if (!audioEnabled) return;
    auto clip = SoundsManager::EngineLoop();
    if (!clip) return;
    _engine = std::make_unique<AudioSource>(AudioGroup::Sounds);
    _engine->SetClip(std::move(clip));
    _engine->SetLoop(true);
    _engine->SetVolume(0);  // until the first step sets the note
    _engine->Play();
}

void VehicleController::OnEnable() {
    if (_engine) _engine->Play();
}

void VehicleController::OnDisable() {
    if (_engine) _engine->Stop();
}

PhysicsVehicle* VehicleController::Vehicle() {
    if (!_vehicle) _vehicle = GetNode().Get<PhysicsVehicle>();
    return _vehicle;
}

void VehicleController::LateUpdate(double seconds) {
    PhysicsVehicle* vehicle = Vehicle();
    if (!vehicle) return;
    if (audioEnabled) _note = NextNote(_note, vehicle->SpeedKmh(), vehicle->MotorTorque() != 0, seconds);
    if (_engine) {
        _engine->SetPitch(_note.pitch);
        _engine->SetVolume(_note.volume * HeardNow(*vehicle));
    }
    const bool lit = vehicle->BrakeLightsOn();
    if (lit == _lit) return;
    _lit = lit;
    for (MeshRenderer* light : brakeLights) light->SetEmission(BrakeLightMaterial, lit ? BrakeColor : glm::vec3(0));
}
