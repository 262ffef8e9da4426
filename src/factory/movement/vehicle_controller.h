#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class MeshRenderer;
class PhysicsVehicle;

/// The show of a physics car, after its body each step: brake lights that glow while it reverses, and the
/// note of its engine, which rises through the gears with the speed and sinks while the car coasts.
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

    std::vector<MeshRenderer*> brakeLights;
    bool audioEnabled = true;

    const EngineNote& Note() const { return _note; }

protected:
    void LateUpdate(double seconds) override;

private:
    PhysicsVehicle* Vehicle();

    PhysicsVehicle* _vehicle = nullptr;
    EngineNote _note;
    bool _lit = true;  // so that the first step sets the lights either way
};
