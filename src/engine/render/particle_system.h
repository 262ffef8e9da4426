#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

/// What a particle effect looks like and how it moves. Ranges pick a value between their two ends for each
/// particle. Distances are in world units, times in seconds, angles in degrees.
struct ParticleSettings {
    int maxParticles = 64;
    /// One cycle of emission; a looping system starts another when it ends.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    int burst = 0;   // emitted at once at the start of every cycle
    float rate = 0;  // emitted per second during a cycle
    glm::vec2 lifetime{0.6f, 1.0f};
    glm::vec2 speed{2, 4};
    float spread = 25;     // half-angle of the cone around the node's up axis the particles leave along
    glm::vec3 boxSize{0};  // particles start anywhere in this box around the node, in its own axes
    glm::vec3 gravity{0, -9.8f, 0};
    float drag = 0;  // share of the speed lost per second
    glm::vec2 size{0.2f, 0.3f};
    float endSize = 1;                            // size at the end of life, as a factor of the start
    glm::vec2 spin{0, 0};                         // turn per second of a square particle, either way
    std::vector<glm::vec4> colors{glm::vec4(1)};  // each particle takes one
    float fadeIn = 0;                             // share of the life over which a particle appears
    float fadeOut = 0.3f;                         // share of the life over which it fades
    bool round = false;                           // soft discs (smoke, sparks) rather than squares (confetti)
    /// When set, each particle is this small lit mesh instead of a quad.
    const Mesh* mesh = nullptr;
};

/// One live particle, in world space.
struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec4 color;
    float size;
    float angle;  // radians
    float spin;   // radians per second
    float age;
    float lifetime;
};

/// Emits, moves and ages particles: bursts for sparks and confetti, a steady rate for smoke. Particles live in
/// world space, so a moving emitter leaves a trail. The store is sized once, so playing allocates nothing.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings);

    const ParticleSettings& Settings() const { return _settings; }
    /// Starts a new cycle, here and (when asked) in the particle systems of the node's children.
    void Play(bool withChildren = true);
    /// Ends emission; `clear` also removes the particles still flying.
    void Stop(bool clear = false, bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    /// Playing, or with particles still in the air.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void OnEnable() override;
    void OnDisable() override { Stop(true, false); }
    void Update(double seconds) override;

private:
    template <class Action>
    void ForEachInTree(bool withChildren, const Action& action);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _cycleTime = 0;
    float _toEmit = 0;
};
