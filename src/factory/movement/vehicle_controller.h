#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class Camera;
class MeshRenderer;
class PhysicsVehicle;

/// The show of a physics car, after its body each step: brake lights that glow while it reverses, and the
/// note of its engine, which rises through the gears with the speed and sinks while the car coasts. With
/// `audioEnabled` the car plays the sounds manager's engine loop on a source of its own at that note, from its
/// start and while it is active, heard through `listener`.
class VehicleController : public Component {
public:
    static constexpr std::string_view BrakeLightMaterial = "brakeLight";
    static constexpr glm::vec3 BrakeColor{0.7058824f, 0, 0.039215688f};

    /// The pitch and volume of the engine's sound.
    struct EngineNote {
        float pitch = 1.4f;
        float volume = 0.8f;
    };
    /// The note after a step at `kmh` (whole kilometres per hour), with the motor pulling or not.
    static EngineNote NextNote(EngineNote now, int kmh, bool throttling, double seconds);

    /// How much of an engine's note is heard, 0 to 1: all of it at the closest zoom in the middle of the view,
    /// less as the camera draws back (`viewHalfHeight`, world units) and as the car drives out of the view
    /// (`distance` from the view's centre on the ground), and little while it stands idling.
    static float Heard(float distance, float viewHalfHeight, int kmh);

    std::vector<MeshRenderer*> brakeLights;
    bool audioEnabled = true;
    /// The camera the engine is heard through; without one it is heard as if in the middle of the view.
    const Camera* listener = nullptr;

    const EngineNote& Note() const { return _note; }
    /// The engine's source, once the car has started with its sound; null otherwise.
    const AudioSource* EngineSource() const { return _engine.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void LateUpdate(double seconds) override;

private:
    PhysicsVehicle* Vehicle();
    float HeardNow(const PhysicsVehicle& vehicle) const;

    PhysicsVehicle* _vehicle = nullptr;
    EngineNote _note;
    std::unique_ptr<AudioSource> _engine;
    bool _lit = true;  // so that the first step sets the lights either way
};
