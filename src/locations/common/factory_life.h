#pragma once

#include <vector>

#include "art/particles/effects.h"
#include "engine/reactive/subscription.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class HumanAi;
class ProductLineIncrementerView;

/// Walking speeds of the factory's people and the jets' speed, in metres per second; the jets' speed-up
/// from a third of it takes `JetSpeedUp` seconds.
constexpr float WalkSpeed = 1.6f;
constexpr float JetSpeed = 24;
constexpr double JetSpeedUp = 4;
/// How many looks each townsperson can wear.
constexpr int CitizenLooks = 4;

/// Plays its particle effect on a node of its own whenever a view's play counter moves on: the counters are how the
/// factory's views ask for their effects. Put it on the counter owner's node or below it, so that it goes
/// with the counter.
class ParticleCue : public Component {
public:
    ParticleCue(const int& plays, ParticleSettings settings)
        : _plays(plays), _seen(plays), _settings(std::move(settings)) {}

protected:
    void OnAwake() override;
    void LateUpdate(double seconds) override;

private:
    const int& _plays;
    int _seen;
    ParticleSettings _settings;
    ParticleSystem* _system = nullptr;
};

/// A build station at work: whenever a product stops at it, the station's arm in each of the line's looks
/// dips to the product and back, and sparks fly.
class StationWork : public Component {
public:
    static constexpr float Dip = 0.25f;    // metres the arm drops
    static constexpr double Stroke = 0.2;  // seconds down, and again up

    StationWork(ProductLineIncrementerView& station, std::vector<Node*> arms);

protected:
    void OnAwake() override;

private:
    void Work();

    ProductLineIncrementerView& _station;
    std::vector<Node*> _arms;
    std::vector<glm::vec3> _rest;
    std::vector<Tween> _strokes;
    ParticleSystem* _sparks = nullptr;
    Subscription _worked;
};

/// Swings the arms and legs of a person's model while the walker above it walks, and stands them still
/// when it stops.
class WalkCycle : public Component {
public:
    static constexpr float Swing = 28;          // degrees each way
    static constexpr double StepSeconds = 0.6;  // one stride of both legs

protected:
    void OnAwake() override;
    void LateUpdate(double seconds) override;

private:
    HumanAi* _walker = nullptr;
    std::vector<Node*> _limbs;  // left arm, right arm, left leg, right leg
    double _phase = 0;
};
