/*
 * Simulates particles on the CPU in one flat array that holds only world-space state. Play opens a
 * cycle and emits the burst; Update then turns elapsed time into further Emit calls, closes or
 * repeats the cycle, and moves and ages whatever is in the array. Emission and motion are
 * separate: after Stop without clear, Update still carries the remaining particles to the end of
 * their lives. Every particle enters through Emit, which enforces the cap.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/random.h"
#include "engine/scene/node.h"

namespace {

// The ends may come in either order: {4, 2} gives the same range as {2, 4}.
float Pick(const glm::vec2& range) {
    return Random::Shared().Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

void Collect(Node& node, std::vector<ParticleSystem*>& found) {
    node.GetAllInChildren(found);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {
    // At least one, so the casts to size_t here and in Emit never wrap a negative number. Emit
    // stops at this count, so its push_back never outgrows the reserve below.
    _settings.maxParticles = std::max(_settings.maxParticles, 1);
    // Emit indexes this list without a check, so it must never be empty.
    if (_settings.colors.empty()) _settings.colors.push_back(glm::vec4(1));
    _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
}

template <class Action>
void ParticleSystem::ForEachInTree(bool withChildren, const Action& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // Effects are small trees, and playing one is rare next to drawing it.
    std::vector<ParticleSystem*> systems;
    Collect(GetNode(), systems);
    for (auto* system : systems) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& system) {
        system._playing = true;
        system._cycleTime = 0;
        system._toEmit = 0;
        system.Emit(system._settings.burst);
    });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    ForEachInTree(withChildren, [clear](ParticleSystem& system) {
        system._playing = false;
        if (clear) system._particles.clear();
    });
}

void ParticleSystem::OnEnable() {
    // Only this system: starting the whole tree would also start children whose own playOnEnable
    // is off.
    if (_settings.playOnEnable) Play(false);
}

void ParticleSystem::Emit(int count) {
    const glm::mat4& world = GetNode().WorldMatrix();
    const glm::quat rotation = GetNode().WorldRotation();
    auto& random = Random::Shared();
    // Particles beyond the cap are dropped, not owed to a later step.
    for (int i = 0; i < count && _particles.size() < static_cast<std::size_t>(_settings.maxParticles); ++i) {
        // A direction inside the cone around the node's up axis, spread evenly over its cap.
        const float cosSpread = std::cos(glm::radians(std::clamp(_settings.spread, 0.0f, 180.0f)));
        // Equal slices of height on a sphere have equal area, so an even pick of y spreads
        // directions evenly. A spread of 25 gives y from about 0.906 to 1; 180 gives -1 to 1, the
        // whole sphere.
        const float y = random.Range(cosSpread, 1.0f);
        const float around = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float r = std::sqrt(std::max(0.0f, 1 - y * y));
        const glm::vec3 direction = rotation * glm::vec3(r * std::cos(around), y, r * std::sin(around));
        const glm::vec3 offset{random.Range(-0.5f, 0.5f) * _settings.boxSize.x,
                               random.Range(-0.5f, 0.5f) * _settings.boxSize.y,
                               random.Range(-0.5f, 0.5f) * _settings.boxSize.z};
        const auto colorIndex = random.Range(0, static_cast<int>(_settings.colors.size()));
        const float spin = glm::radians(Pick(_settings.spin)) * (random.Value() < 0.5f ? -1.0f : 1.0f);
        // The start point takes the node's full matrix, scale included, while the direction was
        // only rotated, so scaling the node does not change the speed.
        _particles.push_back({glm::vec3(world * glm::vec4(offset, 1)), direction * Pick(_settings.speed),
                              _settings.colors[static_cast<std::size_t>(colorIndex)], Pick(_settings.size),
                              random.Range(0.0f, 2.0f * std::numbers::pi_v<float>), spin, 0,
                              std::max(Pick(_settings.lifetime), 0.01f)});
    }
}

void ParticleSystem::Update(double seconds) {
    const auto dt = static_cast<float>(seconds);
    if (_playing) {
        _cycleTime += dt;
        _toEmit += _settings.rate * dt;
        // The fraction carries over to later steps. At rate 20 and steps of 0.016 s, 0.32 builds
        // up per step; the fourth reaches 1.28, emits one and keeps 0.28.
        const int whole = static_cast<int>(_toEmit);
        _toEmit -= static_cast<float>(whole);
        Emit(whole);
        if (_cycleTime >= _settings.duration) {
            if (_settings.loop) {
                // Keeps the overrun, so cycles do not drift: 1.02 s into a 1 s cycle resumes at
                // 0.02. The lower bound avoids fmod by zero, which is NaN.
                _cycleTime = std::fmod(_cycleTime, std::max(_settings.duration, 0.001f));
                Emit(_settings.burst);
            } else {
                _playing = false;
            }
        }
    }
    // Clamped so that strong drag in a long step stops a particle instead of reversing it: drag 30
    // over 0.05 s would give -0.5.
    const float keep = std::max(0.0f, 1 - _settings.drag * dt);
    std::size_t alive = 0;
    for (auto& particle : _particles) {
        particle.age += dt;
        if (particle.age >= particle.lifetime) continue;
        particle.velocity = particle.velocity * keep + _settings.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
        // Survivors slide forward in order. `alive` never passes the particle being read, so
        // nothing unread is overwritten.
        _particles[alive++] = particle;
    }
    _particles.resize(alive);
}
