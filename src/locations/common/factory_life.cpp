/*
 * Turns the state of the factory's views into motion: effects that follow a play counter, station
 * arms that dip, limbs that swing. Each component gathers or creates its nodes when it awakes,
 * then answers a counter, an event or the walker's state.
 */
#include "locations/common/factory_life.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>

#include "art/models/people.h"
#include "engine/scene/node.h"
#include "factory/conveyors/products.h"
#include "factory/movement/human_ai.h"

void ParticleCue::OnAwake() {
    // A node of its own, so that several effects can hang on one object.
    _system = &GetNode().AddChild("Particles").Add<ParticleSystem>(_settings);
}

void ParticleCue::LateUpdate(double) {
    // Plays between two frames merge: a counter that went from 3 to 5 starts the effect once.
    if (_plays == _seen) return;
    _seen = _plays;
    _system->Play();
}

StationWork::StationWork(ProductLineIncrementerView& station, std::vector<Node*> arms)
    : _station(station), _arms(std::move(arms)) {}

void StationWork::OnAwake() {
    // Rest positions are read once, before the first stroke, so a stroke that starts while an arm
    // is still down returns it to the true rest.
    for (Node* arm : _arms) _rest.push_back(arm->LocalPosition());
    _strokes.resize(_arms.size());
    _sparks = &GetNode().AddChild("Sparks").Add<ParticleSystem>(Effects::Sparks());
    _worked = _station.Worked.Subscribe([this] { Work(); });
}

void StationWork::Work() {
    for (std::size_t i = 0; i < _arms.size(); ++i) {
        auto stroke = Tween::Sequence();
        stroke.Append(Tween::Move(*_arms[i], _rest[i] - glm::vec3(0, Dip, 0), Stroke));
        stroke.Append(Tween::Move(*_arms[i], _rest[i], Stroke));
        _strokes[i] = std::move(stroke);
    }
    _sparks->Play();
}

void WalkCycle::OnAwake() {
    // The search runs once, so the walker must already be on an ancestor.
    for (Node* node = GetNode().Parent(); node && !_walker; node = node->Parent()) _walker = node->Get<HumanAi>();
    for (auto limb : {PersonPart::LeftArm, PersonPart::RightArm, PersonPart::LeftLeg, PersonPart::RightLeg})
        if (Node* found = GetNode().Find(ToString(limb))) _limbs.push_back(found);
}

void WalkCycle::LateUpdate(double seconds) {
    if (!_walker || _limbs.size() != 4) return;
    const bool walking = _walker->IsWalking();
    // At 0.15 s the phase is 0.25, the sine 1 and the swing 28 degrees.
    _phase = walking ? std::fmod(_phase + seconds / StepSeconds, 1.0) : 0;
    const float swing = walking ? Swing * static_cast<float>(std::sin(_phase * 2 * std::numbers::pi)) : 0;
    // Each arm swings with the opposite leg.
    const float angles[4] = {swing, -swing, -swing, swing};
    for (std::size_t i = 0; i < 4; ++i)
        _limbs[i]->SetLocalRotation(glm::angleAxis(glm::radians(angles[i]), glm::vec3(1, 0, 0)));
}
